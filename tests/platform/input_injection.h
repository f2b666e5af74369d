// Pointer input for the window contract tests, each backend by its own means: SendInput on
// Windows, the injected events of the simulated desktop. Each call returns once the events it
// caused have run.
#pragma once
#include "platform/window.h"

namespace contract {

void MovePointer(int x, int y);
// Presses (down) or releases the button at the screen point.
void Button(int button, bool down, int x, int y);
// A top-level window of another process, or 0 where none can be had.
platform::WindowHandle OtherProcessWindow();

}  // namespace contract
