/*
 * Decides which entries of the item context menu are enabled for the current item and group, and
 * shows that menu. Every entry starts enabled. ByKind then switches entries off by the item's
 * kind, and ByPosition by its place in the ring or its group. The result becomes menu entries with
 * ids 1..kPopupEntries, and the chosen id is turned back into a zero-based entry index, or -1.
 */
#include "dock/item_popup.h"

#include "base/globals.h"
#include "store/item_store.h"

namespace vyr {

namespace {

void Disable(std::array<bool, kPopupEntries>& enabled, std::initializer_list<int> entries) {
    for (int entry : entries) enabled[entry] = false;
}

int GroupCount(int slot) {
    // A slot outside GroupLists counts as an empty group, so no capacity limit applies to it.
    if (slot < 0 || slot >= static_cast<int>(GroupLists.size())) return 0;
    return GroupLists[slot].Count;
}

void ByKind(std::array<bool, kPopupEntries>& enabled, int item) {
    switch (Items[item].Kind) {
        case kKindShortcut:
        case kKindGroupMember: return Disable(enabled, {kPopupAddShortcut});
        case kKindEmpty:
        case kKindBlankSlot: return Disable(enabled, {kPopupDelete});
        case kKindGroup:
            if (GroupCount(item) >= kGroupCapacity) Disable(enabled, {kPopupAddShortcut});
            return;
        case kKindAllPrograms:
            if (GroupCount(item) >= kAllProgramsCapacity) Disable(enabled, {kPopupAddShortcut});
            // The all-programs item never moves, whatever its count.
            return Disable(enabled, {kPopupMoveUp, kPopupMoveDown, kPopupMoveTop, kPopupMoveBottom});
        default:
            // Any kind above kKindAllPrograms keeps only Properties among the action entries.
            if (Items[item].Kind > kKindAllPrograms)
                Disable(enabled, {kPopupAddShortcut, kPopupDelete, kPopupMoveUp, kPopupMoveDown, kPopupMoveTop,
                                  kPopupMoveBottom});
            return;
    }
}

void ByPosition(std::array<bool, kPopupEntries>& enabled, int item, int group) {
    // The first movable ring slot cannot go up, and the slot at IconQuantity cannot go down.
    if (item == kFirstMovableSlot) Disable(enabled, {kPopupMoveUp, kPopupMoveTop});
    if (item == IconQuantity) Disable(enabled, {kPopupMoveDown, kPopupMoveBottom});
    // Only items above IconQuantity are checked against their group list. Members is read from
    // index 1, so with Count 3, Members[1] loses Up and Top and Members[3] loses Down and Bottom.
    if (item <= IconQuantity || group < 0 || group >= static_cast<int>(GroupLists.size())) return;
    const GroupList& list = GroupLists[group];
    if (list.Count < 1 || list.Count >= static_cast<int>(list.Members.size())) return;
    if (list.Count == 1)
        Disable(enabled, {kPopupMoveUp, kPopupMoveDown, kPopupMoveTop, kPopupMoveBottom});
    else if (list.Members[1] == item)
        Disable(enabled, {kPopupMoveUp, kPopupMoveTop});
    else if (list.Members[list.Count] == item)
        Disable(enabled, {kPopupMoveDown, kPopupMoveBottom});
}

}  // namespace

std::array<bool, kPopupEntries> ItemPopupEnabled(int curItem, int curGroup) {
    std::array<bool, kPopupEntries> enabled;
    enabled.fill(true);
    // An invalid item leaves Properties as the only enabled entry.
    if (!IsValidItem(curItem)) {
        enabled.fill(false);
        enabled[kPopupProperties] = true;
        return enabled;
    }
    ByKind(enabled, curItem);
    ByPosition(enabled, curItem, curGroup);
    return enabled;
}

std::vector<platform::MenuEntry> ItemPopupEntries(int curItem, int curGroup) {
    static const char* const kTexts[kPopupEntries] = {"&Add Shortcut", "&Delete", "", "Move &Up", "Move &Down",
                                                      "Move &Top", "Move &Bottom", "", "&Properties"};
    std::array<bool, kPopupEntries> enabled = ItemPopupEnabled(curItem, curGroup);
    std::vector<platform::MenuEntry> entries;
    for (int i = 0; i < kPopupEntries; ++i) {
        // An empty text marks a separator, which is always flagged enabled.
        bool separator = kTexts[i][0] == '\0';
        entries.push_back({.text = kTexts[i],
                           .id = static_cast<std::uint32_t>(i + 1),
                           .enabled = separator || enabled[i],
                           .separator = separator});
    }
    return entries;
}

int ShowItemPopup(platform::WindowHandle owner) {
    std::uint32_t chosen = platform::TrackPopup({.owner = owner, .entries = ItemPopupEntries(CurItem, CurGroup)});
    // Ids start at 1, so any id outside 1..kPopupEntries, 0 included, gives -1.
    return chosen >= 1 && chosen <= kPopupEntries ? static_cast<int>(chosen) - 1 : -1;
}

}  // namespace vyr
