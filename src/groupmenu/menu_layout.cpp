/*
 * Computes the group menu's geometry and scrolling from the member count, the ring's slot
 * positions and the menu row setting, keeping no state of its own. A layout pages once the group
 * has more members than MenuRowsShown; then rectangle 0 is the up strip, 1..rows the member rows
 * and rows+1 the down strip, otherwise 1..count are rows. The scroll functions update a MenuScroll
 * in place, keeping ScrollOffset between 0 and count minus rows and the page flags in step with
 * it.
 */
#include "groupmenu/menu_layout.h"

#include <algorithm>

#include "base/globals.h"
#include "base/rounding.h"
#include "dock/geometry.h"
#include "store/item_store.h"

namespace vyr {

namespace {

// The strips and separators of the paged layout take 80 pixels, the caps of the plain one 20.
constexpr int kPagedFrame = 80;
constexpr int kPlainFrame = 20;
// The menu opened from the centre stands this far right of the ring's centre.
constexpr int kCentreMenuOffset = 72;

// Pulls the span back so it ends at limit, never below 0: start 1000, length 300, limit 1200 gives
// 900.
std::int32_t KeepInside(std::int32_t start, int length, int limit) {
    if (start + length > limit) start = limit - length;
    return std::max<std::int32_t>(start, 0);
}

std::int32_t MenuX(int slot) {
    if (slot == 0) return KeepInside(CentreX + kCentreMenuOffset, kMenuWidth, ScreenWidthPx);
    const SlotRect& geometry = SlotGeometry[static_cast<std::size_t>(slot)];
    // Distance of the slot icon's centre from the ring centre: icon size 48, IconX 100 and CentreX
    // 125 give -1, which still opens right.
    double fromCentre = NormalIconSize / 2.0 + geometry.IconX - CentreX;
    // Slots on the vertical through the centre, or a pixel left of it, still open to the right.
    if (fromCentre > -2) return KeepInside(geometry.IconX + NormalIconSize, kMenuWidth, ScreenWidthPx);
    return std::max<std::int32_t>(geometry.IconX - kMenuWidth, 0);
}

std::int32_t MenuY(int slot, int height) {
    // The centre menu is centred on CentreY without clamping; a slot menu is centred on its icon,
    // then kept on screen.
    if (slot == 0) return RoundToInt(CentreY - height / 2.0);
    const SlotRect& geometry = SlotGeometry[static_cast<std::size_t>(slot)];
    std::int32_t y = RoundToInt(NormalIconSize / 2.0 + geometry.IconY - height / 2.0);
    if (y < 0) return 0;
    if (y + height > ScreenHeightPx) return ScreenHeightPx - height;
    return y;
}

}  // namespace

// A setting of 0 or one above the limit still gives between 1 and kMenuRowsLimit rows.
int MenuRowsShown() { return std::clamp<int>(MaxMenuRows, 1, kMenuRowsLimit); }

bool MenuPages(int count) { return count > MenuRowsShown(); }

int MenuHeight(int count) {
    if (MenuPages(count)) return MenuRowsShown() * kMenuRowHeight + kPagedFrame;
    return std::max(count, 0) * kMenuRowHeight + kPlainFrame;
}

std::int32_t GetMenuLoc(bool isWidth, int count, int slot) {
    // An out-of-range slot falls back to the centre placement.
    if (slot < 0 || slot > kLastSlot) slot = 0;
    return isWidth ? MenuX(slot) : MenuY(slot, MenuHeight(count));
}

MenuRectTable BuildMenuRects(int left, int top, int count) {
    MenuRectTable rects{};
    auto place = [&](int k, int rowTop, int height) {
        rects[static_cast<std::size_t>(k)] = {left + 10, rowTop, left + 10 + kMenuRowWidth, rowTop + height};
    };
    if (MenuPages(count)) {
        int rows = MenuRowsShown();
        place(0, top + 10, kMenuStripHeight);
        for (int i = 1; i <= rows; ++i) place(i, top + 40 + (i - 1) * kMenuRowHeight, kMenuRowHeight);
        place(rows + 1, top + 45 + rows * kMenuRowHeight, kMenuStripHeight);
    } else {
        for (int i = 1; i <= count; ++i) place(i, top + 10 + (i - 1) * kMenuRowHeight, kMenuRowHeight);
    }
    return rects;
}

int MenuHitTest(const MenuRectTable& rects, int count, int x, int y) {
    bool pages = MenuPages(count);
    int first = pages ? 0 : 1;
    int last = pages ? MenuRowsShown() + 1 : std::min(count, kMenuRowsLimit);
    for (int k = first; k <= last; ++k) {
        const MenuRect& r = rects[static_cast<std::size_t>(k)];
        // Right edge exclusive, bottom inclusive; a point on the line between two rows goes to the
        // upper one, tested first.
        if (r.left <= x && x < r.right && r.top <= y && y <= r.bottom) return k;
    }
    return -1;
}

bool InsideMenu(int left, int top, int count, int x, int y) {
    // Covers the whole picture, caps and strips included, as MenuHeight measures it.
    return left <= x && x < left + kMenuWidth && top <= y && y < top + MenuHeight(count);
}

std::string MenuAccelerator(int position) {
    // Position 1 gives '0', 10 gives '9', 11 gives 'A' and 36 gives 'Z'.
    if (position >= 1 && position <= 10) return std::string(1, static_cast<char>('0' + position - 1));
    if (position >= 11 && position <= 36) return std::string(1, static_cast<char>('A' + position - 11));
    return {};
}

int MenuPositionOfKey(int keyCode) {
    // The inverse on character codes: '0' (48) gives 1 and 'A' (65) gives 11.
    if (keyCode >= '0' && keyCode <= '9') return keyCode - 47;
    if (keyCode >= 'A' && keyCode <= 'Z') return keyCode - 54;
    return 0;
}

MenuScroll OpeningScroll(int count) { return {0, false, MenuPages(count)}; }

void ScrollOneStep(MenuScroll& scroll, bool up, int count) {
    if (!MenuPages(count)) {
        scroll = {};
        return;
    }
    int rows = MenuRowsShown();
    if (up) {
        scroll.CanPageUp = scroll.ScrollOffset - 1 > 0;
        scroll.ScrollOffset = std::max(scroll.ScrollOffset - 1, 0);
        scroll.CanPageDown = true;
        return;
    }
    scroll.CanPageUp = true;
    scroll.CanPageDown = scroll.ScrollOffset + 1 + rows < count;
    // count 12, rows 8, offset 3: 3+1+8 is not below 12, so the offset becomes 4, the last full
    // page, and down paging ends.
    scroll.ScrollOffset = scroll.CanPageDown ? scroll.ScrollOffset + 1 : count - rows;
}

void ScrollOnePage(MenuScroll& scroll, bool up, int count) {
    if (!MenuPages(count)) {
        scroll = {};
        return;
    }
    int rows = MenuRowsShown();
    if (up) {
        scroll.CanPageUp = scroll.ScrollOffset - rows >= 1;
        scroll.ScrollOffset = scroll.CanPageUp ? scroll.ScrollOffset - rows : 0;
        scroll.CanPageDown = true;
        return;
    }
    scroll.CanPageUp = true;
    // count 20, rows 8: offset 0 moves to 8 since 16 < 20; from 8, 24 is not below 20, so it lands
    // on 12.
    scroll.CanPageDown = scroll.ScrollOffset + 2 * rows < count;
    scroll.ScrollOffset = scroll.CanPageDown ? scroll.ScrollOffset + rows : count - rows;
}

void ScrollAfterResize(MenuScroll& scroll, int count) {
    if (!MenuPages(count)) {
        scroll = {};
        return;
    }
    int rows = MenuRowsShown();
    // Keeps the last page full after members went away: offset 12, rows 8, count 15 becomes 7.
    if (scroll.ScrollOffset + rows > count) scroll.ScrollOffset = count - rows;
    scroll.ScrollOffset = std::max(scroll.ScrollOffset, 0);
    scroll.CanPageUp = scroll.ScrollOffset > 0;
    scroll.CanPageDown = scroll.ScrollOffset + rows < count;
}

ArrowMove MoveHighlight(int focusRow, bool up, const MenuScroll& scroll, int count) {
    // Values below 1, such as -1 or the up strip 0, start at the first row going down or the last
    // shown row going up.
    int visible = std::min(MenuRowsShown(), count);
    bool offRows = focusRow < 1 || focusRow > count;
    if (!up) {
        int next = offRows ? 1 : focusRow + 1;
        if (next <= visible) return {next, false};
        // Rows 8, count 12, offset 0, row 8: the highlight stays on row 8 and 9 <= 12 asks for a
        // scroll.
        return {visible, scroll.ScrollOffset + next <= count};
    }
    int next = offRows ? visible : focusRow - 1;
    if (next >= 1) return {next, false};
    // Past the top the highlight stays on row 1 and scrolls only when the offset is at least 1.
    return {1, scroll.ScrollOffset + next >= 1};
}

}  // namespace vyr
