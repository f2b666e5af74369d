/*
 * Checks the group menu's layout arithmetic against values worked out by hand: where GetMenuLoc
 * puts the menu beside a slot or the centre, which rectangle MenuHitTest finds for a point, when
 * paging starts, how many rows are shown, the accelerator characters and keys, and how scrolling
 * and arrow keys move the offset and the highlight. Every function reads the screen size, centre,
 * icon size, row limit and slot geometry from globals. The fixture resets most of them before each
 * test, and cases overwrite the ones they vary. The numbers rest on 38-pixel rows, 25-pixel page
 * strips, 5-pixel separators and a menu 268 pixels wide.
 */
#include "groupmenu/menu_layout.h"

#include <gtest/gtest.h>

#include "base/globals.h"
#include "dock/geometry.h"

namespace {

using namespace vyr;

// A 1024 x 768 work area with ten menu rows, set by hand so that every expected value below can be
// worked out on paper.
class MenuLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScreenWidthPx = 1024;
        ScreenHeightPx = 768;
        CentreX = 512;
        CentreY = 384;
        NormalIconSize = 48;
        MaxMenuRows = 10;
    }
};

TEST_F(MenuLayoutTest, PositionBesideTheSlotStaysOnTheScreen) {
    struct Case {
        const char* what;
        // Inputs are the screen width, centre, icon size, slot, the slot's icon corner and the
        // member count; x and y are the expected menu corner.
        int width, centreX, centreY, iconSize, slot, iconX, iconY, count;
        int x, y;
    } const cases[] = {
        {"right of the icon, centred on it", 1024, 512, 384, 48, 1, 600, 360, 3, 648, 317},
        {"right, past the right edge", 1024, 512, 384, 48, 1, 900, 360, 3, 756, 317},
        {"icon centre 2 px left of the centre: left", 1024, 512, 384, 48, 5, 486, 100, 3, 218, 57},
        {"icon centre 1 px left of the centre: right", 1024, 512, 384, 48, 5, 487, 100, 3, 535, 57},
        {"left, past the left edge", 1024, 512, 384, 48, 9, 100, 360, 3, 0, 317},
        {"past the bottom: bottom at the edge", 1024, 512, 384, 48, 7, 600, 700, 3, 648, 634},
        {"past the top: starts at 0", 1024, 512, 384, 48, 7, 600, 10, 3, 648, 0},
        {"paged: ten rows and the strips", 1024, 512, 384, 48, 1, 600, 360, 11, 648, 154},
        {"odd icon size: halves go to even", 1024, 512, 384, 49, 1, 600, 360, 3, 649, 318},
        {"odd icon size, the other tie", 1024, 512, 384, 49, 1, 600, 361, 3, 649, 318},
        {"centre", 1024, 512, 384, 48, 0, 0, 0, 3, 584, 317},
        {"centre on a narrow screen", 600, 300, 384, 48, 0, 0, 0, 3, 332, 317},
        {"centre is not clamped vertically", 1024, 512, 100, 48, 0, 0, 0, 11, 584, -130},
    };
    // Case one: 3 rows make the menu 3 × 38 + 20 = 134 high, the icon's centre y is 360 + 24 =
    // 384, so y = 384 − 67 = 317, and x = 600 + 48 = 648 lies just right of the icon; past the
    // right edge x becomes 1024 − 268 = 756.
    for (const Case& c : cases) {
        ScreenWidthPx = c.width;
        CentreX = c.centreX;
        CentreY = c.centreY;
        NormalIconSize = c.iconSize;
        SlotGeometry[static_cast<std::size_t>(c.slot)].IconX = c.iconX;
        SlotGeometry[static_cast<std::size_t>(c.slot)].IconY = c.iconY;
        // With icon size 49 the icon centre is 384.5 or 385.5, so y is 317.5 or 318.5, and both
        // round to the even 318.
        EXPECT_EQ(GetMenuLoc(true, c.count, c.slot), c.x) << c.what;
        // Slot 0 puts the menu 72 right of CentreX, which the narrow screen clamps to 600 − 268 =
        // 332, while y is left at 100 − 230 = −130.
        EXPECT_EQ(GetMenuLoc(false, c.count, c.slot), c.y) << c.what;
    }
}

