// The item context menu belongs to the notification icon's form, which lives above the windows
// that open it on a right click; that form fills this in while it is loaded.
#pragma once
#include "platform/ui.h"

namespace vyr {

// Pops up the item context menu for CurItem (and CurGroup, CurPosition) from the owner window.
inline void (*OpenItemMenu)(platform::WindowHandle owner) = nullptr;

}  // namespace vyr
