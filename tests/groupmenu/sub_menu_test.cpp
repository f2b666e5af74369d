/*
 * Drives the group menu form FrmSubMenu on the simulated platform. The fixture gives it a small
 * screen, first-start data, solid grey skin pictures as program resources and a five-row limit,
 * then loads it. Each test builds a group straight into Items and GroupLists, opens it with
 * MenuFocus, and feeds mouse, wheel, key and clock input through sim. It then checks the texts the
 * form drew, its presented frames, its window state and globals such as MenuShown, MenuFocusRow,
 * MenuDragging and the Cur values. Rectangle indices follow the layout: 0 is the page-up strip,
 * 1..5 are the rows and 6 is the page-down strip.
 */
#include "groupmenu/frm_sub_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/globals.h"
#include "items/image_cache.h"
#include "items/pictures.h"
#include "platform/files.h"
#include "platform/sim/sim.h"
#include "sim_fixture.h"
#include "store/item_store.h"

namespace {

using namespace vyr;

struct SkinArt {
    const char* name;
    int width, height;
};
// Registered as program resources in SetUp, each as a solid grey PNG of its real size, so drawing
// and layout see the same dimensions.
const SkinArt kMenuSkins[] = {
    {"MENUSELECT", 248, 38},       {"MENUMOUSEDOWN", 248, 38}, {"MENUUPUNSELECT", 248, 25},
    {"MENUUPSELECT", 248, 25},     {"MENUDOWNUNSELECT", 248, 25}, {"MENUDOWNSELECT", 248, 25},
    {"MENUSPACE", 248, 5},         {"MENUBODY", 268, 38},      {"MENUTOP", 268, 12},
    {"MENUBOTTOM", 268, 12},       {"DELICON", 640, 128},
};

class SubMenuTest : public SimTest {
protected:
    // Two ordinary ring slots for the groups under test; kOtherSlot's members start 10 items after
    // kFirstMember, so the two groups never share items.
    static constexpr int kGroupSlot = 5;
    static constexpr int kOtherSlot = 9;
    // Far above the pool items that the default groups of a first start take.
    static constexpr int kFirstMember = 900;

    void SetUp() override {
        SimTest::SetUp();
        // A small screen keeps each presented frame cheap; five rows fit on it.
        sim::SetScreen(480, 300, 20);
        InitData({.firstTime = true});
        for (const SkinArt& skin : kMenuSkins)
            sim::SetProgramResource("CUSTOM", skin.name, pictures::SolidPng(skin.width, skin.height, 0xFFC0C0C0u));
        // Runs after the resources are registered, so the images come from the grey pictures
        // above.
        LoadAllImages();
        MaxMenuRows = 5;
        // Every test then reuses this one form, opening and closing it.
        ASSERT_TRUE(menu.Load());
    }
    // Undoes SetUp: the form first, then the images and drawing objects it used.
    void TearDown() override {
        menu.Unload();
        FreeAllImages();
        FreeDrawingObjects();
    }

    // Slot `slot` becomes a group of `count` members named "Member 1".., items from `firstItem` on.
    static void MakeGroup(int slot, int count, int firstItem = kFirstMember, std::int32_t kind = kKindGroupMember) {
        // Only the slot's Kind changes; members past count are left in place, and Count, written
        // last, tells how many belong.
        Items[static_cast<std::size_t>(slot)].Kind = kKindGroup;
        GroupList& group = GroupLists[static_cast<std::size_t>(slot)];
        for (int p = 1; p <= count; ++p) {
            // Members take consecutive items: member p is item firstItem + p − 1, so with the
            // defaults member 2 is item 901.
            int item = firstItem + p - 1;
            ItemData& data = Items[static_cast<std::size_t>(item)];
            // Each member item is cleared first, so nothing from a first start or an earlier case
            // remains in it.
            data = {};
            data.Kind = kind;
            data.Title.Set("Member " + std::to_string(p));
            data.ImageIndex = item;
            group.Members[static_cast<std::size_t>(p)] = item;
        }
        group.Count = count;
    }

