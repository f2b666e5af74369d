#include "shell/item_menu.h"

#include "base/globals.h"
#include "dock/frm_main.h"
#include "dock/geometry.h"
#include "groupmenu/frm_sub_menu.h"
#include "platform/ui.h"
#include "platform/window.h"
#include "shell/item_moves.h"
#include "shell/shell_hooks.h"
#include "store/item_file.h"
#include "store/item_store.h"

namespace vyr {

namespace {

void Disable(std::array<bool, kItemMenuEntries>& enabled, std::initializer_list<int> entries) {
    for (int entry : entries) enabled[entry] = false;
}

void DisableByKind(std::array<bool, kItemMenuEntries>& enabled) {
    const std::int32_t kind = Items[CurItem].Kind;
    const std::int32_t count = IsSlot(CurItem) ? GroupLists[CurItem].Count : 0;
    if (kind == kKindShortcut || kind == kKindGroupMember) Disable(enabled, {kAddShortcutEntry});
    if (kind == kKindEmpty || kind == kKindBlankSlot) Disable(enabled, {kDeleteEntry});
    if (kind == kKindGroup && count >= kGroupCapacity) Disable(enabled, {kAddShortcutEntry});
    if (kind == kKindAllPrograms) {
        if (count >= kAllProgramsCapacity) Disable(enabled, {kAddShortcutEntry});
        Disable(enabled, {kMoveUpEntry, kMoveDownEntry, kMoveTopEntry, kMoveBottomEntry});
    }
    if (kind > kKindAllPrograms)
        for (int entry = 0; entry < kPropertiesEntry; ++entry) enabled[entry] = false;
}

void DisableByPlace(std::array<bool, kItemMenuEntries>& enabled) {
    if (CurItem == kFirstMovableSlot) Disable(enabled, {kMoveUpEntry, kMoveTopEntry});
    if (CurItem == IconQuantity) Disable(enabled, {kMoveDownEntry, kMoveBottomEntry});
    if (CurItem <= IconQuantity) return;
    // A member: its place in the list of the group it was chosen from.
    const bool groupKnown = CurGroup >= 0 && CurGroup < static_cast<int>(GroupLists.size());
    const GroupList* list = groupKnown ? &GroupLists[CurGroup] : nullptr;
    const bool listReadable = list && list->Count >= 1 && list->Count < static_cast<int>(list->Members.size());
    if (!listReadable || list->Count == 1) {
        Disable(enabled, {kMoveUpEntry, kMoveDownEntry, kMoveTopEntry, kMoveBottomEntry});
    } else if (CurItem == list->Members[1]) {
        Disable(enabled, {kMoveUpEntry, kMoveTopEntry});
    } else if (CurItem == list->Members[list->Count]) {
        Disable(enabled, {kMoveDownEntry, kMoveBottomEntry});
    }
}

// The group menu closes and the ring leaves active mode before a dialog or a question shows.
void CloseMenuAndSendDockBack() {
    if (MenuShown && SubMenuForm) SubMenuForm->EscCancel(false);
    if (ActiveMode && MainForm) MainForm->EscCancel();
}

bool DeleteCurrentItem() {
    CloseMenuAndSendDockBack();
    const std::int32_t kind = Items[CurItem].Kind;
    if (kind == kKindShortcut || kind == kKindGroupMember) {
        int answer = platform::ShowMessageBox("Are you sure to delete the selected shortcut?", "Delete Shortcut",
                                              platform::kMbYesNo | platform::kMbIconQuestion | platform::kMbDefButton2);
        if (answer != platform::kIdYes) return false;
    }
    // A group asks its own question; declined, nothing changes and the same file is written.
    RemoveItem(CurItem, false);
    IniIconParam();
    if (MainForm) MainForm->DockNormal(false);
    SaveAndReport(SaveItems, ShellHooks.ReportItemsSave);
    return true;
}

}  // namespace

std::array<bool, kItemMenuEntries> ItemMenuEnabled() {
    std::array<bool, kItemMenuEntries> enabled{};
    enabled[kPropertiesEntry] = true;
    // A selection that names no record offers nothing to act on.
    if (CurItem < 0 || CurItem >= static_cast<int>(Items.size())) return enabled;
    for (int entry = kAddShortcutEntry; entry <= kMoveBottomEntry; ++entry) enabled[entry] = true;
    DisableByKind(enabled);
    DisableByPlace(enabled);
    enabled[2] = false;
    enabled[kPropertiesEntry] = true;
    return enabled;
}

std::vector<platform::MenuEntry> ItemMenuEntries() {
    static const char* const kTexts[kItemMenuEntries] = {
        "&Add Shortcut", "&Delete", "-", "Move &Up", "Move &Down", "Move &Top", "Move &Bottom", "-", "&Properties"};
    const std::array<bool, kItemMenuEntries> enabled = ItemMenuEnabled();
    std::vector<platform::MenuEntry> entries;
    for (int index = 0; index < kItemMenuEntries; ++index) {
        const bool separator = index == 2 || index == 7;
        entries.push_back({.text = separator ? "" : kTexts[index],
                           .id = static_cast<std::uint32_t>(index + 1),
                           .enabled = separator || enabled[index],
                           .separator = separator});
    }
    return entries;
}

void ShowItemMenu(platform::WindowHandle owner) {
    if (!IsValidItem(CurItem)) return;
    std::uint32_t chosen = platform::TrackPopup({.owner = owner, .entries = ItemMenuEntries()});
    // A menu closed without a choice (Esc, a click elsewhere) does nothing, not even send the
    // ring back: the user is still at it.
    if (chosen != 0) SetPopup_Click(static_cast<int>(chosen) - 1);
}

bool SetPopup_Click(int index) {
    if (!IsValidItem(CurItem)) return true;
    switch (index) {
        case kAddShortcutEntry:
            // FIXME: AddMode = -1 and the properties dialog (modal, owned by the ring) open here
            // once that dialog exists.
            CloseMenuAndSendDockBack();
            break;
        case kDeleteEntry:
            if (!DeleteCurrentItem()) return false;
            break;
        case kMoveUpEntry:
        case kMoveDownEntry:
        case kMoveTopEntry:
        case kMoveBottomEntry:
            ChangePosition(index);
            break;
        case kPropertiesEntry:
            CloseMenuAndSendDockBack();
            // FIXME: the properties dialog for CurItem (modal, owned by the ring) opens here once it exists.
            break;
        default: break;
    }
    const platform::WindowHandle ring = dock::Window();
    if (ring != 0 && platform::ForegroundWindow() == ring) dock::EscCancel();
    return true;
}

}  // namespace vyr
