// Small pictures for the image tests, made by the renderer itself, and the built fixtures.
#pragma once
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/graphics.h"

namespace pictures {

inline platform::Image Solid(int width, int height, std::uint32_t argb) {
    return platform::CreateBitmapFromPixels(width, height, std::vector<std::uint32_t>(width * height, argb));
}

// The PNG file bytes of a one-colour picture.
inline std::string SolidPng(int width, int height, std::uint32_t argb) {
    const std::string scratch = "C:\\scratch-picture.png";
    platform::Image image = Solid(width, height, argb);
    if (!image || platform::SavePngFile(*image, scratch) != platform::kStatusOk) return {};
    std::string bytes = platform::ReadWholeFile(scratch).value_or("");
    platform::RemoveFile(scratch);
    return bytes;
}

inline std::string HostFixture(const std::string& name) {
    std::ifstream in(std::string(VYR_FIXTURE_DIR) + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The decoded picture file; width 0 when it is missing or undecodable.
inline Picture Read(const std::string& path) {
    platform::Image image = platform::LoadImageFile(path);
    if (!image) return {};
    return {platform::ImageWidth(*image), platform::ImageHeight(*image), platform::ReadPixels(*image)};
}

}  // namespace pictures