    // The texts drawn in one column of the last frame: names at 48, accelerators at 237.
    std::vector<std::string> Column(int offset) const {
        std::vector<std::string> texts;
        // The x must equal the column exactly as a float; the result keeps the order DrawnTexts
        // gives.
        for (const MenuText& text : menu.DrawnTexts())
            if (text.x == static_cast<float>(menu.MenuLeft + offset)) texts.push_back(text.text);
        return texts;
    }
    std::vector<std::string> Names() const { return Column(48); }
    std::vector<std::string> Accelerators() const { return Column(237); }
    // Returns the first drawn text equal to wanted, or null; used for the PgUp and PgDn labels and
    // for member names.
    const MenuText* FindText(const std::string& wanted) const {
        for (const MenuText& text : menu.DrawnTexts())
            if (text.text == wanted) return &text;
        return nullptr;
    }

    // Screen point in the middle of rectangle k, or at its top-left corner shifted by (dx, dy).
    platform::Point Middle(int k) const {
        // MenuRects are relative to the work area, so WorkArea's corner is added to get a screen
        // point.
        const MenuRect& r = menu.MenuRects[static_cast<std::size_t>(k)];
        return {WorkArea.left + (r.left + r.right) / 2, WorkArea.top + (r.top + r.bottom) / 2};
    }
    // Moves first so hover tracking sees the pointer over the target, then presses and releases at
    // the same point.
    void Click(platform::Point at, int button = platform::kButtonLeft) {
        sim::MouseMove(at.x, at.y);
        sim::MouseDown(button, at.x, at.y);
        sim::MouseUp(button, at.x, at.y);
    }
    platform::WindowHandle Handle() { return platform::HandleOf(*menu.WindowOf()); }
    // Tests compare this count before and after an action to see whether the menu repainted.
    int Presents() { return sim::LastFrame(Handle()).presents; }

