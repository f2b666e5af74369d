// Windows of the simulated desktop: the window order, focus and foreground, capture, hit testing
// by presented alpha, injected input, and the virtual clock with its timers.
#include <algorithm>

#include "platform/recycle_bin.h"
#include "platform/sim/state.h"
#include "platform/window.h"

using platform::Point;
using platform::WindowHandle;
using namespace sim::detail;

namespace sim::detail {

Desktop& D() { return M().desktop; }

// Returns a pointer into D().windows, which any insert or erase there (Place, or creating or
// destroying a window) can invalidate, so look it up again afterwards.
SimWindow* FindSimWindow(WindowHandle handle) {
    for (SimWindow& window : D().windows)
        if (window.handle == handle) return &window;
    return nullptr;
}

}  // namespace sim::detail

namespace {

constexpr int kVkShift = 16, kVkControl = 17, kVkMenu = 18;

std::vector<SimWindow>::iterator Find(WindowHandle handle) {
    return std::find_if(D().windows.begin(), D().windows.end(), [&](const SimWindow& w) { return w.handle == handle; });
}

// Puts the window at the top of its band (topmost windows above the rest) or at the very bottom.
void Place(WindowHandle handle, bool topmost, bool bottom) {
    auto it = Find(handle);
    if (it == D().windows.end()) return;
    // Copied out because the iterator is invalid once the element is erased.
    SimWindow window = *it;
    window.topmost = topmost;
    D().windows.erase(it);
    // Windows run from top to bottom with the topmost band first. A topmost window goes to the
    // very front; any other goes before the first non-topmost one, so from [T1, N1, N2], placing
    // N2 normally gives [T1, N2, N1].
    auto at = bottom ? D().windows.end()
                     : std::find_if(D().windows.begin(), D().windows.end(),
                                    [&](const SimWindow& w) { return topmost || !w.topmost; });
    D().windows.insert(at, window);
}

// Read from the keys held at call time, which is why KeyDown records a key before delivering it
// and KeyUp removes it after.
int ShiftMask() {
    const auto& keys = D().keysDown;
    return (keys.count(kVkShift) ? platform::kShiftMaskShift : 0) | (keys.count(kVkControl) ? platform::kShiftMaskCtrl : 0) |
           (keys.count(kVkMenu) ? platform::kShiftMaskAlt : 0);
}

// Foreign windows catch every visible point in their bounds. Own windows catch only where the
// presented frame covers the point, its pixel's alpha byte is nonzero and the constant alpha is
// nonzero. With bounds left at 100, a click at x 105 tests column 5 of the frame.
bool Catches(const SimWindow& window, Point at) {
    const platform::Rect& b = window.bounds;
    if (!window.visible || at.x < b.left || at.y < b.top || at.x >= b.right || at.y >= b.bottom) return false;
    if (!window.own) return true;
    const sim::PresentedFrame& frame = window.frame;
    int x = at.x - b.left, y = at.y - b.top;
    if (x >= frame.width || y >= frame.height || frame.constantAlpha == 0) return false;
    return (frame.pixels[static_cast<std::size_t>(y) * frame.width + x] >> 24) != 0;
}

WindowHandle TargetAt(Point at) {
    // While a window holds capture it takes every mouse event, wherever the point is.
    if (D().capture) return D().capture;
    for (const SimWindow& window : D().windows)
        if (Catches(window, at)) return window.handle;
    return 0;
}

// Runs `deliver` on the window's events with client coordinates; foreign windows only count.
template <class Deliver>
WindowHandle DeliverMouse(Point at, Deliver deliver) {
    WindowHandle target = TargetAt(at);
    SimWindow* window = FindSimWindow(target);
    if (!window) return 0;
    // Foreign windows only count the event, but their handle is still returned as the target.
    if (!window->own) {
        ++window->foreignEvents;
        return target;
    }
    // Client coordinates are the screen point minus the bounds, so a captured window can get
    // negative or out-of-range values. An own window without events gets nothing but is still
    // reported as the target.
    if (window->events) deliver(*window->events, at.x - window->bounds.left, at.y - window->bounds.top);
    return target;
}

// Keys go to the focus window, not to the one under the cursor. Returns 0 when nothing has focus
// or the focus window no longer exists.
WindowHandle DeliverKey(int keyCode, bool down) {
    int mask = ShiftMask();
    SimWindow* window = FindSimWindow(D().focus);
    if (!window) return 0;
    if (!window->own) {
        ++window->foreignEvents;
    } else if (window->events) {
        if (down)
            window->events->KeyDown(keyCode, mask);
        else
            window->events->KeyUp(keyCode, mask);
    }
    return D().focus;
}

void Fire(const SimTimer& timer) {
    // A window without events lets its timers run silently.
    if (SimWindow* window = FindSimWindow(timer.window); window && window->events) window->events->Timer(timer.id);
}

// The timer due first (by time, then by the order it was set), if it is due by `until`.
SimTimer* NextDue(std::uint64_t until) {
    SimTimer* next = nullptr;
    // The sequence is renewed each time a timer is set or fires, so timers due at the same moment
    // fire in the order they were last scheduled.
    for (SimTimer& timer : D().timers)
        if (timer.due <= until && (!next || timer.due < next->due || (timer.due == next->due && timer.sequence < next->sequence)))
            next = &timer;
    return next;
}

// Fires the next timer due by `until` at its due time (or at the current time when it is already
// late); false when none is due.
bool FireNext(std::uint64_t until) {
    SimTimer* timer = NextDue(until);
    if (!timer) return false;
    // A late timer fires at the current time, so the clock never goes back.
    D().clock = std::max(D().clock, timer->due);
    // The next period counts from the firing time and is at least 1 ms, so a zero interval can't
    // fire forever at one instant. With interval 100 and AdvanceClock(250) from 0, the timer fires
    // at 100 and 200, and the clock ends at 250.
    timer->due = D().clock + std::max(1u, timer->interval);
    timer->sequence = ++D().timerSequence;
    Fire(*timer);  // may set or kill timers: `timer` is not used afterwards
    return true;
}

}  // namespace

