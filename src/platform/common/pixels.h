// Pixel arithmetic both imaging backends share; it calls no system.
#pragma once
#include <algorithm>
#include <cstdint>

#include "platform/system.h"

namespace platform {

// Each colour channel times alpha / 255, rounded: what a layered window is given.
inline std::uint32_t Premultiply(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | scale(argb >> 16 & 0xFF) << 16 | scale(argb >> 8 & 0xFF) << 8 | scale(argb & 0xFF);
}

// The part of the area inside an image of that size; empty when it misses the image.
inline Rect ClipToImage(const Rect& area, int width, int height) {
    return {std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, width), std::min(area.bottom, height)};
}

}  // namespace platform
