// The program's reach into the system: the desktop's icons and the taskbar, the user's picture and
// name, the log-on "Run" entry, the shutdown privilege and the session and power actions.
#pragma once
#include <cstdint>

namespace vyr {

// The entry of the centre menu that hides or shows the desktop icons.
constexpr int kDesktopIconsEntry = 72;

// True while this program keeps the desktop icons hidden; SetZevarevIcons keeps it.
inline bool DesktopIconsHidden = false;

// Hides or shows the desktop's icon view and names item 72 after the next action. When the
// desktop has no icon view to find, nothing changes.
void SetZevarevIcons(bool hide);
// Hides or shows the taskbar and a start button that is a window of its own.
void SetTaskbar(bool hide);
void SetZevarevAndTaskbar(bool hide);
// Item 72's title: the action a click performs next.
void NameDesktopIconsEntry(bool iconsHidden);

// A new user picture from a file the user picks, then a new user name from the input box (the
// old one kept on Cancel), then the centre redrawn.
void ChangeUserIcon();

// Puts the program's log-on "Run" value in place (true) or takes it away (false): 1 when the
// value names this program afterwards, else 0. A value naming another program is left alone.
int SetAutoRun(bool enable);

// Enables or disables a privilege for the thread's token, or the process's when the thread has
// none of its own: true on success.
bool EnablePrivilege(std::uint32_t privilege, bool enable);

// The session and power actions. Each asks the system and reports nothing.
bool ShutDownPC();
void RebootPC();
void LogOffUser();
void LockComputer();
void SleepPC();
// After a second, so that the click that asked is over, the monitors power off.
void MonitorOff();

}  // namespace vyr