TEST_F(MenuLayoutTest, SharedRowEdgesBelongToTheUpperRow) {
    struct Case {
        int x, y, rect;
    };
    // Plain layout of three rows at (100, 200): rows from y 210 every 38 pixels, x 110..357.
    MenuRectTable plain = BuildMenuRects(100, 200, 3);
    // Rows are 38 apart, so row 1 spans 210..248 and row 2 starts at 249: the shared edge 248
    // belongs to the upper row. The x range 110..357 is 248 pixels wide.
    const Case plainCases[] = {{110, 210, 1}, {109, 210, -1}, {357, 230, 1}, {358, 230, -1}, {200, 209, -1},
                               {200, 248, 1}, {200, 249, 2},  {200, 286, 2}, {200, 287, 3},  {200, 324, 3},
                               {200, 325, -1}};
    for (const Case& c : plainCases) EXPECT_EQ(MenuHitTest(plain, 3, c.x, c.y), c.rect) << c.x << "," << c.y;

    // Paged layout at (0, 0): strip 10..35, separator, rows 40..420, separator, strip 425..450.
    MenuRectTable paged = BuildMenuRects(0, 0, 11);
    // Index 0 is the page-up strip and 11 the page-down strip; ten rows of 38 fill 40..420
    // exactly, and a point in a separator hits nothing.
    const Case pagedCases[] = {{10, 9, -1},  {10, 10, 0},   {10, 35, 0},   {10, 36, -1}, {10, 40, 1},
                               {10, 78, 1},  {10, 79, 2},   {10, 420, 10}, {10, 421, -1}, {10, 425, 11},
                               {10, 450, 11}, {10, 451, -1}};
    for (const Case& c : pagedCases) EXPECT_EQ(MenuHitTest(paged, 11, c.x, c.y), c.rect) << c.y;
}

TEST_F(MenuLayoutTest, PagingStartsOneMemberAfterTheRowsAreFull) {
    // Unpaged height is rows × 38 + 20; paging adds 60, the two 25-pixel strips and two 5-pixel
    // separators seen in the hit test.
    EXPECT_FALSE(MenuPages(10));
    EXPECT_EQ(MenuHeight(10), 10 * 38 + 20);
    EXPECT_EQ(OpeningScroll(10).CanPageDown, false);
    EXPECT_TRUE(MenuPages(11));
    EXPECT_EQ(MenuHeight(11), 10 * 38 + 80);
    MenuScroll opened = OpeningScroll(11);
    EXPECT_EQ(opened.ScrollOffset, 0);
    EXPECT_FALSE(opened.CanPageUp);
    EXPECT_TRUE(opened.CanPageDown);
}

TEST_F(MenuLayoutTest, AtLeastOneRowOnAShortScreen) {
    // MenuRowsShown clamps the configured row count into 1..18.
    const std::pair<int, int> cases[] = {{-3, 1}, {0, 1}, {1, 1}, {18, 18}, {25, 18}};
    for (auto [configured, shown] : cases) {
        MaxMenuRows = configured;
        EXPECT_EQ(MenuRowsShown(), shown) << configured;
    }
    // With one row shown, two members already page, and in the paged layout at (0, 0) that single
    // row starts at y 40.
    MaxMenuRows = 0;
    EXPECT_FALSE(MenuPages(1));
    EXPECT_TRUE(MenuPages(2));
    EXPECT_EQ(MenuHitTest(BuildMenuRects(0, 0, 2), 2, 10, 40), 1);
}

TEST_F(MenuLayoutTest, AcceleratorsAndTheirKeys) {
    // Positions 1..10 map to the digits and 11..36 to capital letters; 0 and 37 get no character.
    const std::pair<int, const char*> characters[] = {{0, ""}, {1, "0"}, {10, "9"}, {11, "A"}, {36, "Z"}, {37, ""}};
    for (auto [position, text] : characters) EXPECT_EQ(MenuAccelerator(position), text) << position;
    // The inverse accepts only '0'..'9' and 'A'..'Z': lower case, the codes just outside those
    // ranges and Enter give position 0.
    const std::pair<int, int> keys[] = {{'0', 1}, {'9', 10}, {'A', 11}, {'Z', 36}, {'a', 0}, {47, 0}, {91, 0}, {13, 0}};
    for (auto [key, position] : keys) EXPECT_EQ(MenuPositionOfKey(key), position) << key;
}