namespace sim {

WindowHandle CreateForeignWindow(const platform::Rect& bounds) {
    SimWindow window;
    window.handle = D().nextHandle += 4;
    window.own = false;
    window.bounds = bounds;
    window.visible = true;
    D().windows.push_back(window);
    // Pushed at the back, then Place lifts it to the top of the non-topmost band.
    Place(window.handle, false, false);
    return window.handle;
}

void DestroyForeignWindow(WindowHandle window) {
    auto it = Find(window);
    // Only foreign windows are removed here; own windows leave through WindowRelease.
    if (it != D().windows.end() && !it->own) D().windows.erase(it);
}

// Moves focus too, without checking that the handle names a window.
void SetForegroundWindow(WindowHandle window) {
    D().foreground = window;
    D().focus = window;
}

WindowHandle FocusWindow() { return D().focus; }

PresentedFrame LastFrame(WindowHandle window) {
    const SimWindow* found = FindSimWindow(window);
    return found ? found->frame : PresentedFrame{};
}

std::vector<WindowHandle> WindowOrder() {
    std::vector<WindowHandle> order;
    for (const SimWindow& window : D().windows) order.push_back(window.handle);
    return order;
}

WindowHandle MouseMove(int x, int y) {
    D().cursor = {x, y};
    // The cursor moves even when no window catches the point.
    return DeliverMouse({x, y}, [](platform::WindowEvents& e, int cx, int cy) { e.MouseMove(D().buttons, ShiftMask(), cx, cy); });
}

WindowHandle MouseDown(int button, int x, int y) {
    D().cursor = {x, y};
    // The button bit is set before delivery here, and MouseUp clears it before delivery, so
    // KeyState inside the handler already shows the new state.
    D().buttons |= button;
    return DeliverMouse({x, y}, [button](platform::WindowEvents& e, int cx, int cy) { e.MouseDown(button, ShiftMask(), cx, cy); });
}

WindowHandle MouseUp(int button, int x, int y) {
    D().cursor = {x, y};
    D().buttons &= ~button;
    return DeliverMouse({x, y}, [button](platform::WindowEvents& e, int cx, int cy) { e.MouseUp(button, ShiftMask(), cx, cy); });
}

WindowHandle Wheel(int delta, int x, int y) {
    D().cursor = {x, y};
    return DeliverMouse({x, y}, [delta](platform::WindowEvents& e, int cx, int cy) { e.MouseWheel(delta, ShiftMask(), cx, cy); });
}

WindowHandle KeyDown(int keyCode) {
    D().keysDown.insert(keyCode);
    return DeliverKey(keyCode, true);
}

WindowHandle KeyUp(int keyCode) {
    WindowHandle target = DeliverKey(keyCode, false);
    // Removed after delivery, so releasing Shift still reports the Shift mask.
    D().keysDown.erase(keyCode);
    return target;
}

int ForeignWindowEvents(WindowHandle window) {
    const SimWindow* found = FindSimWindow(window);
    return found ? found->foreignEvents : 0;
}

void RequestClose(WindowHandle window) {
    if (SimWindow* found = FindSimWindow(window); found && found->events) found->events->CloseRequested();
}

bool EndSession() {
    // Handles are gathered first so that handlers which destroy windows don't disturb the walk.
    std::vector<WindowHandle> own;
    for (const SimWindow& window : D().windows)
        if (window.own) own.push_back(window.handle);
    bool agreed = true;
    for (WindowHandle handle : own)
        if (SimWindow* w = FindSimWindow(handle); w && w->events) agreed = w->events->QueryEndSession() && agreed;
    for (WindowHandle handle : own)
        if (SimWindow* w = FindSimWindow(handle); w && w->events) w->events->EndSession(agreed);
    return agreed;
}

void AdvanceClock(unsigned milliseconds) {
    std::uint64_t until = D().clock + milliseconds;
    // Each due timer fires at its own due time, so a short repeating timer can fire several times
    // in one advance.
    while (FireNext(until)) {
    }
    // Sleeps inside the events may have moved the clock past the end already.
    D().clock = std::max(D().clock, until);
}

// Counts timers that are due but not yet fired, as happens after SleepMilliseconds moves the clock
// past them.
int PendingTimers() {
    return static_cast<int>(std::count_if(D().timers.begin(), D().timers.end(),
                                          [](const SimTimer& timer) { return timer.due <= D().clock; }));
}

void SetRecycleBin(std::int64_t size, std::int64_t items, bool queryFails) {
    D().recycleBin = {size, items};
    D().recycleBinFails = queryFails;
}

void SetInstalledFonts(const std::vector<std::string>& families) { D().fonts = families; }
void SetSurfacesFail(bool fail) { D().surfacesFail = fail; }
void SetPresentsFail(bool fail) { D().presentsFail = fail; }
void SetSurfaceCopiesFail(bool fail) { D().surfaceCopiesFail = fail; }

}  // namespace sim

