/*
 * Carries out the built-in commands, whose codes are the item numbers 65 to 103 that the catalogue
 * gives its command items. RunCommand leaves active mode, then either requests exit or passes the
 * code to Dispatch, followed by the closing steps. Dispatch first looks the code up in a table of
 * shell openings; otherwise it calls the matching system action, dialog hook or ring change. Drag
 * locking and the desktop-icon switch flip a setting and save it at once, and the drag-lock
 * entry's face is redressed to show the new state.
 */
#include <iterator>

#include "base/globals.h"
#include "dialogs/store_messages.h"
#include "items/image_cache.h"
#include "platform/shell_actions.h"
#include "shell/dock_hooks.h"
#include "shell/launch.h"
#include "shell/recycle_bin.h"
#include "shell/system_actions.h"
#include "startup/startup.h"
#include "store/item_file.h"
#include "store/item_store.h"
#include "store/settings_file.h"

namespace vyr {

namespace {

// The centre-menu item whose title and picture show the lock state.
constexpr int kDragLockEntry = 74;

// A command that opens something through the shell. On Vista and later some of them have moved;
// there the second pair applies when given.
struct ShellCommand {
    int code;
    const char* file;
    const char* parameters;
    // Used instead of the first pair when the system major version is 6 or more; null keeps the
    // first pair.
    const char* vistaFile = nullptr;
    const char* vistaParameters = nullptr;
};

// Each parameter text as the system expects it, spacing included. The "\0" in the Vista
// properties path is part of the shell's path syntax: backslash, zero, backslash.
const ShellCommand kShellCommands[] = {
    {81, "explorer", "::{20D04FE0-3AEA-1069-A2D8-08002B30309D}"},
    {82, "rundll32.exe", "shell32.dll,Control_RunDLL sysdm.cpl", "explorer",
     "::{26EE0668-A00A-44D7-9371-BEB064C98683}\\0\\::{BB06C0E4-D293-4F75-8A90-CB05B6477EEE}"},
    {83, "rundll32.exe", "shell32.dll,Control_RunDLL desk.cpl,,2"},
    {84, "rundll32.exe", "shell32.dll,Control_RunDLL desk.cpl,,3"},
    {85, "rundll32.exe", "shell32.dll,Control_RunDLL appwiz.cpl"},
    {86, "rundll32.exe", "shell32.dll, Control_RunDLL Ncpa.cpl", "explorer", "::{F02C1A0D-BE21-4350-88B0-7367FC96EF3C}"},
    {87, "rundll32.exe", "shell32.dll, Control_RunDLL Inetcpl.cpl"},
    {88, "rundll32.exe", "shell32.dll, Control_RunDLL", "explorer", "::{26EE0668-A00A-44D7-9371-BEB064C98683}"},
    {89, "explorer", "::{208D2C60-3AEA-1069-A2D7-08002B30309D}"},
    {90, "explorer", "::{2227A280-3AEA-1069-A2DE-08002B30309D}"},
    {91, "devmgmt.msc", ""},
    {94, "rasphone.exe", ""},
    {102, "explorer", "::{645FF040-5081-101B-9F08-00AA002F954E}"},
};

// Every shell opening shows its window normally.
void ShellOpen(const std::string& verb, const std::string& file, const std::string& parameters) {
    platform::ShellExecuteFile({.verb = verb, .file = file, .parameters = parameters, .showCommand = platform::kSwShowNormal});
}

bool RunShellCommand(int code) {
    for (const ShellCommand& command : kShellCommands) {
        if (command.code != code) continue;
        // Example: on major version 6, code 82 opens explorer with the second path; on version 5
        // it runs rundll32 with sysdm.cpl.
        const bool vista = OsMajorVersion >= 6 && command.vistaFile;
        ShellOpen("open", vista ? command.vistaFile : command.file, vista ? command.vistaParameters : command.parameters);
        // The first row with a matching code is used; no two rows share a code.
        return true;
    }
    return false;
}

void ToggleDesktopIcons() {
    // Flips the hidden state, then saves the settings and hands the save's result to
    // ReportSettingsSave.
    SetZevarevIcons(!DesktopIconsHidden);
    ReportSettingsSave(SaveSettings());
}

void ShowDialog(const std::function<void()>& hook) {
    // A hook that no subsystem has filled does nothing.
    if (hook) hook();
}

// The commands that act; false for a code without an action.
bool Dispatch(int code) {
    // Codes in the shell table are handled there and the switch covers the rest. Code 71 and codes
    // 95 to 100 have no action here and return false.
    if (RunShellCommand(code)) return true;
    switch (code) {
        case 65: ShellOpen("open", ProfilePath, ""); return true;
        case 66: ChangeUserIcon(); return true;
        case 67: ShowDialog(DockHooks.ShowSettingsDialog); return true;
        case 68: ShowDialog(DockHooks.ShowAboutBox); return true;
        case 69: dock::MinWindows(dock::kMinimised); return true;
        case 70: dock::MinWindows(dock::kHidden); return true;
        case 72: ToggleDesktopIcons(); return true;
        case 73: SwitchZevarev(); return true;
        case 74: ToggleDragLock(); return true;
        case 75: SleepPC(); return true;
        case 76: ShutDownPC(); return true;
        case 77: RebootPC(); return true;
        case 78: LogOffUser(); return true;
        case 79: LockComputer(); return true;
        case 80: MonitorOff(); return true;
        case 92: ShellOpen("find", "", ""); return true;
        case 93: ShowRunDialog(); return true;
        case 101: EmptyRecycleBin(); return true;
        case 103: RecycleBinStatus(); return true;
        default: return false;
    }
}

}  // namespace

void RunCommand(int code) {
    constexpr int kExit = 71;
    // A code outside kFirstCommandItem..103 runs only the closing steps, without leaving active
    // mode.
    if (code < kFirstCommandItem || code > 103) {
        RunClosingSteps();
        return;
    }
    // Active mode ends before any command acts.
    dock::EscCancel();
    if (code == kExit) {
        // The exit itself runs after the message loop, never inside the click that asked.
        RequestExit();
        return;
    }
    // Dispatch's result is not used: an in-range code without an action still gets the closing
    // steps.
    Dispatch(code);
    RunClosingSteps();
}

void ShowRunDialog() { platform::ShowShellRunDialog(); }

void SwitchZevarev() {
    // The fade flag is saved and cleared so this hide or show runs without fading, then put back.
    const bool animate = dock::AnimateFade();
    dock::SetAnimateFade(false);
    // Showing turns the icons on before the ring appears; hiding removes the ring before turning
    // them off.
    if (dock::IsHidden()) {
        SetZevarevIcons(true);
        dock::MinWindows(dock::kShown);
    } else {
        dock::MinWindows(dock::kHidden);
        SetZevarevIcons(false);
    }
    dock::SetAnimateFade(animate);
}

void DressDragLockEntry(bool dragLocked) {
    if (!IsValidItem(kDragLockEntry)) return;
    ItemData& entry = Items[kDragLockEntry];
    // Locked, the entry offers "Allow Dragging" with the picture SysIconPath + "Allow
    // Dragging.png"; unlocked, it offers "Lock Dragging".
    const char* face = dragLocked ? "Allow Dragging" : "Lock Dragging";
    entry.Title.Set(face);
    entry.IconFile.Set(SysIconPath + face + ".png");
}

void ToggleDragLock() {
    if (!IsValidItem(kDragLockEntry)) return;
    // After DeleteItem, the entry's kind, built-in flag, command id and picture index are set
    // again before its face is dressed.
    DeleteItem(kDragLockEntry);
    ItemData& entry = Items[kDragLockEntry];
    entry.Kind = kKindCommand;
    entry.BuiltIn = true;
    entry.CommandId = kDragLockEntry;
    entry.ImageIndex = kDragLockEntry;
    // The flag flips after the entry is reset, so DressDragLockEntry shows the new state.
    DragLocked = !DragLocked;
    DressDragLockEntry(DragLocked);
    // The icon cache is rebuilt for the new picture. Items are then saved before settings, and
    // each result is reported.
    BuildIconCache(kDragLockEntry);
    ReportItemsSave(SaveItems());
    ReportSettingsSave(SaveSettings());
}

}  // namespace vyr
