// Where the group menu stands, which rectangle a point is in, how its rows page and scroll, and the
// characters that choose its members. Plain functions over the screen and slot values, so that every
// rule can be checked without a window. Coordinates are pixels from the top-left corner of the work
// area.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace vyr {

constexpr int kMenuWidth = 268;
constexpr int kMenuRowHeight = 38;
constexpr int kMenuStripHeight = 25;
constexpr int kMenuRowWidth = 248;
// Rectangles 0..19: the page-up strip, at most 18 rows, the page-down strip.
constexpr int kMenuRectCount = 20;
constexpr int kMenuRowsLimit = kMenuRectCount - 2;

struct MenuRect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};
using MenuRectTable = std::array<MenuRect, kMenuRectCount>;

// How many item rows the menu shows at once: MaxMenuRows, but never none (a very short work area
// would otherwise page every group with no rows) and never more than the rectangle table holds.
int MenuRowsShown();
// More members than rows: the menu shows page strips and scrolls.
bool MenuPages(int count);
int MenuHeight(int count);

// The menu's left x (isWidth) or top y for `count` members opened from slot `slot` (0 the centre).
// Beside the icon, on the side away from the ring's centre, centred on it vertically, kept inside
// the screen area.
std::int32_t GetMenuLoc(bool isWidth, int count, int slot);

MenuRectTable BuildMenuRects(int left, int top, int count);
// The first rectangle holding the point, else -1. The left edge column belongs to a rectangle and
// the right one does not; top and bottom rows both do, so a row's bottom line (the next row's top)
// goes to the upper row.
int MenuHitTest(const MenuRectTable& rects, int count, int x, int y);
// Inside the menu's whole picture, frame included.
bool InsideMenu(int left, int top, int count, int x, int y);

// The character typed to choose position p (1-based): "0".."9", then "A".."Z"; none from 37 on.
std::string MenuAccelerator(int position);
// The position a key chooses (1..36), or 0 for any other key.
int MenuPositionOfKey(int keyCode);

// Which part of a paged list the rows show.
struct MenuScroll {
    std::int32_t ScrollOffset = 0;  // members above the first visible row
    bool CanPageUp = false;
    bool CanPageDown = false;
};
// The state right after opening.
MenuScroll OpeningScroll(int count);
// One member towards the front (up) or the end; nothing moves when the list fits.
void ScrollOneStep(MenuScroll& scroll, bool up, int count);
// One page towards the front (up) or the end; nothing moves when the list fits.
void ScrollOnePage(MenuScroll& scroll, bool up, int count);
// After the member count changed: the rows stay filled and the flags say what is hidden.
void ScrollAfterResize(MenuScroll& scroll, int count);

// The keyboard highlight after one arrow key: the row to highlight and whether the list scrolls one
// step under it (at the first or last visible row).
struct ArrowMove {
    int focusRow = -1;
    bool scroll = false;
};
ArrowMove MoveHighlight(int focusRow, bool up, const MenuScroll& scroll, int count);

}  // namespace vyr