namespace platform {

void WindowRelease::operator()(WindowObject* object) const noexcept {
    Desktop& d = D();
    auto it = Find(object->handle);
    if (it != d.windows.end()) d.windows.erase(it);
    // The window's timers and any foreground, focus or capture naming it are dropped, so nothing
    // reaches its events afterwards. Capture is cleared without a CaptureLost call.
    std::erase_if(d.timers, [&](const SimTimer& timer) { return timer.window == object->handle; });
    for (WindowHandle* held : {&d.foreground, &d.focus, &d.capture})
        if (*held == object->handle) *held = 0;
    delete object;
}

Window CreateLayeredWindow(const Rect& bounds, const std::string&, WindowEvents& events) {
    SimWindow window;
    window.handle = D().nextHandle += 4;
    // Events are held by address, so they must outlive the window. The name argument is ignored.
    window.events = &events;
    window.bounds = bounds;
    D().windows.push_back(window);
    Place(window.handle, false, false);
    return Window(new WindowObject{window.handle});
}

WindowHandle HandleOf(const WindowObject& window) { return window.handle; }

void SetWindowVisible(WindowObject& window, bool visible) {
    if (SimWindow* found = FindSimWindow(window.handle)) found->visible = visible;
}

bool WindowVisible(const WindowObject& window) {
    const SimWindow* found = FindSimWindow(window.handle);
    return found && found->visible;
}

bool SetWindowOrder(WindowObject& window, WindowOrder order) {
    SimWindow* found = FindSimWindow(window.handle);
    if (!found) return false;
    switch (order) {
        case WindowOrder::Topmost: Place(window.handle, true, false); break;
        case WindowOrder::NotTopmost: Place(window.handle, false, false); break;
        // found->topmost is read before Place moves the window, and found must not be used after
        // Place. Top keeps the current band, while Bottom also clears topmost.
        case WindowOrder::Top: Place(window.handle, found->topmost, false); break;
        case WindowOrder::Bottom: Place(window.handle, false, true); break;
    }
    return true;
}

bool WindowTopmost(const WindowObject& window) {
    const SimWindow* found = FindSimWindow(window.handle);
    return found && found->topmost;
}

WindowHandle WindowBelow(WindowHandle window) {
    auto it = Find(window);
    // Returns 0 for the bottom window or an unknown handle.
    if (it == D().windows.end() || it + 1 == D().windows.end()) return 0;
    return (it + 1)->handle;
}

bool SetWindowBounds(WindowObject& window, const Rect& bounds) {
    SimWindow* found = FindSimWindow(window.handle);
    if (!found) return false;
    found->bounds = bounds;
    return true;
}

Rect WindowBounds(const WindowObject& window) {
    const SimWindow* found = FindSimWindow(window.handle);
    return found ? found->bounds : Rect{};
}

bool MakeForeground(WindowObject& window) {
    if (!FindSimWindow(window.handle)) return false;
    // Also gives the window focus.
    sim::SetForegroundWindow(window.handle);
    return true;
}

void GiveFocus(WindowObject& window) {
    if (FindSimWindow(window.handle)) D().focus = window.handle;
}

void DetachInputContext(WindowObject&) {}

WindowHandle ForegroundWindow() { return D().foreground; }

bool IsOwnProcessWindow(WindowHandle window) {
    const SimWindow* found = FindSimWindow(window);
    return found && found->own;
}

// Unlike mouse delivery, this ignores capture.
WindowHandle WindowFromScreenPoint(Point point) {
    for (const SimWindow& window : D().windows)
        if (Catches(window, point)) return window.handle;
    return 0;
}

Point CursorPosition() { return D().cursor; }

void SetMouseCapture(WindowObject& window) {
    WindowHandle previous = D().capture;
    // No change when the window already holds capture or is unknown. The previous holder hears
    // CaptureLost after the switch, so it already sees the new capture.
    if (previous == window.handle || !FindSimWindow(window.handle)) return;
    D().capture = window.handle;
    if (SimWindow* lost = FindSimWindow(previous); lost && lost->events) lost->events->CaptureLost();
}

void ReleaseMouseCapture() {
    WindowHandle previous = D().capture;
    D().capture = 0;
    if (SimWindow* lost = FindSimWindow(previous); lost && lost->events) lost->events->CaptureLost();
}

WindowHandle MouseCaptureWindow() { return D().capture; }

std::int16_t KeyState(int virtualKey) {
    // Virtual keys 1 to 4 also test the mouse-button mask, using the key code as the mask. A
    // pressed key reports a negative value, so callers testing the sign see it down.
    bool down = D().keysDown.count(virtualKey) || (virtualKey >= 1 && virtualKey <= 4 && (D().buttons & virtualKey));
    return down ? static_cast<std::int16_t>(-128) : 0;
}

bool SetWindowTimer(WindowObject& window, int timerId, unsigned milliseconds) {
    if (!FindSimWindow(window.handle)) return false;
    // Setting an id again replaces the old timer and restarts its period.
    KillWindowTimer(window, timerId);
    D().timers.push_back({window.handle, timerId, milliseconds, D().clock + std::max(1u, milliseconds), ++D().timerSequence});
    return true;
}

void KillWindowTimer(WindowObject& window, int timerId) {
    std::erase_if(D().timers, [&](const SimTimer& timer) { return timer.window == window.handle && timer.id == timerId; });
}

// The 64-bit virtual clock is truncated, so the count wraps after 2^32 ms.
std::uint32_t TickCount() { return static_cast<std::uint32_t>(D().clock); }
// Moves time without firing timers; they fire late at the next pump or advance.
void SleepMilliseconds(unsigned milliseconds) { D().clock += milliseconds; }

void RunMessageLoop() {
    // Virtual time runs from timer to timer until a quit; a loop with no timers left could never
    // end, and a day of virtual time bounds a test that forgot to quit.
    std::uint64_t limit = D().clock + 24ull * 3600 * 1000;
    // Posted drop work runs before the first timer and after each one.
    RunPostedDropWork();
    while (!D().quitPosted && FireNext(limit)) RunPostedDropWork();
    // Cleared so that a later loop doesn't stop at once. A quit posted before the loop starts ends
    // it right after the first drop work.
    D().quitPosted = false;
}

// Only takes effect between timers, when RunMessageLoop checks the flag.
void QuitMessageLoop() { D().quitPosted = true; }

void PumpPendingEvents() {
    RunPostedDropWork();
    // Each timer due now fires once, as the system merges a timer's missed periods into one event.
    std::vector<std::pair<WindowHandle, int>> due;
    // Each due timer is moved into the future as it is collected, which keeps this loop from
    // picking it again.
    for (SimTimer* timer; (timer = NextDue(D().clock)) != nullptr;) {
        due.emplace_back(timer->window, timer->id);
        timer->due = D().clock + std::max(1u, timer->interval);
        timer->sequence = ++D().timerSequence;
    }
    for (const auto& entry : due) {
        // A handler fired earlier may have killed this timer, so it fires only if it is still set.
        bool alive = std::any_of(D().timers.begin(), D().timers.end(), [&](const SimTimer& timer) {
            return timer.window == entry.first && timer.id == entry.second;
        });
        if (alive) Fire({entry.first, entry.second});
    }
}

bool QueryRecycleBin(RecycleBinInfo& info) {
    // A test can make the query fail; otherwise the configured size and item count come back.
    if (D().recycleBinFails) return false;
    info = D().recycleBin;
    return true;
}

}  // namespace platform
