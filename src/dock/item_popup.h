// The context menu of one item, shown by the ring and by the group menu: which of its entries
// apply to the item chosen by CurItem (and, for a group member, CurGroup).
#pragma once
#include <array>
#include <vector>
#include <cstdint>

#include "platform/menus.h"
#include "platform/ui.h"

namespace vyr {

// The entries by position; 2 and 7 are separators.
enum ItemPopupEntry : int {
    kPopupAddShortcut = 0,
    kPopupDelete = 1,
    kPopupMoveUp = 3,
    kPopupMoveDown = 4,
    kPopupMoveTop = 5,
    kPopupMoveBottom = 6,
    kPopupProperties = 8,
};
constexpr int kPopupEntries = 9;

// Which entries are enabled for CurItem: by its kind, then by its place among the ring slots or
// in its group. Properties always is.
std::array<bool, kPopupEntries> ItemPopupEnabled(int curItem, int curGroup);
// The entries as the menu shows them; each entry's id is its position + 1.
std::vector<platform::MenuEntry> ItemPopupEntries(int curItem, int curGroup);
// Pops the menu up for CurItem at the pointer, owned by `owner`: the chosen entry's position, or
// -1 when the menu closed without a choice.
int ShowItemPopup(platform::WindowHandle owner);

}  // namespace vyr
