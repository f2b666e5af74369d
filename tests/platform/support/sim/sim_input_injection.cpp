/*
 * Pointer moves, button presses and a window of another process come from the simulator's own
 * mouse and window calls.
 */
#include "input_injection.h"
#include "platform/sim/sim.h"

namespace contract {

void MovePointer(int x, int y) { sim::MouseMove(x, y); }

void Button(int button, bool down, int x, int y) {
    if (down)
        sim::MouseDown(button, x, y);
    else
        sim::MouseUp(button, x, y);
}

// A 1 by 1 window at the origin, owned by no test.
platform::WindowHandle OtherProcessWindow() { return sim::CreateForeignWindow({0, 0, 1, 1}); }

}  // namespace contract
