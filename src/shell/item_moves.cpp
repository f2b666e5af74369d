/*
 * Rearranges and removes entries in the global Items, GroupLists and IconCache tables, where a
 * ring slot's index is also its record, list and cache column. ChangePosition chooses a ring-slot
 * move or a member move by whether CurItem equals CurGroup, then repaints and saves. A ring move
 * carries each slot's record, member list and pictures together: KeepSlot lifts one slot aside,
 * with its pictures held in keptColumn, MoveSlot shifts neighbours, and PutKept drops the kept
 * slot into place. RemoveItem deletes according to the item's kind, and RemoveMember closes the
 * gap in a group list.
 */
#include "shell/item_moves.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "base/globals.h"
#include "dialogs/store_messages.h"
#include "dock/geometry.h"
#include "groupmenu/frm_sub_menu.h"
#include "items/classify.h"
#include "items/image_cache.h"
#include "platform/ui.h"
#include "shell/catalogue.h"
#include "shell/shell_hooks.h"
#include "store/item_file.h"
#include "store/item_store.h"

namespace vyr {
namespace {

// Pictures kept aside between ExchangeCache(a, 0, 1) and ExchangeCache(b, 0, 2).
CacheColumn keptColumn;

bool HasCacheColumn(int column) { return column >= 0 && column < static_cast<int>(IconCache.size()); }

// The last movable slot is IconQuantity, capped at kLastSlot.
int LastRingSlot() { return std::min<int>(IconQuantity, kLastSlot); }

struct SlotContents {
    ItemData item;
    GroupList list;
};

// Element 0 of a member list holds its own slot, so it is rewritten to the slot the list lands in;
// ImageIndex is likewise repointed at the new cache column.
void PlaceContents(int slot, SlotContents contents) {
    if (!contents.list.Members.empty()) contents.list.Members[0] = slot;
    GroupLists[slot] = std::move(contents.list);
    Items[slot] = std::move(contents.item);
    Items[slot].ImageIndex = slot;
}

void MoveSlot(int from, int to) {
    PlaceContents(to, {Items[from], GroupLists[from]});
    ExchangeCache(to, from, 0);
}

// Only one slot can be kept aside at a time, because keptColumn holds a single column until
// PutKept takes it back.
SlotContents KeepSlot(int slot) {
    ExchangeCache(slot, 0, 1);
    return {Items[slot], GroupLists[slot]};
}

void PutKept(int slot, SlotContents kept) {
    PlaceContents(slot, std::move(kept));
    ExchangeCache(slot, 0, 2);
}

// Example of moving slot 6 to the top with 4 as the first movable slot: 6 is kept, 5 goes into 6,
// 4 goes into 5, and the kept contents go into 4.
void MoveRingSlot(int slot, int posType) {
    const int last = LastRingSlot();
    if (slot < kFirstMovableSlot || slot > last) return;
    switch (posType) {
        case kMoveUp:
        case kMoveDown: {
            // An up or down move swaps with the neighbour, and does nothing when the neighbour
            // lies outside the movable range.
            const int other = posType == kMoveUp ? slot - 1 : slot + 1;
            if (other < kFirstMovableSlot || other > last) return;
            SlotContents kept = KeepSlot(slot);
            MoveSlot(other, slot);
            return PutKept(other, std::move(kept));
        }
        case kMoveTop: {
            if (slot == kFirstMovableSlot) return;
            SlotContents kept = KeepSlot(slot);
            for (int j = slot; j > kFirstMovableSlot; --j) MoveSlot(j - 1, j);
            return PutKept(kFirstMovableSlot, std::move(kept));
        }
        case kMoveBottom: {
            if (slot == last) return;
            SlotContents kept = KeepSlot(slot);
            for (int j = slot; j < last; ++j) MoveSlot(j + 1, j);
            return PutKept(last, std::move(kept));
        }
        default: return;
    }
}

// Members are held at positions 1..count, since position 0 names the slot. A position that no
// longer holds CurItem moves nothing.
void MoveMember(int group, int position, int posType) {
    if (!IsSlot(group)) return;
    std::vector<std::int32_t>& list = GroupLists[group].Members;
    const int count = HeldMembers(GroupLists[group]);
    if (count < 1 || position < 1 || position > count || list[position] != CurItem) return;
    const auto at = list.begin();
    switch (posType) {
        case kMoveUp:
            if (position > 1) std::swap(list[position], list[position - 1]);
            break;
        case kMoveDown:
            if (position < count) std::swap(list[position], list[position + 1]);
            break;
        // For position 3, positions 1..3 go from m1 m2 m3 to m3 m1 m2.
        case kMoveTop: std::rotate(at + 1, at + position, at + position + 1); break;
        // For position 2 of 4, positions 2..4 go from m2 m3 m4 to m3 m4 m2.
        case kMoveBottom: std::rotate(at + position, at + position + 1, at + count + 1); break;
        default: return;
    }
}

bool DeletionConfirmed(const char* caption) {
    // kMbDefButton2 makes No the default button, so pressing Enter declines.
    return platform::ShowMessageBox("Are you sure to delete the selected group?", caption,
                                    platform::kMbYesNo | platform::kMbIconQuestion | platform::kMbDefButton2) == platform::kIdYes;
}

// Only pool records are members: a damaged list naming a ring slot or a built-in entry must not
// delete it.
void DeleteMembers(int slot) {
    GroupList& list = GroupLists[slot];
    const int count = HeldMembers(list);
    for (int position = 1; position <= count; ++position)
        if (list.Members[position] >= kFirstPoolItem) DeleteItem(list.Members[position]);
    // The count is zeroed even when some entries were skipped as non-pool records.
    list.Count = 0;
}

}  // namespace

void ChangePosition(int posType) {
    // A ring slot is repainted after its move; a member move only resizes the group menu, and only
    // while that menu is shown.
    if (CurItem == CurGroup) {
        MoveRingSlot(CurItem, posType);
        IniIconParam();
        dock::DockNormal();
    } else {
        MoveMember(CurGroup, CurPosition, posType);
        if (SubMenuForm && MenuShown) SubMenuForm->MenuResize();
    }
    ReportItemsSave(SaveItems());
}

void ExchangeCache(int exNo1, int exNo2, int isExchange) {
    if (!HasCacheColumn(exNo1)) return;
    switch (isExchange) {
        case 0:
            // A column is never moved onto itself, since that would empty it.
            if (HasCacheColumn(exNo2) && exNo1 != exNo2) IconCache[exNo1] = std::move(IconCache[exNo2]);
            break;
        case 1: keptColumn = std::move(IconCache[exNo1]); break;
        case 2: IconCache[exNo1] = std::move(keptColumn); break;
        default: break;
    }
}

std::int16_t RemoveItem(int item, bool noAsk) {
    // An invalid item, or a kind with nothing to delete, returns 1, because no question was
    // declined.
    if (!IsValidItem(item)) return 1;
    switch (Items[item].Kind) {
        case kKindShortcut:
            if (!IsSlot(item)) return 1;
            DeleteItem(item);
            MakeBlankSlot(item);
            return 1;
        case kKindGroup:
            if (!IsSlot(item)) return 1;
            if (!noAsk && !DeletionConfirmed("Delete Shortcut Group")) return 0;
            DeleteMembers(item);
            DeleteItem(item);
            MakeBlankSlot(item);
            return 1;
        case kKindGroupMember: RemoveMember(item); return 1;
        case kKindAllPrograms:
            if (!IsSlot(item)) return 1;
            if (!noAsk && !DeletionConfirmed("Delete All Programs Group")) return 0;
            DeleteMembers(item);
            // The All Programs group keeps its slot and record; only its link is cleared and its
            // name refreshed.
            Items[item].Link.Set("");
            RefreshGroupName(item);
            return 1;
        default: return 1;
    }
}

// The search starts at kAllProgramsSlot and stops at the first list that holds the item. For
// example, removing position 2 from four members copies 3 into 2 and 4 into 3, and Count becomes
// 3.
void RemoveMember(int item) {
    for (int slot = kAllProgramsSlot; IsSlot(slot); ++slot) {
        GroupList& list = GroupLists[slot];
        const int count = HeldMembers(list);
        for (int position = 1; position <= count; ++position) {
            if (list.Members[position] != item) continue;
            DeleteItem(item);
            std::copy(list.Members.begin() + position + 1, list.Members.begin() + count + 1,
                      list.Members.begin() + position);
            list.Count = count - 1;
            RefreshGroupName(slot);
            return;
        }
    }
}

}  // namespace vyr
