// Layered popup windows, their messages as WindowEvents calls, the window order, focus, capture,
// timers, the clock and the message loop.
#include <windows.h>
#include <imm.h>

#include "platform/win32/convert.h"
#include "platform/win32/window_object.h"

using platform::win32::Ansi;

namespace platform {

namespace {

// Registered at most once per process, by RegisterWindowClass.
constexpr char kClassName[] = "VYRZevarevLayeredWindow";

int ShiftMask() {
    // GetKeyState is negative while a key is down, as of the message now being handled.
    return (GetKeyState(VK_SHIFT) < 0 ? kShiftMaskShift : 0) | (GetKeyState(VK_CONTROL) < 0 ? kShiftMaskCtrl : 0) |
           (GetKeyState(VK_MENU) < 0 ? kShiftMaskAlt : 0);
}

int HeldButtons(WPARAM keys) {
    // Built from the key flags that the mouse-move message carries, not from the current key
    // state.
    return (keys & MK_LBUTTON ? kButtonLeft : 0) | (keys & MK_RBUTTON ? kButtonRight : 0) | (keys & MK_MBUTTON ? kButtonMiddle : 0);
}

int ButtonOf(UINT message) {
    switch (message) {
        case WM_LBUTTONDOWN: case WM_LBUTTONUP: return kButtonLeft;
        case WM_RBUTTONDOWN: case WM_RBUTTONUP: return kButtonRight;
        // This is only called for button messages, so any other case is the middle button.
        default: return kButtonMiddle;
    }
}

// Client coordinates are signed 16-bit: a word of 0xFFFB becomes -5, for a point left of the
// window during capture.
int X(LPARAM l) { return static_cast<short>(LOWORD(l)); }
int Y(LPARAM l) { return static_cast<short>(HIWORD(l)); }

// The mouse, wheel and key messages; false for any other message.
bool Input(WindowEvents& events, HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
            events.MouseDown(ButtonOf(message), ShiftMask(), X(l), Y(l));
            return true;
        case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP:
            events.MouseUp(ButtonOf(message), ShiftMask(), X(l), Y(l));
            return true;
        case WM_MOUSEMOVE:
            events.MouseMove(HeldButtons(w), ShiftMask(), X(l), Y(l));
            return true;
        case WM_MOUSEWHEEL: {
            POINT at = {X(l), Y(l)};  // screen coordinates for this message
            ScreenToClient(hwnd, &at);
            // The delta is signed, 120 per notch, and positive away from the user.
            events.MouseWheel(static_cast<short>(HIWORD(w)), ShiftMask(), at.x, at.y);
            return true;
        }
        case WM_KEYDOWN: case WM_SYSKEYDOWN:
            // w is the virtual-key code.
            events.KeyDown(static_cast<int>(w), ShiftMask());
            return true;
        case WM_KEYUP: case WM_SYSKEYUP:
            events.KeyUp(static_cast<int>(w), ShiftMask());
            return true;
        default:
            return false;
    }
}

LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE)
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(l)->lpCreateParams));
    // The WindowObject comes from user data set at WM_NCCREATE. Messages before that, or after
    // WindowRelease clears it, only reach DefWindowProcA.
    auto* window = reinterpret_cast<WindowObject*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (!window || !window->events) return DefWindowProcA(hwnd, message, w, l);
    WindowEvents& events = *window->events;
    if (Input(events, hwnd, message, w, l)) {
        // Alt+F4 still becomes a close request; every other Alt key stays away from the system
        // menu, which Alt+Space would open.
        if (message == WM_SYSKEYDOWN && w == VK_F4) return DefWindowProcA(hwnd, message, w, l);
        return 0;
    }
    switch (message) {
        // Alt+character is swallowed, so DefWindowProcA never looks for a menu mnemonic or beeps.
        case WM_SYSCHAR: return 0;
        case WM_SYSCOMMAND:
            // The low four bits of the command are for the system's own use, hence the mask.
            if ((w & 0xFFF0) == SC_KEYMENU) return 0;
            break;
        case WM_TIMER: events.Timer(static_cast<int>(w)); return 0;
        case WM_CAPTURECHANGED:
            // lParam is the window gaining capture; a window that takes capture back from itself
            // has lost nothing.
            if (reinterpret_cast<HWND>(l) != hwnd) events.CaptureLost();
            return 0;
        case WM_CLOSE: events.CloseRequested(); return 0;
        // TRUE lets the session end.
        case WM_QUERYENDSESSION: return events.QueryEndSession() ? TRUE : FALSE;
        // w says whether the session is really ending.
        case WM_ENDSESSION: events.EndSession(w != FALSE); return 0;
    }
    return DefWindowProcA(hwnd, message, w, l);
}

bool RegisterWindowClass() {
    static bool registered = false;
    // A failed registration leaves the flag false, so the next call tries again.
    if (registered) return true;
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    registered = RegisterClassExA(&windowClass) != 0;
    return registered;
}

}  // namespace

void WindowRelease::operator()(WindowObject* object) const noexcept {
    if (object->hwnd) {
        // Messages sent while it is destroyed find no events to call.
        SetWindowLongPtrA(object->hwnd, GWLP_USERDATA, 0);
        DestroyWindow(object->hwnd);
    }
    delete object;
}

