// What launching, the built-in commands and the system actions ask of the layers above them: the
// ring window, the dialogs, and the messages that report a failed save. Those fill these in when
// they load; until one does, its hook does nothing and answers with the ring's resting values.
#pragma once
#include <functional>
#include <string>

#include "platform/ui.h"
#include "store/store_result.h"

namespace vyr {

struct ShellHookTable {
    // Leaves active mode and sends the ring to the bottom of the window order.
    std::function<void()> EscCancel;
    // Changes the ring's window state (dock::kShown, kMinimised, kHidden).
    std::function<void(int newState)> MinWindows;
    // Redraws the resting ring.
    std::function<void()> DockNormal;
    // True while the ring is hidden (the state MinWindows(dock::kHidden) sets).
    std::function<bool()> IsHidden;
    // The flag that makes the next hide fade out, read and written.
    std::function<bool()> AnimateFade;
    std::function<void(bool)> SetAnimateFade;
    // The ring's window: owner of the dialogs opened from it, receiver of the monitor-off request.
    std::function<platform::WindowHandle()> Window;
    // The settings dialog and the about box, modal and owned by the ring.
    std::function<void()> ShowSettingsDialog;
    std::function<void()> ShowAboutBox;
    // The one-line input box: the accepted text, or the default text when the user cancelled.
    std::function<std::string(const std::string& prompt, const std::string& caption, const std::string& text)> AskText;
    // Tell the user when saving the settings or the item file failed.
    std::function<void(const StoreResult&)> ReportSettingsSave;
    std::function<void(const StoreResult&)> ReportItemsSave;
};

inline ShellHookTable ShellHooks;

namespace dock {

// The ring's window states, as MinWindows takes them.
constexpr int kShown = 0;
constexpr int kMinimised = 1;
constexpr int kHidden = 2;

inline void EscCancel() {
    if (ShellHooks.EscCancel) ShellHooks.EscCancel();
}
inline void MinWindows(int newState) {
    if (ShellHooks.MinWindows) ShellHooks.MinWindows(newState);
}
inline void DockNormal() {
    if (ShellHooks.DockNormal) ShellHooks.DockNormal();
}
inline bool IsHidden() { return ShellHooks.IsHidden && ShellHooks.IsHidden(); }
inline bool AnimateFade() { return ShellHooks.AnimateFade && ShellHooks.AnimateFade(); }
inline void SetAnimateFade(bool fade) {
    if (ShellHooks.SetAnimateFade) ShellHooks.SetAnimateFade(fade);
}
inline platform::WindowHandle Window() { return ShellHooks.Window ? ShellHooks.Window() : 0; }

}  // namespace dock

// Runs a save and hands its result to the report hook.
template <class Save>
void SaveAndReport(Save save, const std::function<void(const StoreResult&)>& report) {
    StoreResult result = save();
    if (report) report(result);
}

}  // namespace vyr
