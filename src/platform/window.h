// Top-level windows of the program and their input: a borderless per-pixel-alpha popup
// (WS_POPUP with WS_EX_LAYERED | WS_EX_TOOLWINDOW, so no taskbar button), its place in the window
// order, focus, mouse capture, timers, and the message loop that hands window messages to the
// form code as WindowEvents calls. The tick clock and sleeps live here too: every wait of the
// program goes through them, so the simulated desktop can run time virtually.
//
// Coordinates are pixels: screen coordinates unless a name says client. All calls run on the one
// UI thread. No call throws; failures are results. A Window handle destroys its window.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/system.h"
#include "platform/ui.h"

namespace platform {

struct Point {
    int x = 0, y = 0;
};

// Button values of the mouse events, and the bits of the shift mask.
constexpr int kButtonLeft = 1;
constexpr int kButtonRight = 2;
constexpr int kButtonMiddle = 4;
constexpr int kShiftMaskShift = 1;
constexpr int kShiftMaskCtrl = 2;
constexpr int kShiftMaskAlt = 4;
// One notch of the wheel.
constexpr int kWheelDelta = 120;

// What a window tells the form code. Each default does nothing. Events arrive only from
// RunMessageLoop, PumpPendingEvents and the calls that send them at once (SetMouseCapture,
// ReleaseMouseCapture), never from another thread.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    // button: one kButton value; x, y: client coordinates.
    virtual void MouseDown(int button, int shiftMask, int x, int y) {}
    // buttons: every kButton value held down.
    virtual void MouseMove(int buttons, int shiftMask, int x, int y) {}
    virtual void MouseUp(int button, int shiftMask, int x, int y) {}
    // delta: multiples of kWheelDelta, positive away from the user; x, y: client coordinates.
    virtual void MouseWheel(int delta, int shiftMask, int x, int y) {}
    // keyCode: the virtual-key code. Alt+Space arrives here as KeyDown(32, kShiftMaskAlt) and never
    // opens the system menu.
    virtual void KeyDown(int keyCode, int shiftMask) {}
    virtual void KeyUp(int keyCode, int shiftMask) {}
    virtual void Timer(int timerId) {}
    // The window lost the mouse capture, also when this program released it or gave it elsewhere.
    virtual void CaptureLost() {}
    // WM_CLOSE: somebody asks the program to close. The window stays until its handle is released.
    virtual void CloseRequested() {}
    // WM_QUERYENDSESSION: true lets the session end.
    virtual bool QueryEndSession() { return true; }
    // WM_ENDSESSION: ending is true when the session really ends after this call returns.
    virtual void EndSession(bool ending) {}
};

struct WindowObject;
struct WindowRelease {
    void operator()(WindowObject* object) const noexcept;
};
using Window = std::unique_ptr<WindowObject, WindowRelease>;

// RegisterClassA once and CreateWindowExA of a hidden layered popup over `bounds`. `events` must
// outlive the window. Null when the window cannot be created.
Window CreateLayeredWindow(const Rect& bounds, const std::string& title, WindowEvents& events);
WindowHandle HandleOf(const WindowObject& window);

// ShowWindow(SW_SHOWNA) or ShowWindow(SW_HIDE): showing does not activate; see MakeForeground.
void SetWindowVisible(WindowObject& window, bool visible);
bool WindowVisible(const WindowObject& window);

enum class WindowOrder { Topmost, NotTopmost, Top, Bottom };
// SetWindowPos with SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE.
bool SetWindowOrder(WindowObject& window, WindowOrder order);
bool WindowTopmost(const WindowObject& window);
// The next window below in the window order (GetWindow GW_HWNDNEXT); 0 at the bottom.
WindowHandle WindowBelow(WindowHandle window);

// SetWindowPos with SWP_NOZORDER | SWP_NOACTIVATE.
bool SetWindowBounds(WindowObject& window, const Rect& bounds);
Rect WindowBounds(const WindowObject& window);

// SetForegroundWindow; false when the system refuses.
bool MakeForeground(WindowObject& window);
// SetFocus: keys go to this window from now on.
void GiveFocus(WindowObject& window);
// ImmAssociateContext(window, null): typed keys arrive as plain key codes.
void DetachInputContext(WindowObject& window);

// GetForegroundWindow; 0 when none.
WindowHandle ForegroundWindow();
// True when the window belongs to this process: any top-level window of the program (message
// boxes and dialogs included) counts as its own.
bool IsOwnProcessWindow(WindowHandle window);
// WindowFromPoint: the window that a click at the screen point reaches. A layered window catches
// the point only where its presented pixel's alpha times the constant alpha is above zero.
WindowHandle WindowFromScreenPoint(Point point);

// GetCursorPos.
Point CursorPosition();
// SetCapture: every mouse event goes to this window until released, wherever the pointer is.
void SetMouseCapture(WindowObject& window);
// ReleaseCapture; the holder gets CaptureLost.
void ReleaseMouseCapture();
// GetCapture; 0 when no window of this thread holds it.
WindowHandle MouseCaptureWindow();
// GetKeyState: the high bit set (a negative result) while the key is down.
std::int16_t KeyState(int virtualKey);

// SetTimer(window, id, ms): Timer(id) every `milliseconds` until killed; setting an existing id
// again restarts it with the new interval.
bool SetWindowTimer(WindowObject& window, int timerId, unsigned milliseconds);
void KillWindowTimer(WindowObject& window, int timerId);

// GetTickCount: milliseconds since the system started, wrapping at 2^32.
std::uint32_t TickCount();
// Sleep: blocks the thread; no event runs meanwhile.
void SleepMilliseconds(unsigned milliseconds);

// GetMessage/DispatchMessage until QuitMessageLoop is called.
void RunMessageLoop();
// PostQuitMessage(0): RunMessageLoop returns once the events queued before it have run.
void QuitMessageLoop();
// PeekMessage/DispatchMessage until the queue is empty: lets pending window events run.
void PumpPendingEvents();

}  // namespace platform
