/*
 * Answers the shell, drive, window, session and privilege calls of the simulated desktop from the
 * ShellMachine tables, and appends a CallRecord for each such call so tests can check what was
 * asked. Drives are a table of letter, type and medium. The shell's windows are a list searched in
 * the order they were added, each with a visibility flag that ShowWindowCommand changes. Setters
 * in sim fill the tables that the platform functions then read back; the session, power and
 * recycle calls only record and answer.
 */
#include <algorithm>

#include "platform/desktop_windows.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "platform/power.h"
#include "platform/shell_actions.h"
#include "platform/sim/state.h"

using namespace sim::detail;

namespace {

ShellMachine& S() { return M().shell; }

void Record(std::string call, std::vector<std::string> arguments = {}) {
    S().calls.push_back({std::move(call), std::move(arguments)});
}

// Gives the upper-cased letter before a colon, or 0: "c:\x" gives 'C', while "1:" or a path
// without a colon at index 1 gives 0.
char DriveLetter(const std::string& path) {
    if (path.size() < 2 || path[1] != ':') return 0;
    char letter = UpperAscii(path.substr(0, 1))[0];
    return letter >= 'A' && letter <= 'Z' ? letter : 0;
}

ShellWindow* FindShellWindow(platform::WindowHandle handle) {
    for (ShellWindow& window : S().windows)
        if (window.handle == handle) return &window;
    return nullptr;
}

}  // namespace

namespace sim::detail {

// A path with no drive letter, or one on a drive without an entry, counts as readable. A known
// drive without a medium is not readable, and it adds a critical-error box unless the error mode
// has kSemFailCriticalErrors set.
bool DriveReadable(const std::string& path) {
    auto it = S().drives.find(DriveLetter(path));
    if (it == S().drives.end() || it->second.mediumPresent) return true;
    if (!(S().errorMode & platform::kSemFailCriticalErrors)) ++S().criticalErrorBoxes;
    return false;
}

}  // namespace sim::detail

namespace sim {

const std::vector<CallRecord>& SystemCalls() { return S().calls; }
const std::vector<platform::ShellExecuteRequest>& ShellExecutions() { return S().executions; }
void SetShellExecuteResult(const std::string& file, int result) { S().executeResults[UpperAscii(file)] = result; }
void SetRecycleStatus(int status) { S().recycleStatus = status; }

void SetDrive(char letter, std::uint32_t type, bool mediumPresent) {
    // Letters are stored upper-cased, so SetDrive('d', ...) and DriveType("D:\") reach the same
    // entry.
    letter = UpperAscii(std::string(1, letter))[0];
    S().drives[letter] = {type, mediumPresent};
    // With a medium the root folder is made, so file calls under the drive find it.
    if (mediumPresent) MakeFolders(std::string(1, letter) + ":\\");
}

void RemoveDrive(char letter) { S().drives.erase(UpperAscii(std::string(1, letter))[0]); }
int CriticalErrorBoxes() { return S().criticalErrorBoxes; }
std::uint32_t ErrorMode() { return S().errorMode; }

platform::WindowHandle AddShellWindow(platform::WindowHandle parent, const std::string& className,
                                      const std::string& title, bool visible) {
    // Each handle is 4 above the last one given.
    platform::WindowHandle handle = S().nextWindow += 4;
    S().windows.push_back({handle, parent, className, title, visible});
    return handle;
}

bool ShellWindowVisible(platform::WindowHandle window) {
    ShellWindow* found = FindShellWindow(window);
    return found && found->visible;
}

StandardShellWindows AddStandardShellWindows() {
    StandardShellWindows w;
    w.progman = AddShellWindow(0, "Progman", "Program Manager");
    w.defView = AddShellWindow(w.progman, "SHELLDLL_DefView");
    w.listView = AddShellWindow(w.defView, "SysListView32", "FolderView");
    w.taskbar = AddShellWindow(0, "Shell_TrayWnd");
    return w;
}

void SetPowerRequestsAccepted(bool accepted) { S().powerAccepted = accepted; }

void SetPrivilegeStatus(bool threadToken, long status) {
    (threadToken ? S().threadPrivilegeStatus : S().processPrivilegeStatus) = status;
}

}  // namespace sim

