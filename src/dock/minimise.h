// Where the minimised ring stands: its ring picture and the centre picture inside it, at one of
// nine places of the work area chosen by MinimizedPosition.
#pragma once
#include <cstdint>

namespace vyr {

// Top-left corners, in pixels of the ring window.
inline std::int32_t MinRingX = 0, MinRingY = 0;
inline std::int32_t MinIconX = 0, MinIconY = 0;

// Places the minimised ring for MinimizedPosition 0..8 (centre, top, bottom, left, right, then
// the four corners); any other value keeps the previous place.
void PlaceMinimized();

}  // namespace vyr