    FrmSubMenu menu;
};

// Gives the prefix joined with each number from first to last inclusive; ("Member ", 2, 4) gives
// Member 2, Member 3 and Member 4.
std::vector<std::string> Sequence(const char* prefix, int first, int last) {
    std::vector<std::string> texts;
    for (int i = first; i <= last; ++i) texts.push_back(prefix + std::to_string(i));
    return texts;
}

TEST_F(SubMenuTest, OpensBesideTheSlotWithEveryMemberAndItsCharacter) {
    MakeGroup(kGroupSlot, 3);
    menu.MenuFocus(true, kGroupSlot);

    ASSERT_TRUE(MenuShown);
    EXPECT_TRUE(platform::WindowVisible(*menu.WindowOf()));
    EXPECT_TRUE(platform::WindowTopmost(*menu.WindowOf()));
    EXPECT_EQ(platform::ForegroundWindow(), Handle());
    EXPECT_EQ(sim::LastFrame(Handle()).constantAlpha, 255);
    // The expected corner is whatever GetMenuLoc computes for 3 members at this slot.
    EXPECT_EQ(menu.MenuLeft, GetMenuLoc(true, 3, kGroupSlot));
    EXPECT_EQ(menu.MenuTop, GetMenuLoc(false, 3, kGroupSlot));
    EXPECT_EQ(Names(), Sequence("Member ", 1, 3));
    // Positions 1..3 carry the characters 0, 1 and 2.
    EXPECT_EQ(Accelerators(), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(FindText("PgUp"), nullptr);
    // The menu's pixels catch the pointer: a press on a row reaches its window.
    EXPECT_EQ(sim::MouseMove(Middle(2).x, Middle(2).y), Handle());
}

TEST_F(SubMenuTest, AnEmptyGroupOpensNothing) {
    MakeGroup(kGroupSlot, 0);
    menu.MenuFocus(true, kGroupSlot);
    EXPECT_FALSE(MenuShown);
    EXPECT_FALSE(platform::WindowVisible(*menu.WindowOf()));
    // Half a second later the menu is still closed, so no delayed step opens it.
    sim::AdvanceClock(500);
    EXPECT_FALSE(MenuShown);
}

TEST_F(SubMenuTest, NamesAreCutAtANulAndTrimmed) {
    MakeGroup(kGroupSlot, 2);
    // 14 characters with a NUL inside: the name shown is the part before the NUL, without its
    // leading spaces.
    Items[kFirstMember].Title.Set(std::string("  Shown\0hidden", 14));
    menu.MenuFocus(true, kGroupSlot);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Shown", "Member 2"}));
}

TEST_F(SubMenuTest, PagesOnlyWhenTheMembersExceedTheRows) {
    MakeGroup(kGroupSlot, 5);
    menu.MenuFocus(true, kGroupSlot);
    EXPECT_EQ(Names(), Sequence("Member ", 1, 5));
    EXPECT_EQ(FindText("PgUp"), nullptr);
    EXPECT_EQ(FindText("PgDn"), nullptr);
    // Closed before the group is rebuilt, so the next MenuFocus opens it afresh.
    menu.EscCancel(true);

    // Five members fill the five rows without strips; a sixth turns on paging, with PgUp grey at
    // offset 0 and PgDn live.
    MakeGroup(kGroupSlot, 6);
    menu.MenuFocus(true, kGroupSlot);
    EXPECT_EQ(Names(), Sequence("Member ", 1, 5));
    ASSERT_NE(FindText("PgUp"), nullptr);
    ASSERT_NE(FindText("PgDn"), nullptr);
    EXPECT_TRUE(FindText("PgUp")->grey);
    EXPECT_FALSE(FindText("PgDn")->grey);
}

TEST_F(SubMenuTest, EveryPageShowsTheAbsoluteCharacters) {
    // The All Programs slot may hold more than 36 members: from the 37th on there is no character.
    MakeGroup(kAllProgramsSlot, 40);
    menu.MenuFocus(true, kAllProgramsSlot);
    const std::vector<std::vector<std::string>> pages = {
        {"0", "1", "2", "3", "4"}, {"5", "6", "7", "8", "9"}, {"A", "B", "C", "D", "E"}, {"F", "G", "H", "I", "J"},
        {"K", "L", "M", "N", "O"}, {"P", "Q", "R", "S", "T"}, {"U", "V", "W", "X", "Y"}, {"Z"},
    };
    // A page moves five, the rows shown, through offsets 0, 5, .., 35, where 35 = 40 − 5 is the
    // last. The eighth page shows members 36..40, but only 36 has a character, Z. The press after
    // the last page leaves the offset at 35.
    for (std::size_t page = 0; page < pages.size(); ++page) {
        EXPECT_EQ(Accelerators(), pages[page]) << "page " << page;
        int first = static_cast<int>(page) * 5 + 1;
        EXPECT_EQ(Names(), Sequence("Member ", first, first + 4)) << "page " << page;
        sim::KeyDown(34);  // Page Down
    }
    EXPECT_EQ(menu.Scroll.ScrollOffset, 35);
    EXPECT_TRUE(FindText("PgDn")->grey);
    EXPECT_FALSE(FindText("PgUp")->grey);
}

TEST_F(SubMenuTest, AClickOnARowLaunchesItsMemberAndClosesTheMenu) {
    MakeGroup(kGroupSlot, 3);
    const std::string program = "C:\\Tools\\second.exe";
    sim::WriteFile(program, "MZ");
    // Only member 2, the row clicked, gets a link, and it names a file written to the simulated
    // disk.
    Items[kFirstMember + 1].Link.Set(program);
    menu.MenuFocus(true, kGroupSlot);
    Click(Middle(2));
    EXPECT_FALSE(MenuShown);
    ASSERT_EQ(sim::ShellExecutions().size(), 1u);
    EXPECT_EQ(sim::ShellExecutions()[0].file, program);
}

TEST_F(SubMenuTest, TheWheelTurnedAwayShowsLaterMembers) {
    MakeGroup(kGroupSlot, 8);
    menu.MenuFocus(true, kGroupSlot);
    platform::Point at = Middle(1);
    // A positive delta scrolls one member further down the list, and a negative one scrolls back.
    sim::Wheel(platform::kWheelDelta, at.x, at.y);
    EXPECT_EQ(Names(), Sequence("Member ", 2, 6));
    sim::Wheel(-platform::kWheelDelta, at.x, at.y);
    EXPECT_EQ(Names(), Sequence("Member ", 1, 5));
    // Clicking the page-down strip pages too.
    Click(Middle(6));
    // From offset 0 a page of five would reach 5, but 8 members allow at most 3, so members 4..8
    // show and the menu stays open.
    EXPECT_EQ(Names(), Sequence("Member ", 4, 8));
    EXPECT_TRUE(MenuShown);
}

TEST_F(SubMenuTest, AListThatFitsDoesNotMoveUnderWheelOrPages) {
    MakeGroup(kGroupSlot, 3);
    menu.MenuFocus(true, kGroupSlot);
    platform::Point at = Middle(1);
    sim::Wheel(platform::kWheelDelta, at.x, at.y);
    // Page Down (34) and Page Up (33) leave a three-member list at offset 0.
    sim::KeyDown(34);
    sim::KeyDown(33);
    EXPECT_EQ(Names(), Sequence("Member ", 1, 3));
    EXPECT_EQ(menu.Scroll.ScrollOffset, 0);
}

TEST_F(SubMenuTest, ArrowKeysWalkTheRowsAndScrollAtTheLast) {
    MakeGroup(kGroupSlot, 7);
    menu.MenuFocus(true, kGroupSlot);
    // Six presses of Down (40): the first highlights row 1 and four more reach row 5. The sixth,
    // at the last row with members below, scrolls the offset to 1 instead.
    for (int i = 0; i < 6; ++i) sim::KeyDown(40);
    EXPECT_EQ(MenuFocusRow, 5);
    EXPECT_EQ(menu.Scroll.ScrollOffset, 1);
    EXPECT_EQ(Names(), Sequence("Member ", 2, 6));
    // Up (38) moves the highlight without scrolling back.
    sim::KeyDown(38);
    EXPECT_EQ(MenuFocusRow, 4);
}

TEST_F(SubMenuTest, HoverRepaintsOncePerRowAndClearsWhenThePointerLeaves) {
    MakeGroup(kGroupSlot, 3);
    menu.MenuFocus(true, kGroupSlot);
    platform::Point at = Middle(2);
    sim::MouseMove(at.x, at.y);
    EXPECT_EQ(menu.HoverRow, 2);
    int presents = Presents();
    // A move within the same row repaints nothing.
    sim::MouseMove(at.x + 3, at.y + 2);
    EXPECT_EQ(Presents(), presents);

    // The work area's corner lies outside the menu. After 100 ms the hover and the keyboard
    // highlight are both cleared and a repaint follows, yet the menu stays open.
    sim::MouseMove(WorkArea.left + 1, WorkArea.top + 1);
    sim::AdvanceClock(100);
    EXPECT_EQ(menu.HoverRow, -1);
    EXPECT_EQ(MenuFocusRow, -1);
    EXPECT_GT(Presents(), presents);
    EXPECT_TRUE(MenuShown);
}

TEST_F(SubMenuTest, ClosesWhenAnotherProgramTakesTheForeground) {
    MakeGroup(kGroupSlot, 3);
    menu.MenuFocus(true, kGroupSlot);
    // Time passes first to show the menu does not close on its own while it holds the foreground.
    sim::AdvanceClock(100);
    EXPECT_TRUE(MenuShown);
    platform::WindowHandle other = sim::CreateForeignWindow({0, 0, 50, 50});
    sim::SetForegroundWindow(other);
    // Once another window is in front, the menu is closed and hidden within 100 ms.
    sim::AdvanceClock(100);
    EXPECT_FALSE(MenuShown);
    EXPECT_FALSE(platform::WindowVisible(*menu.WindowOf()));
    EXPECT_EQ(sim::WindowOrder().back(), Handle());
}

TEST_F(SubMenuTest, EscapeAndACharacterBeyondTheGroupClose) {
    MakeGroup(kGroupSlot, 8);
    menu.MenuFocus(true, kGroupSlot);
    // Escape (27) closes the menu.
    sim::KeyDown(27);
    EXPECT_FALSE(MenuShown);

    menu.MenuFocus(true, kGroupSlot);
    sim::KeyDown('A');  // position 11 of 8
    EXPECT_FALSE(MenuShown);
    EXPECT_FALSE(platform::WindowVisible(*menu.WindowOf()));
}

TEST_F(SubMenuTest, ADragStartsPastFivePixelsOnlyForMembersAndOnlyUnlocked) {
    struct Case {
        const char* what;
        int move;
        bool locked;
        std::int32_t kind;
        bool drags;
    } const cases[] = {
        {"five pixels", 5, false, kKindGroupMember, false},
        {"six pixels", 6, false, kKindGroupMember, true},
        {"locked", 20, true, kKindGroupMember, false},
        {"a built-in entry", 20, false, kKindCommand, false},
    };
    // Each case rebuilds the same group, sets the global lock, opens, presses on row 2 and moves
    // straight down by move pixels.
    for (const Case& c : cases) {
        MakeGroup(kGroupSlot, 3, kFirstMember, c.kind);
        DragLocked = c.locked;
        menu.MenuFocus(true, kGroupSlot);
        platform::Point at = Middle(2);
        sim::MouseMove(at.x, at.y);
        sim::MouseDown(platform::kButtonLeft, at.x, at.y);
        sim::MouseMove(at.x, at.y + c.move);
        // Five pixels are not enough and six start a drag; a lock, or an entry of another kind,
        // never drags.
        EXPECT_EQ(MenuDragging, c.drags) << c.what;
        // Released on the menu itself: whether dragged or not, nothing is removed.
        sim::MouseUp(platform::kButtonLeft, at.x, at.y);
        EXPECT_FALSE(MenuDragging) << c.what;
        // Closed between cases, so each starts from a freshly opened menu.
        menu.EscCancel(true);
    }
    // DragLocked is global, so it is reset for the tests that follow.
    DragLocked = false;
}

TEST_F(SubMenuTest, ADraggedMemberFollowsThePointerAndADropOnTheFrameChangesNothing) {
    MakeGroup(kGroupSlot, 3);
    // Member 2 gets a green 32-pixel picture in the icon cache, so the drag has a picture to draw.
    std::string file = IconCachePath + "member.png";
    ASSERT_TRUE(sim::WriteFile(file, pictures::SolidPng(32, 32, 0xFF00FF00u)));
    Items[kFirstMember + 1].IconFile.Set(file);
    BuildIconCache(kFirstMember + 1);
    menu.MenuFocus(true, kGroupSlot);

    platform::Point at = Middle(2);
    sim::MouseMove(at.x, at.y);
    sim::MouseDown(platform::kButtonLeft, at.x, at.y);
    // Beyond the menu, over the desktop: the captured pointer still reaches the menu.
    platform::Point away{WorkArea.left + 20, WorkArea.top + 20};
    // The point is shown to lie outside the menu, in work-area coordinates, so the handle returned
    // below comes from the capture and not from a hit.
    ASSERT_FALSE(InsideMenu(menu.MenuLeft, menu.MenuTop, 3, away.x - WorkArea.left, away.y - WorkArea.top));
    EXPECT_EQ(sim::MouseMove(away.x, away.y), Handle());
    ASSERT_TRUE(MenuDragging);
    sim::PresentedFrame frame = sim::LastFrame(Handle());
    // Captures frame by reference, so after frame is reassigned below it reads the newer frame.
    auto pixel = [&](int x, int y) { return frame.pixels[static_cast<std::size_t>(y * frame.width + x)]; };
    // Frame and work-area coordinates agree here: pixel (20, 20) under the pointer is the member's
    // green, while 17 pixels to its left the frame is empty.
    EXPECT_EQ(pixel(20, 20), 0xFF00FF00u);
    EXPECT_EQ(pixel(20 - 17, 20), 0u);

    // Released on the top cap, outside every row.
    int capX = WorkArea.left + menu.MenuLeft + 100, capY = WorkArea.top + menu.MenuTop + 3;
    sim::MouseMove(capX, capY);
    sim::MouseUp(platform::kButtonLeft, capX, capY);
    EXPECT_FALSE(MenuDragging);
    EXPECT_EQ(GroupLists[kGroupSlot].Count, 3);
    EXPECT_EQ(Items[kFirstMember + 1].Kind, kKindGroupMember);
    EXPECT_TRUE(MenuShown);
    EXPECT_EQ(Names(), Sequence("Member ", 1, 3));
    frame = sim::LastFrame(Handle());
    // The dragged picture is gone from the frame once released.
    EXPECT_EQ(pixel(20, 20), 0u);
}

TEST_F(SubMenuTest, AMemberDroppedBesideTheMenuIsRemovedWithItsAnimationAndSaved) {
    MakeGroup(kGroupSlot, 3);
    menu.MenuFocus(true, kGroupSlot);
    auto dragOut = [&](int row, platform::Point drop) {
        platform::Point at = Middle(row);
        sim::MouseMove(at.x, at.y);
        sim::MouseDown(platform::kButtonLeft, at.x, at.y);
        sim::MouseMove(drop.x, drop.y);
        sim::MouseUp(platform::kButtonLeft, drop.x, drop.y);
    };
    // One pixel left of the menu's picture.
    platform::Point beside{WorkArea.left + menu.MenuLeft - 1, WorkArea.top + menu.MenuTop + 50};
    // The menu file is removed first, so its presence afterwards proves the removal saved it.
    platform::RemoveFile(MenuFile);
    int presents = Presents();
    dragOut(2, beside);
    EXPECT_EQ(GroupLists[kGroupSlot].Count, 2);
    EXPECT_EQ(Items[kFirstMember + 1].Kind, kKindEmpty);
    // At least six presents during the removal, more than a single repaint.
    EXPECT_GE(Presents() - presents, 5 + 1);
    EXPECT_TRUE(platform::ReadWholeFile(MenuFile).has_value());
    EXPECT_TRUE(MenuShown);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Member 1", "Member 3"}));

    // Row 1 twice more removes Member 1 and then Member 3; the empty group closes and hides the
    // menu.
    dragOut(1, beside);
    dragOut(1, beside);
    EXPECT_EQ(GroupLists[kGroupSlot].Count, 0);
    EXPECT_FALSE(MenuShown);
    EXPECT_FALSE(platform::WindowVisible(*menu.WindowOf()));
}

// ---- faults of an earlier design ----

TEST_F(SubMenuTest, OpeningForgetsThePreviousHighlightAndEnterStaysInRange) {
    MakeGroup(kGroupSlot, 5);
    // The other group's items start at kFirstMember + 10, clear of the first group's five.
    MakeGroup(kOtherSlot, 2, kFirstMember + 10);
    menu.MenuFocus(true, kGroupSlot);
    for (int i = 0; i < 5; ++i) sim::KeyDown(40);
    ASSERT_EQ(MenuFocusRow, 5);
    menu.EscCancel(true);

    menu.MenuFocus(true, kOtherSlot);
    // Reopening, even for another group, starts with no highlight and no hover.
    EXPECT_EQ(MenuFocusRow, -1);
    EXPECT_EQ(menu.HoverRow, -1);
    // Enter with nothing highlighted keeps the menu open.
    sim::KeyDown(13);
    EXPECT_TRUE(MenuShown);
    // A highlight past the rows never reads past the row arrays.
    MenuFocusRow = 5;
    // Row 5 of a two-member group: Enter still leaves the menu open.
    sim::KeyDown(13);
    EXPECT_TRUE(MenuShown);
    // A click at position 99, beyond the group, closes the menu.
    menu.MenuClick(99);
    EXPECT_FALSE(MenuShown);
}

TEST_F(SubMenuTest, ARightClickOnAPageStripDoesNothing) {
    MakeGroup(kGroupSlot, 8);
    menu.MenuFocus(true, kGroupSlot);
    // Values that a right click on a member would overwrite, as the next test shows.
    CurItem = 77;
    CurGroup = 1;
    CurPosition = 66;
    // Rectangles 0 and 6 are the two page strips.
    Click(Middle(0), platform::kButtonRight);
    Click(Middle(6), platform::kButtonRight);
    EXPECT_EQ(CurItem, 77);
    EXPECT_EQ(CurGroup, 1);
    EXPECT_EQ(CurPosition, 66);
    EXPECT_TRUE(MenuShown);
}

TEST_F(SubMenuTest, ARightClickOnAMemberNamesItsGroupAndPlace) {
    MakeGroup(kGroupSlot, 8);
    menu.MenuFocus(true, kGroupSlot);
    sim::KeyDown(34);  // rows now show members 4..8
    CurGroup = 1;
    Click(Middle(2), platform::kButtonRight);
    // Row 2 at offset 3 is position 5, item kFirstMember + 4. The right click records that place
    // and the group's slot, and the menu stays as it was.
    EXPECT_EQ(CurPosition, 5);
    EXPECT_EQ(CurItem, kFirstMember + 4);
    EXPECT_EQ(CurGroup, kGroupSlot);
    EXPECT_TRUE(MenuShown);
    EXPECT_EQ(Names(), Sequence("Member ", 4, 8));
}

TEST_F(SubMenuTest, AShortScreenStillShowsOneRow) {
    // Zero configured rows still shows one row: two members already page, and Page Down steps a
    // single member.
    MaxMenuRows = 0;
    MakeGroup(kGroupSlot, 3);
    menu.MenuFocus(true, kGroupSlot);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Member 1"}));
    sim::KeyDown(34);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Member 2"}));
}

TEST_F(SubMenuTest, OpeningAnotherGroupClosesTheFirstCleanly) {
    MakeGroup(kGroupSlot, 8);
    MakeGroup(kOtherSlot, 2, kFirstMember + 10);
    menu.MenuFocus(true, kGroupSlot);
    platform::Point at = Middle(3);
    sim::MouseMove(at.x, at.y);
    sim::MouseDown(platform::kButtonLeft, at.x, at.y);
    // Thirty pixels each way pass the drag threshold.
    sim::MouseMove(at.x + 30, at.y + 30);
    ASSERT_TRUE(MenuDragging);
    // Paged while dragging, so reopening has both a drag and a scroll to undo.
    sim::KeyDown(34);

    // Opening another group ends the drag, disarms it, releases the capture and starts the new
    // slot at offset 0.
    menu.MenuFocus(true, kOtherSlot);
    EXPECT_FALSE(MenuDragging);
    EXPECT_FALSE(menu.DragArmed);
    EXPECT_EQ(platform::MouseCaptureWindow(), 0u);
    EXPECT_EQ(menu.Scroll.ScrollOffset, 0);
    EXPECT_EQ(menu.GroupSlot, kOtherSlot);
    EXPECT_EQ(Names(), Sequence("Member ", 1, 2));
    EXPECT_TRUE(MenuShown);

    // A click on an empty group still closes the open menu.
    MakeGroup(kGroupSlot, 0);
    menu.MenuFocus(true, kGroupSlot);
    EXPECT_FALSE(MenuShown);
    EXPECT_FALSE(platform::WindowVisible(*menu.WindowOf()));
}

TEST_F(SubMenuTest, InputQueuedForAClosedMenuIsIgnored) {
    MakeGroup(kGroupSlot, 3);
    menu.MenuFocus(true, kGroupSlot);
    platform::Point row = Middle(2);
    // Work-area coordinates, as the form's handlers are called with below.
    int x = row.x - WorkArea.left, y = row.y - WorkArea.top;
    sim::KeyDown(27);
    ASSERT_FALSE(MenuShown);
    int presents = Presents();
    // A value the right click would change if the form still acted.
    CurItem = 77;
    // Messages posted before the close arrive afterwards, straight at the form.
    menu.MouseMove(0, 0, x, y);
    menu.MouseDown(platform::kButtonRight, 0, x, y);
    menu.MouseUp(platform::kButtonRight, 0, x, y);
    menu.MouseWheel(platform::kWheelDelta, 0, x, y);
    menu.KeyDown(40, 0);
    menu.KeyDown(13, 0);
    // None of the handlers acted: CurItem, the highlight, the scroll and the present count are
    // unchanged, and the window stays hidden.
    EXPECT_EQ(CurItem, 77);
    EXPECT_EQ(MenuFocusRow, -1);
    EXPECT_EQ(menu.Scroll.ScrollOffset, 0);
    EXPECT_EQ(Presents(), presents);
    EXPECT_FALSE(platform::WindowVisible(*menu.WindowOf()));
}

TEST_F(SubMenuTest, ItemsDrawnWhenTheNamedFontIsMissing) {
    // Only these two fonts exist, so the font the menu names is missing; the form is reloaded so
    // that it picks its fonts again.
    sim::SetInstalledFonts({"DejaVu Serif", "DejaVu Sans"});
    menu.Unload();
    ASSERT_TRUE(menu.Load());
    MakeGroup(kGroupSlot, 1);
    menu.MenuFocus(true, kGroupSlot);
    const MenuText* name = FindText("Member 1");
    ASSERT_NE(name, nullptr);
    sim::PresentedFrame frame = sim::LastFrame(Handle());
    int dark = 0;
    // Counts pixels in the name's box whose lowest byte, blue in these ARGB values, is under 0x60
    // against the 0xC0 grey skin; more than 20 show the text was drawn even without the named
    // font.
    for (int y = static_cast<int>(name->y); y < static_cast<int>(name->y + name->height); ++y)
        for (int x = static_cast<int>(name->x); x < static_cast<int>(name->x + name->width); ++x)
            if ((frame.pixels[static_cast<std::size_t>(y * frame.width + x)] & 0xFFu) < 0x60u) ++dark;
    EXPECT_GT(dark, 20);
}

}  // namespace