TEST_F(MenuLayoutTest, ScrollingStepsAndPagesStopAtTheEnds) {
    struct Case {
        const char* what;
        MenuScroll before;
        bool page, up;
        int count;
        MenuScroll after;
    } const cases[] = {
        {"step down from the top", {0, false, true}, false, false, 25, {1, true, true}},
        {"step down onto the last row", {14, true, true}, false, false, 25, {15, true, false}},
        {"step down at the end", {15, true, false}, false, false, 25, {15, true, false}},
        {"step up to the top", {1, true, true}, false, true, 25, {0, false, true}},
        {"step up", {2, true, true}, false, true, 25, {1, true, true}},
        {"page down", {0, false, true}, true, false, 25, {10, true, true}},
        {"page down short of a page", {10, true, true}, true, false, 25, {15, true, false}},
        {"page up", {15, true, false}, true, true, 25, {5, true, true}},
        {"page up short of a page", {5, true, true}, true, true, 25, {0, false, true}},
        {"nothing scrolls when the list fits", {0, false, false}, true, false, 10, {0, false, false}},
        {"nor by a step", {0, false, false}, false, false, 10, {0, false, false}},
    };
    // With 25 members and 10 rows the furthest offset is 15. A step moves 1 and a page 10, both
    // clamped to 0..15, and the flags tell whether the offset is above 0 and below 15.
    for (const Case& c : cases) {
        MenuScroll scroll = c.before;
        if (c.page) ScrollOnePage(scroll, c.up, c.count);
        else ScrollOneStep(scroll, c.up, c.count);
        EXPECT_EQ(scroll.ScrollOffset, c.after.ScrollOffset) << c.what;
        EXPECT_EQ(scroll.CanPageUp, c.after.CanPageUp) << c.what;
        EXPECT_EQ(scroll.CanPageDown, c.after.CanPageDown) << c.what;
    }
}

TEST_F(MenuLayoutTest, AfterAMemberLeavesTheRowsStayFilled) {
    struct Case {
        int offset, count;
        MenuScroll after;
    } const cases[] = {
        {15, 24, {14, true, false}}, {15, 11, {1, true, false}}, {15, 10, {0, false, false}},
        {0, 20, {0, false, true}},   {5, 20, {5, true, true}},
    };
    // The offset is clamped to count − 10, so 24 members bring 15 down to 14 and 11 members bring
    // it to 1; at 10 nothing scrolls. Both flags are recomputed from the clamped offset.
    for (const Case& c : cases) {
        MenuScroll scroll{c.offset, true, true};
        ScrollAfterResize(scroll, c.count);
        EXPECT_EQ(scroll.ScrollOffset, c.after.ScrollOffset) << c.offset << "/" << c.count;
        EXPECT_EQ(scroll.CanPageUp, c.after.CanPageUp) << c.offset << "/" << c.count;
        EXPECT_EQ(scroll.CanPageDown, c.after.CanPageDown) << c.offset << "/" << c.count;
    }
}

TEST_F(MenuLayoutTest, ArrowKeysWalkTheRowsThenScrollUnderTheHighlight) {
    struct Case {
        const char* what;
        // Uses the hit-test numbering: −1 is none, 0 the page-up strip, 1..10 the rows, 11 the
        // page-down strip.
        int focus;
        bool up;
        int offset, count;
        int row;
        bool scroll;
    } const cases[] = {
        {"down from nothing", -1, false, 0, 25, 1, false},
        {"down within the rows", 4, false, 0, 25, 5, false},
        {"down at the last row", 10, false, 0, 25, 10, true},
        {"down at the last row, end of list", 10, false, 15, 25, 10, false},
        {"down from the page-down strip", 11, false, 0, 25, 10, true},
        {"up from nothing", -1, true, 0, 25, 10, false},
        {"up from the page-up strip", 0, true, 0, 25, 10, false},
        {"up at the first row, top of list", 1, true, 0, 25, 1, false},
        {"up at the first row, scrolled", 1, true, 3, 25, 1, true},
        {"short list: down at the last row", 3, false, 0, 3, 3, false},
        {"short list: up from nothing", -1, true, 0, 3, 3, false},
    };
    for (const Case& c : cases) {
        // The flags passed in are false, so the cases show the move depends on offset and count
        // alone: down at row 10 scrolls while the offset is below 15, and up at row 1 scrolls only
        // above offset 0.
        ArrowMove move = MoveHighlight(c.focus, c.up, MenuScroll{c.offset, false, false}, c.count);
        EXPECT_EQ(move.focusRow, c.row) << c.what;
        EXPECT_EQ(move.scroll, c.scroll) << c.what;
    }
}

}  // namespace
