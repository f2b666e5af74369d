// Icon files and icon-group resources assembled from tables, for the tests of the readers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace icon_bytes {

struct Image {
    int side = 32;  // 256 is stored as 0
    int bits = 32;
    std::string data;
};

inline void Put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8 & 0xFF);
}
inline void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// An icon file: header, one 16-byte entry per image, then the images in order.
inline std::string IconFile(const std::vector<Image>& images) {
    std::string out;
    Put16(out, 0), Put16(out, 1), Put16(out, static_cast<std::uint32_t>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const Image& image : images) {
        out += static_cast<char>(image.side % 256);
        out += static_cast<char>(image.side % 256);
        out += '\0', out += '\0';
        Put16(out, 1), Put16(out, image.bits);
        Put32(out, static_cast<std::uint32_t>(image.data.size())), Put32(out, offset);
        offset += static_cast<std::uint32_t>(image.data.size());
    }
    for (const Image& image : images) out += image.data;
    return out;
}

// An icon-group resource: header and one 14-byte entry per image, numbered from `firstNumber`.
inline std::string IconGroup(const std::vector<Image>& images, std::uint16_t firstNumber = 1) {
    std::string out;
    Put16(out, 0), Put16(out, 1), Put16(out, static_cast<std::uint32_t>(images.size()));
    for (const Image& image : images) {
        out += static_cast<char>(image.side % 256);
        out += static_cast<char>(image.side % 256);
        out += '\0', out += '\0';
        Put16(out, 1), Put16(out, image.bits);
        Put32(out, static_cast<std::uint32_t>(image.data.size()));
        Put16(out, firstNumber++);
    }
    return out;
}

// A bitmap-header icon image of one colour (straight ARGB) at 32 bits per pixel, with an AND mask
// whose bits are set where `transparentLeftHalf` asks.
inline std::string Dib32(int side, std::uint32_t argb, bool transparentLeftHalf = false) {
    std::string out;
    Put32(out, 40), Put32(out, side), Put32(out, 2 * side);
    Put16(out, 1), Put16(out, 32);
    for (int i = 0; i < 6; ++i) Put32(out, 0);
    for (int i = 0; i < side * side; ++i) Put32(out, argb);
    int stride = (side + 31) / 32 * 4;
    for (int y = 0; y < side; ++y)
        for (int b = 0; b < stride; ++b) {
            int firstX = b * 8;
            unsigned char bits = 0;
            for (int k = 0; k < 8; ++k)
                if (transparentLeftHalf && firstX + k < side / 2) bits |= 0x80 >> k;
            out += static_cast<char>(bits);
        }
    return out;
}

}  // namespace icon_bytes
