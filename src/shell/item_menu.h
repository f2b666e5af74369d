// The item context menu that a right click on a ring slot or a group-menu row opens: which of its
// entries apply to CurItem, and what each entry does.
#pragma once
#include <array>
#include <vector>

#include "platform/menus.h"
#include "platform/ui.h"

namespace vyr {

// The entries by index, as SetPopup_Click takes them.
enum ItemMenuIndex : int {
    kAddShortcutEntry = 0,
    kDeleteEntry = 1,
    kMoveUpEntry = 3,
    kMoveDownEntry = 4,
    kMoveTopEntry = 5,
    kMoveBottomEntry = 6,
    kPropertiesEntry = 8,
};
constexpr int kItemMenuEntries = 9;

// Whether each entry may be chosen for CurItem by its kind and its place (the first or last
// movable ring slot, the first or last member of CurGroup's list). Separators read false.
std::array<bool, kItemMenuEntries> ItemMenuEnabled();
// The entries with their texts; the id of entry i is i + 1.
std::vector<platform::MenuEntry> ItemMenuEntries();
// Pops the menu up from the owner window at the pointer and acts on the choice. Nothing opens
// when CurItem names no item.
void ShowItemMenu(platform::WindowHandle owner);
// Acts on CurItem as entry index says; false when a deletion was declined.
bool SetPopup_Click(int index);

}  // namespace vyr
