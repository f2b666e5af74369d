// The ring window's state, shared with the input, drag and hiding code.
#pragma once
#include <cstdint>

namespace vyr {

constexpr std::int32_t kDockShown = 0;
constexpr std::int32_t kDockMinimised = 1;
constexpr std::int32_t kDockHidden = 2;

// Every drawing step of the ring does nothing unless the ring is shown.
inline std::int32_t DockState = kDockShown;
// The slot whose magnified picture pointer movement drew last; -1: none.
inline std::int32_t LastHoverSlot = -1;
// Raised for keyboard use: the backdrop and the slot letters are drawn.
inline bool ActiveMode = false;
// A ring item is being dragged.
inline bool DockDragging = false;
// The next hide fades out.
inline bool AnimateFade = false;
inline bool DockHidden = false;
// Seconds counted towards the idle hide.
inline std::int32_t IdleTicks = 0;

}  // namespace vyr
