// The simulated desktop's own reader of icon images, as the system's icon calls decode them.
// The bytes come from files a user may drop: every size and offset is checked before use.
#pragma once
#include <string_view>

#include "platform/graphics.h"

namespace sim {

// One icon image: a PNG image, or a bitmap header with its colour rows and the AND mask
// (1, 4, 8, 24 or 32 bits per pixel, uncompressed). Null when damaged.
platform::Image DecodeIconImage(std::string_view bytes);
// An icon file (header, directory, images): its largest image, the deepest of equal sizes.
platform::Image DecodeIconFile(std::string_view bytes);

}  // namespace sim
