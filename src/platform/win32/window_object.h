// What a window handle holds in the Win32 implementation; shared by its sources only.
#pragma once
#include <windows.h>

#include "platform/window.h"

namespace platform {

struct WindowObject {
    HWND hwnd = nullptr;
    WindowEvents* events = nullptr;
};

}  // namespace platform
