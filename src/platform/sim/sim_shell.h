// The simulated desktop's shell side, test-facing: what the program asked the shell, the session
// and the notification area for, and the tables that answer it. Nothing here acts: no program
// starts, no bin empties, no session ends.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/menus.h"
#include "platform/shell_actions.h"
#include "platform/tray.h"

namespace sim {

// ---- recorded system calls ----
// One record per shell, drive-mode, window or power call, with its arguments as text in the
// order of the real call ("ShellExecute" {verb, file, parameters, directory, show}, "RunDialog" {},
// "EmptyRecycleBin" {flags}, "UpdateRecycleBinIcon" {}, "DeleteToRecycleBin" {flags, path...},
// "ShowWindow" {class, command}, "ExitWindowsEx" {flags, reason}, "LockWorkStation" {},
// "SetSystemPowerState" {suspend, force}, "MonitorPower" {window, state},
// "AdjustPrivilege" {privilege, enable, thread|process}). Numbers are decimal.
struct CallRecord {
    std::string call;
    std::vector<std::string> arguments;
    bool operator==(const CallRecord&) const = default;
};
const std::vector<CallRecord>& SystemCalls();
const std::vector<platform::ShellExecuteRequest>& ShellExecutions();

// The result ShellExecute gives for a file (by name, letter case ignored). Without an entry: 2
// for a path with a folder that does not exist, 42 otherwise.
void SetShellExecuteResult(const std::string& file, int result);
// The status DeleteToRecycleBin answers from now on (0: the files leave their folders).
void SetRecycleStatus(int status);

// ---- drives ----
// A drive of the kind; with a medium its root folder exists. Reset leaves C: fixed with a medium.
void SetDrive(char letter, std::uint32_t type, bool mediumPresent);
void RemoveDrive(char letter);
// How often the system would have asked for a disk: a drive without a medium was tested while the
// error mode let critical-error boxes show.
int CriticalErrorBoxes();
std::uint32_t ErrorMode();

// ---- the shell's windows ----
// A window the shell owns (parent 0: top-level), visible unless told otherwise; returns its handle.
platform::WindowHandle AddShellWindow(platform::WindowHandle parent, const std::string& className,
                                      const std::string& title = {}, bool visible = true);
bool ShellWindowVisible(platform::WindowHandle window);
struct StandardShellWindows {
    platform::WindowHandle progman = 0, defView = 0, listView = 0, taskbar = 0;
};
// "Progman" > "SHELLDLL_DefView" > "SysListView32" "FolderView", and "Shell_TrayWnd".
StandardShellWindows AddStandardShellWindows();

// ---- session and privileges ----
// Whether ExitWindowsEx, LockWorkStation and SetSystemPowerState accept requests (true after Reset).
void SetPowerRequestsAccepted(bool accepted);
// The status AdjustPrivilege answers for the thread's or the process's token; after Reset the
// thread has no token (kStatusNoToken) and the process's succeeds.
void SetPrivilegeStatus(bool threadToken, long status);

// ---- notification area ----
struct TrayIconState {
    platform::WindowHandle window = 0;
    std::uint32_t id = 0;
    std::uint32_t callbackMessage = 0;
    platform::IconHandle icon = 0;
    std::string tipBytes;  // ANSI, without the terminating NUL
};
const std::vector<TrayIconState>& TrayIcons();
struct NotifyCall {
    std::uint32_t message = 0;
    platform::NotifyIconRecord record;
};
const std::vector<NotifyCall>& NotifyIconCalls();
void SetNotifyIconFails(bool fails);
// The shell restarts: every icon is gone and each live tray window hears "TaskbarCreated".
void RestartShell();
// A mouse message on the icon: the owner's callback hears it. False when no icon shows.
bool ClickTrayIcon(std::uint32_t mouseMessage);

// ---- atoms and hot keys ----
// References held on the global atom of that name (0: no such atom).
int AtomReferences(const std::string& name);
int AtomCount();
struct HotKeyRegistration {
    platform::WindowHandle window = 0;
    int id = 0;
    std::uint32_t modifiers = 0;
    std::uint32_t virtualKey = 0;
};
const std::vector<HotKeyRegistration>& HotKeys();
// Another program holds the combination, so registering it fails.
void HoldHotKeyElsewhere(std::uint32_t modifiers, std::uint32_t virtualKey);
// The user presses the combination: its owner window's events hear the id. False when this
// program has not registered it.
bool PressHotKey(std::uint32_t modifiers, std::uint32_t virtualKey);
std::vector<platform::WindowHandle> TrayWindows();

// ---- pop-up menus ----
// The id chosen in the next pop-up menus, in order; with none queued a menu closes without a
// choice (0). An id that is not an enabled entry of the menu also gives 0, as a click on a grayed
// entry chooses nothing.
void QueuePopupMenuAnswer(std::uint32_t id);
const std::vector<platform::PopupMenuRequest>& PopupMenus();

}  // namespace sim