Window CreateLayeredWindow(const Rect& bounds, const std::string& title, WindowEvents& events) {
    if (!RegisterWindowClass()) return nullptr;
    // The object exists before the window so WM_NCCREATE can store it; hwnd is set only after
    // CreateWindowExA returns, so handlers run during creation see it as null.
    Window window(new WindowObject{nullptr, &events});
    // Bounds exclude right and bottom: left 10, top 20, right 110, bottom 70 makes a 100 by 50
    // window at 10, 20. The tool-window style keeps it off the taskbar.
    HWND hwnd = CreateWindowExA(WS_EX_LAYERED | WS_EX_TOOLWINDOW, kClassName, Ansi(title).c_str(), WS_POPUP, bounds.left,
                                bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr, nullptr,
                                GetModuleHandleA(nullptr), window.get());
    // On failure the deleter only frees the object, because hwnd is still null.
    if (!hwnd) return nullptr;
    window->hwnd = hwnd;
    return window;
}

WindowHandle HandleOf(const WindowObject& window) { return reinterpret_cast<WindowHandle>(window.hwnd); }

// SW_SHOWNA shows the window without activating it.
void SetWindowVisible(WindowObject& window, bool visible) { ShowWindow(window.hwnd, visible ? SW_SHOWNA : SW_HIDE); }
bool WindowVisible(const WindowObject& window) { return IsWindowVisible(window.hwnd) != FALSE; }

bool SetWindowOrder(WindowObject& window, WindowOrder order) {
    HWND after = order == WindowOrder::Topmost      ? HWND_TOPMOST
                 : order == WindowOrder::NotTopmost ? HWND_NOTOPMOST
                 : order == WindowOrder::Top        ? HWND_TOP
                                                    : HWND_BOTTOM;
    // Position, size and activation are kept; only the z-order changes.
    return SetWindowPos(window.hwnd, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE) != FALSE;
}

bool WindowTopmost(const WindowObject& window) { return (GetWindowLongA(window.hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

WindowHandle WindowBelow(WindowHandle window) {
    // The window just below in z-order, or null at the bottom.
    return reinterpret_cast<WindowHandle>(GetWindow(reinterpret_cast<HWND>(window), GW_HWNDNEXT));
}

bool SetWindowBounds(WindowObject& window, const Rect& b) {
    return SetWindowPos(window.hwnd, nullptr, b.left, b.top, b.right - b.left, b.bottom - b.top, SWP_NOZORDER | SWP_NOACTIVATE) != FALSE;
}

Rect WindowBounds(const WindowObject& window) {
    RECT r = {};
    // Gives screen coordinates; a failed query leaves the rectangle zeroed.
    GetWindowRect(window.hwnd, &r);
    return {r.left, r.top, r.right, r.bottom};
}

bool MakeForeground(WindowObject& window) { return SetForegroundWindow(window.hwnd) != FALSE; }
void GiveFocus(WindowObject& window) { SetFocus(window.hwnd); }
// Removes any input method context from this window.
void DetachInputContext(WindowObject& window) { ImmAssociateContext(window.hwnd, nullptr); }

WindowHandle ForegroundWindow() { return reinterpret_cast<WindowHandle>(GetForegroundWindow()); }

bool IsOwnProcessWindow(WindowHandle window) {
    DWORD process = 0;
    // A null handle, or one the system no longer knows, is never counted as ours.
    if (!window || !GetWindowThreadProcessId(reinterpret_cast<HWND>(window), &process)) return false;
    return process == GetCurrentProcessId();
}

WindowHandle WindowFromScreenPoint(Point point) {
    HWND hit = WindowFromPoint({point.x, point.y});
    // WindowFromPoint can hit a child window; its root ancestor is the top-level window that holds
    // it.
    return reinterpret_cast<WindowHandle>(hit ? GetAncestor(hit, GA_ROOT) : nullptr);
}

Point CursorPosition() {
    POINT at = {};
    GetCursorPos(&at);
    return {at.x, at.y};
}

void SetMouseCapture(WindowObject& window) { SetCapture(window.hwnd); }
void ReleaseMouseCapture() { ReleaseCapture(); }
WindowHandle MouseCaptureWindow() { return reinterpret_cast<WindowHandle>(GetCapture()); }
std::int16_t KeyState(int virtualKey) { return GetKeyState(virtualKey); }

bool SetWindowTimer(WindowObject& window, int timerId, unsigned milliseconds) {
    // Setting the same timer id again on this window replaces the old timer.
    return SetTimer(window.hwnd, static_cast<UINT_PTR>(timerId), milliseconds, nullptr) != 0;
}

void KillWindowTimer(WindowObject& window, int timerId) { KillTimer(window.hwnd, static_cast<UINT_PTR>(timerId)); }

// The count wraps to zero about every 49.7 days.
std::uint32_t TickCount() { return GetTickCount(); }
void SleepMilliseconds(unsigned milliseconds) { Sleep(milliseconds); }

void RunMessageLoop() {
    MSG message;
    // GetMessageA gives 0 for WM_QUIT and -1 on error, and both end the loop.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void QuitMessageLoop() { PostQuitMessage(0); }

void PumpPendingEvents() {
    MSG message;
    // Never waits: only messages already in the queue are handled.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // The quit belongs to the loop that runs this pump: hand it back.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace platform
