/*
 * Opens items from the ring and the group menu. ChooseDockAction turns an item's kind, built-in
 * flag, link and the click into an action, and ActivateDockItem carries it out by launching the
 * item or running its built-in command. LaunchItem opens the item's target or link through the
 * shell, resolving .lnk files itself, then runs the closing steps whether or not the launch
 * worked.
 */
#include "shell/launch.h"

#include "base/globals.h"
#include "base/paths.h"
#include "base/text.h"
#include "items/shortcut_info.h"
#include "platform/shell_actions.h"
#include "platform/ui.h"
#include "shell/dock_hooks.h"
#include "store/item_store.h"

namespace vyr {

namespace {

void WarnMissing(const std::string& name) {
    platform::ShowMessageBox("The item '" + name +
                                 "' that this shortcut refers to has been changed or removed, so this shortcut "
                                 "will no longer work properly.\r\n\r\n",
                             "Problem with Shortcut", platform::kMbIconExclamation);
}

// A stored text, trimmed and written back.
template <std::size_t N>
std::string Trimmed(FixedText<N>& field) {
    std::string text = field.Get();
    field.Set(text);
    return text;
}

// The item file may hold any number here; only the three known styles are passed on.
int ShowCommandFor(std::int32_t runStyle) {
    // Only kRunNormal through kRunMaximized map to a show command, each to its own value + 1; any
    // other stored number opens as normal.
    return runStyle >= kRunNormal && runStyle <= kRunMaximized ? runStyle + 1 : platform::kSwShowNormal;
}

// File and parameters travel to the shell apart: no command line is ever put together here.
int Open(const std::string& file, const std::string& parameters, const std::string& directory, int showCommand) {
    return platform::ShellExecuteFile({.owner = 0,
                                       .verb = "open",
                                       .file = file,
                                       .parameters = parameters,
                                       .directory = directory,
                                       .showCommand = showCommand});
}

// An installer-advertised shortcut starts its installed file; any other its recorded target. A
// shortcut whose target is no file-system path (a shell object, a web page) goes to the shell
// itself, which knows what it points to.
int OpenShortcut(const std::string& shortcut, int showCommand, bool& missing) {
    ShortcutValues values;
    // The installer-advertised target is tried first, and the shortcut file is read only when that
    // comes back empty.
    values.Target = GetMsiShortcutTarget(shortcut);
    if (values.Target.empty()) ReadShortcut(shortcut, values);
    std::string target = TrimNull(values.Target);
    // With no readable target, the .lnk itself is handed to the shell, starting in the shortcut's
    // own folder.
    if (target.empty()) return Open(shortcut, "", FolderOfPath(shortcut), showCommand);
    if (!ExistingPath(target)) {
        missing = true;
        // A target path that no longer exists is reported back through missing, so the caller can
        // warn naming the shortcut.
        return 0;
    }
    std::string directory = TrimNull(values.WorkingDirectory);
    // An empty working directory falls back to the target's folder.
    if (directory.empty()) directory = FolderOfPath(target);
    return Open(target, TrimNull(values.Arguments), directory, showCommand);
}

int OpenItem(ItemData& data) {
    std::string target = Trimmed(data.Target);
    std::string link = Trimmed(data.Link);
    // The target is preferred and the link comes second; when neither exists, the warning names
    // the link.
    std::string file = ExistingPath(target) ? target : ExistingPath(link) ? link : std::string();
    if (file.empty()) {
        WarnMissing(link);
        return 0;
    }
    const int showCommand = ShowCommandFor(data.RunStyle);
    int result = 0;
    if (EndsWithNoCase(file, ".lnk")) {
        bool missing = false;
        result = OpenShortcut(file, showCommand, missing);
        if (missing) WarnMissing(file);
    } else {
        result = Open(file, Trimmed(data.Arguments), FolderOfPath(file), showCommand);
    }
    // Shell results up to kShellExecuteLastError are errors, so anything above it counts as
    // launched (1).
    return result > platform::kShellExecuteLastError ? 1 : 0;
}

}  // namespace

void RunClosingSteps() {
    dock::EscCancel();
    if (AutoHide) dock::MinWindows(dock::kHidden);
}

int LaunchItem(int item) {
    // An invalid item launches nothing, yet the ring still leaves active mode.
    int launched = IsValidItem(item) ? OpenItem(Items[item]) : 0;
    RunClosingSteps();
    return launched;
}

// Example: a group with a link opens its menu on a right click and is launched on a left click;
// without a link, a left click opens the menu. A shortcut acts on any click except OtherButton.
ItemAction ChooseDockAction(int item, ItemClick click) {
    if (!IsValidItem(item)) return ItemAction::None;
    const ItemData& data = Items[item];
    const ItemAction own = data.BuiltIn ? ItemAction::RunCommand : ItemAction::Launch;
    switch (data.Kind) {
        case kKindEmpty:
        case kKindBlankSlot: return ItemAction::None;
        case kKindShortcut: return click == ItemClick::OtherButton ? ItemAction::None : own;
        default: break;
    }
    // Kinds below kKindGroup, other than those handled above, do nothing.
    if (data.Kind < kKindGroup) return ItemAction::None;
    if (click != ItemClick::Left) return ItemAction::OpenMenu;
    switch (data.Kind) {
        case kKindGroup:
        case kKindAllPrograms:
        case kKindRecycleBin:
        case kKindSystemFolder:
            if (data.BuiltIn) return ItemAction::RunCommand;
            return data.Link.Empty() ? ItemAction::OpenMenu : ItemAction::Launch;
        case kKindCentre: return ItemAction::OpenMenu;
        default: return ItemAction::None;
    }
}

ItemAction ActivateDockItem(int item, ItemClick click) {
    ItemAction action = ChooseDockAction(item, click);
    if (action == ItemAction::Launch) LaunchItem(item);
    if (action == ItemAction::RunCommand) RunCommand(Items[item].CommandId);
    return action;
}

void ActivateMenuRow(int item, int rowCommand) {
    // A built-in row runs the command the row supplies, not the item's CommandId; anything else
    // goes through LaunchItem, closing steps included.
    if (IsValidItem(item) && Items[item].BuiltIn)
        RunCommand(rowCommand);
    else
        LaunchItem(item);
}

}  // namespace vyr
