/*
 * Reaches into the system through the platform layer. It finds the desktop's icon view and the
 * taskbar windows by class and hides or restores them, keeps the log-on Run value pointing at this
 * program, changes the centre item's picture and title, and forwards session and power requests.
 * SetZevarevIcons changes DesktopIconsHidden, ZevarevIconsHidden and item 72's title together, or
 * none of them. Saves go through SaveAndReport, so a failure reaches the user through the report
 * hooks.
 */
#include "shell/system_actions.h"

#include <string>

#include "base/globals.h"
#include "base/registry_access.h"
#include "base/text.h"
#include "items/image_cache.h"
#include "items/image_handling.h"
#include "platform/desktop_windows.h"
#include "platform/power.h"
#include "platform/registry.h"
#include "platform/shell_actions.h"
#include "platform/window.h"
#include "shell/file_dialog.h"
#include "shell/shell_hooks.h"
#include "store/item_file.h"
#include "store/item_store.h"
#include "store/settings_file.h"

namespace vyr {

namespace {

const std::string kRunKey = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const std::string kRunValue = "VYR Zevarev";
constexpr std::uint32_t kAnyReason = 0xFFFFFFFFu;

// Gives the Run value's text with trailing nulls trimmed, in the form NamesThisProgram compares.
std::string RunValue() { return TrimNull(ResultText(RegReadValue(kRunKey, kRunValue))); }

std::string ProgramFile() { return AppPath + AppFileName + ".exe"; }

std::string Quoted(const std::string& text) {
    std::string quoted(1, '"');
    quoted.append(text).push_back('"');
    return quoted;
}

// Quoted, so that Windows cannot take "C:\Program.exe" from a folder with spaces.
std::string RunCommandText() { return Quoted(ProgramFile()); }

// A cancelled or blank answer comes back as the current name, which is kept without a save.
void AskUserName() {
    // Nothing is asked when no input box is connected or the centre item is not valid.
    if (!ShellHooks.AskText || !IsValidItem(kCentreItem)) return;
    const std::string current = TrimNull(Items[kCentreItem].Title.Get());
    std::string name = ShellHooks.AskText("Enter the new user name. To discard changes, please click 'Cancel'.",
                                          "Change User Name", current);
    const std::string trimmed = TrimNull(name);
    if (trimmed.empty() || trimmed == current) return;
    // The name is stored as typed; only the comparison uses the trimmed form.
    Items[kCentreItem].Title.Set(name);
    SaveAndReport(SaveItems, ShellHooks.ReportItemsSave);
}

// The unquoted form that earlier versions wrote names the same program.
bool NamesThisProgram(const std::string& value) {
    const std::string ours = LowerAscii(ProgramFile());
    const std::string text = LowerAscii(value);
    // Both sides are lower-cased, so a value that differs only in letter case still counts as
    // ours.
    return text == ours || text == Quoted(ours);
}

platform::WindowHandle FindChild(platform::WindowHandle parent, const std::string& className,
                                 const std::string& title = {}) {
    // A missing parent yields 0 without a search, so a lookup chained on a failed one also fails.
    return parent ? platform::FindWindowByClass(parent, 0, className, title) : 0;
}

// The desktop's icon view: under "Progman", or on newer desktops under one of the worker windows.
// found is false when no view holder exists at all; the list view itself may still be missing.
platform::WindowHandle FindDesktopListView(bool& found) {
    platform::WindowHandle defView = FindChild(platform::FindWindowByClass(0, 0, "Progman"), "ShellDll_DefView");
    found = defView != 0;
    if (found) return FindChild(defView, "SysListView32");
    // Visits each top-level WorkerW in turn, passing the previous one as the window to search
    // after.
    for (platform::WindowHandle worker = platform::FindWindowByClass(0, 0, "WorkerW"); worker;
         worker = platform::FindWindowByClass(0, worker, "WorkerW")) {
        defView = FindChild(worker, "SHELLDLL_DefView");
        if (!defView) continue;
        found = true;
        // On this path the list view must also carry the FolderView title.
        return FindChild(defView, "SysListView32", "FolderView");
    }
    return 0;
}

void ShowTopLevel(const std::string& className, bool hide) {
    platform::WindowHandle window = platform::FindWindowByClass(0, 0, className);
    if (window) platform::ShowWindowCommand(window, hide ? platform::kSwHide : platform::kSwRestore);
}

}  // namespace

void NameDesktopIconsEntry(bool iconsHidden) {
    if (!IsValidItem(kDesktopIconsEntry)) return;
    Items[kDesktopIconsEntry].Title.Set(iconsHidden ? "Always Show Zevarev Icons" : "Always Hide Zevarev Icons");
}

void SetZevarevIcons(bool hide) {
    bool found = false;
    platform::WindowHandle listView = FindDesktopListView(found);
    if (!found) return;
    // A holder without a list view still updates both flags and item 72's title.
    if (listView) platform::ShowWindowCommand(listView, hide ? platform::kSwHide : platform::kSwRestore);
    DesktopIconsHidden = hide;
    ZevarevIconsHidden = hide;
    NameDesktopIconsEntry(hide);
}

void SetTaskbar(bool hide) {
    ShowTopLevel("Shell_TrayWnd", hide);
    ShowTopLevel("Button", hide);
}

void SetZevarevAndTaskbar(bool hide) {
    SetZevarevIcons(hide);
    SetTaskbar(hide);
}

void ChangeUserIcon() {
    std::string picture = FileDialog(dock::Window(), false, "VYR Zevarev - Change User Icon",
                                     "*.bmp;*.jpg;*.png;*.gif|*.bmp;*.jpg;*.png;*.gif", "");
    // A cancelled dialog gives an empty path: the picture steps are skipped, but the name is still
    // asked.
    if (!picture.empty() && IsValidItem(kCentreItem)) {
        FreeItemImages(kCentreItem);
        // A picture that cannot be converted leaves the centre as it was.
        if (LoadAndSavePng(picture, UserIconFile, {.resize = true, .width = 128, .height = 128})) {
            Items[kCentreItem].Kind = kKindCentre;
            Items[kCentreItem].IconFile.Set(UserIconFile);
        }
        // The cache is rebuilt whether or not the conversion worked, so it matches the icon the
        // centre now names.
        BuildIconCache(kCentreItem);
        dock::DockNormal();
        SaveAndReport(SaveSettings, ShellHooks.ReportSettingsSave);
    }
    AskUserName();
    dock::DockNormal();
}

int SetAutoRun(bool enable) {
    const bool ours = NamesThisProgram(RunValue());
    // When the value is already in the asked state, nothing is written. A value naming another
    // program is not ours, so disabling leaves it.
    if (ours && enable) return 1;
    if (!ours && !enable) return 0;
    if (enable)
        RegWriteValue(kRunKey, kRunValue, RunCommandText(), platform::kRegSz);
    else
        DeleteRegValue(kRunKey, kRunValue);
    // The value is read back instead of trusting the write, so a write that did not land reports 0
    // when enabling.
    return NamesThisProgram(RunValue()) ? 1 : 0;
}

bool EnablePrivilege(std::uint32_t privilege, bool enable) {
    long status = platform::AdjustPrivilege(privilege, enable, true, nullptr);
    // Only a missing thread token leads to the second try; any other status returns false.
    if (status == platform::kStatusNoToken) status = platform::AdjustPrivilege(privilege, enable, false, nullptr);
    return status == platform::kStatusSuccess;
}

bool ShutDownPC() { return platform::ExitSession(platform::kEwxShutdown, kAnyReason); }
void RebootPC() { platform::ExitSession(platform::kEwxReboot, kAnyReason); }
void LogOffUser() { platform::ExitSession(platform::kEwxLogoff, kAnyReason); }
void LockComputer() { platform::LockSession(); }
void SleepPC() { platform::SetPowerState(0, -1); }

void MonitorOff() {
    platform::SleepMilliseconds(1000);
    platform::SendMonitorPower(dock::Window(), platform::kMonitorPowerOff);
}

}  // namespace vyr
