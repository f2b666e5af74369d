// Test support only: real pointer input through SendInput, then the queue is run until it has
// stayed empty for a moment, as the input reaches the window asynchronously.
#include <windows.h>

#include "input_injection.h"

namespace {

void Send(DWORD flags, int x, int y) {
    int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    // Absolute positions are in 1/65536 of the screen; round up so the point maps back to x, y.
    input.mi.dx = static_cast<LONG>((static_cast<long long>(x) * 65536 + width - 1) / width);
    input.mi.dy = static_cast<LONG>((static_cast<long long>(y) * 65536 + height - 1) / height);
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    SendInput(1, &input, sizeof input);
}

void Settle() {
    for (int quiet = 0, rounds = 0; quiet < 5 && rounds < 100; ++rounds) {
        MSG message;
        bool any = false;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            any = true;
            DispatchMessageA(&message);
        }
        quiet = any ? 0 : quiet + 1;
        Sleep(10);
    }
}

}  // namespace

namespace contract {

void MovePointer(int x, int y) {
    Send(0, x, y);
    Settle();
}

void Button(int button, bool down, int x, int y) {
    DWORD flag = button == platform::kButtonLeft    ? (down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP)
                 : button == platform::kButtonRight ? (down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP)
                                                    : (down ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP);
    Send(flag, x, y);
    Settle();
}

platform::WindowHandle OtherProcessWindow() {
    // The desktop window belongs to the system's (or Wine's) desktop process, never to a test.
    return reinterpret_cast<platform::WindowHandle>(GetDesktopWindow());
}

}  // namespace contract
