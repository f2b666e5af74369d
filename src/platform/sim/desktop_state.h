// The simulated desktop's windows, input, clock and timers; part of the machine in state.h.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/recycle_bin.h"
#include "platform/sim/sim.h"
#include "platform/window.h"

namespace platform {
struct WindowObject {
    WindowHandle handle = 0;
};
}  // namespace platform

namespace sim::detail {

struct SimWindow {
    platform::WindowHandle handle = 0;
    bool own = true;                            // false: a foreign program's window
    platform::WindowEvents* events = nullptr;  // own windows only
    platform::Rect bounds;
    bool visible = false;
    bool topmost = false;
    PresentedFrame frame;
    int foreignEvents = 0;
};

struct SimTimer {
    platform::WindowHandle window = 0;
    int id = 0;
    unsigned interval = 0;
    std::uint64_t due = 0;
    std::uint64_t sequence = 0;  // keeps timers due at the same time in the order they were set
};

struct Desktop {
    std::vector<SimWindow> windows;  // the window order, topmost first
    platform::WindowHandle nextHandle = 0x10010;
    platform::WindowHandle foreground = 0, focus = 0, capture = 0;
    int buttons = 0;
    platform::Point cursor;
    std::set<int> keysDown;
    std::uint64_t clock = 0x00100000;  // milliseconds
    std::vector<SimTimer> timers;
    std::uint64_t timerSequence = 0;
    bool quitPosted = false;
    bool surfacesFail = false, presentsFail = false, surfaceCopiesFail = false;
    platform::RecycleBinInfo recycleBin;
    bool recycleBinFails = false;
    std::vector<std::string> fonts{"DejaVu Sans", "DejaVu Serif"};
};

Desktop& D();
SimWindow* FindSimWindow(platform::WindowHandle handle);

}  // namespace sim::detail
