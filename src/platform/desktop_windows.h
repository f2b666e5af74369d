// The shell's own windows: the desktop's icon view and the taskbar, found by their classes and
// shown or hidden.
#pragma once
#include <string>

#include "platform/ui.h"

namespace platform {

// FindWindowExA: the next window after `after` (0: the first) among the children of parent
// (0: the top-level windows) with the class and, when title is not empty, that title; 0 if none.
WindowHandle FindWindowByClass(WindowHandle parent, WindowHandle after, const std::string& className,
                               const std::string& title = {});
// ShowWindow with a kSw... command: true when the window was visible before.
bool ShowWindowCommand(WindowHandle window, int command);

}  // namespace platform
