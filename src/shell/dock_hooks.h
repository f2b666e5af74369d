// What launching, the built-in commands and the system actions ask of the ring window and of the
// dialogs. Those live in other subsystems and fill these in when they load; until one does, its
// hook does nothing and answers with the ring's resting values.
#pragma once
#include <functional>

#include "platform/ui.h"

namespace vyr {

struct DockHookTable {
    // Leaves active mode and sends the ring to the bottom of the window order.
    std::function<void()> EscCancel;
    // Changes the ring's window state (kDock...).
    std::function<void(int newState)> MinWindows;
    // Redraws the resting ring.
    std::function<void()> DockNormal;
    // True while the ring is hidden (the state MinWindows(kDockHidden) sets).
    std::function<bool()> IsHidden;
    // The flag that makes the next hide fade out, read and written.
    std::function<bool()> AnimateFade;
    std::function<void(bool)> SetAnimateFade;
    // The ring's window: owner of the dialogs opened from it, receiver of the monitor-off request.
    std::function<platform::WindowHandle()> Window;
    // The settings dialog and the about box, modal and owned by the ring.
    std::function<void()> ShowSettingsDialog;
    std::function<void()> ShowAboutBox;
};

inline DockHookTable DockHooks;

namespace dock {

// The ring's window states, as MinWindows takes them.
constexpr int kShown = 0;
constexpr int kMinimised = 1;
constexpr int kHidden = 2;

inline void EscCancel() {
    if (DockHooks.EscCancel) DockHooks.EscCancel();
}
inline void MinWindows(int newState) {
    if (DockHooks.MinWindows) DockHooks.MinWindows(newState);
}
inline void DockNormal() {
    if (DockHooks.DockNormal) DockHooks.DockNormal();
}
inline bool IsHidden() { return DockHooks.IsHidden && DockHooks.IsHidden(); }
inline bool AnimateFade() { return DockHooks.AnimateFade && DockHooks.AnimateFade(); }
inline void SetAnimateFade(bool fade) {
    if (DockHooks.SetAnimateFade) DockHooks.SetAnimateFade(fade);
}
inline platform::WindowHandle Window() { return DockHooks.Window ? DockHooks.Window() : 0; }

}  // namespace dock
}  // namespace vyr