namespace platform {

int ShellExecuteFile(const ShellExecuteRequest& request) {
    S().executions.push_back(request);
    Record("ShellExecute", {request.verb, request.file, request.parameters, request.directory,
                            std::to_string(request.showCommand)});
    // A result set for this file name, in any letter case, wins over every other rule.
    auto known = S().executeResults.find(UpperAscii(request.file));
    if (known != S().executeResults.end()) return known->second;
    // Only a name with a backslash is checked on disk. "C:\No\a.exe" that does not exist gives
    // kShellExecuteFileNotFound, while a bare name always gives 42, which as a value above 32
    // reads as success.
    bool isPath = request.file.find('\\') != std::string::npos;
    if (isPath && FileAttributes(request.file) == kInvalidFileAttributes) return kShellExecuteFileNotFound;
    return 42;
}

bool ShowShellRunDialog() {
    Record("RunDialog");
    return true;
}

long EmptyRecycleBins(std::uint32_t flags) {
    Record("EmptyRecycleBin", {std::to_string(flags)});
    return 0;
}

void RefreshRecycleBinIcon() { Record("UpdateRecycleBinIcon"); }

int DeleteToRecycleBin(const std::vector<std::string>& paths, std::uint16_t flags) {
    std::vector<std::string> arguments{std::to_string(flags)};
    arguments.insert(arguments.end(), paths.begin(), paths.end());
    Record("DeleteToRecycleBin", arguments);
    if (paths.empty()) return 0x402;  // the shell's "no source" status
    // A nonzero status set by a test is returned with every file left in place; the call has been
    // recorded either way.
    if (S().recycleStatus != 0) return S().recycleStatus;
    // The files leave their folders; the bin's contents are not simulated here.
    for (const std::string& path : paths) RemoveFile(path);
    return 0;
}

std::uint32_t DriveType(const std::string& root) {
    // A root is "X:\" (or "X:"); anything longer is not a drive root.
    bool isRoot = (root.size() == 3 && root[2] == '\\') || root.size() == 2;
    auto it = S().drives.find(DriveLetter(root));
    if (!isRoot || it == S().drives.end()) return kDriveNoRootDir;
    return it->second.type;
}

std::vector<std::string> LogicalDriveRoots(std::uint32_t bufferChars) {
    std::string list;
    // Each root takes four characters, "C:\" and a NUL, which the stride of 4 below relies on.
    for (const auto& [letter, drive] : S().drives) list += std::string(1, letter) + ":\\" + '\0';
    // The system reports the size it needs, without the final NUL, when the buffer is too small.
    if (list.empty() || list.size() + 1 > bufferChars) return {};
    // Example: drives C and D give an 8-character list that needs 9 characters with the final NUL.
    // A buffer of 8 gives no roots, while 9 gives "C:\" and "D:\". No drives at all also gives
    // none.
    std::vector<std::string> roots;
    for (std::size_t start = 0; start < list.size(); start += 4) roots.push_back(list.substr(start, 3));
    return roots;
}

std::uint32_t SetErrorModeFlags(std::uint32_t mode) {
    // Returns the mode it replaces; DriveReadable reads the new one from the next call on.
    std::uint32_t previous = S().errorMode;
    S().errorMode = mode;
    return previous;
}

WindowHandle FindWindowByClass(WindowHandle parent, WindowHandle after, const std::string& className,
                               const std::string& title) {
    // Only windows whose parent is exactly parent are searched, in the order they were added. With
    // a nonzero after, matching starts at the window after it, so an after that is not a child of
    // parent finds nothing. An empty title matches any title.
    bool passed = after == 0;
    for (const ShellWindow& window : S().windows) {
        if (window.parent != parent) continue;
        if (!passed) {
            passed = window.handle == after;
            continue;
        }
        // Class and title compare without letter case, as the system compares them.
        if (UpperAscii(window.className) == UpperAscii(className) &&
            (title.empty() || UpperAscii(window.title) == UpperAscii(title)))
            return window.handle;
    }
    return 0;
}

bool ShowWindowCommand(WindowHandle window, int command) {
    ShellWindow* found = FindShellWindow(window);
    // An unknown handle is recorded by its number and gives false.
    Record("ShowWindow", {found ? found->className : std::to_string(window), std::to_string(command)});
    if (!found) return false;
    bool wasVisible = found->visible;
    // Every command except kSwHide shows the window; the function returns whether the window was
    // visible before.
    found->visible = command != kSwHide;
    return wasVisible;
}

bool ExitSession(std::uint32_t flags, std::uint32_t reason) {
    Record("ExitWindowsEx", {std::to_string(flags), std::to_string(reason)});
    // Only the test's acceptance flag decides the answer, and the session goes on either way.
    return S().powerAccepted;
}

bool LockSession() {
    Record("LockWorkStation");
    return S().powerAccepted;
}

bool SetPowerState(std::int32_t suspend, std::int32_t force) {
    Record("SetSystemPowerState", {std::to_string(suspend), std::to_string(force)});
    return S().powerAccepted;
}

void SendMonitorPower(WindowHandle window, std::intptr_t state) {
    Record("MonitorPower", {std::to_string(window), std::to_string(state)});
}

long AdjustPrivilege(std::uint32_t privilege, bool enable, bool threadToken, bool* wasEnabled) {
    Record("AdjustPrivilege", {std::to_string(privilege), enable ? "1" : "0", threadToken ? "thread" : "process"});
    long status = threadToken ? S().threadPrivilegeStatus : S().processPrivilegeStatus;
    // On success the privilege is reported as not enabled before; otherwise wasEnabled is left as
    // it was.
    if (status == kStatusSuccess && wasEnabled) *wasEnabled = false;
    return status;
}

}  // namespace platform
