/*
 * Drives the shown ring with simulated pointer and key input and checks what reaches the program:
 * recorded shell launches, popup menus, message boxes, file writes and presented frames. A press
 * arms a slot, and a move of two pixels or more turns it into a drag. The release then launches,
 * drops the item off the ring, or does nothing, and mouse capture keeps that whole sequence on the
 * ring window. Alt+Space enters active mode, where keys choose slots and Escape leaves. A
 * foreground watch also leaves active mode once another program takes the front.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/item_menu_opener.h"
#include "dialogs/frm_started.h"
#include "platform/sim/sim_dialogs.h"
#include "shell/item_menu.h"
#include "groupmenu/frm_sub_menu.h"
#include "input_fixture.h"
#include "platform/sim/sim_shell.h"
#include "store/item_file.h"

using namespace vyr;

namespace ring {
namespace {

// Virtual key codes; 192 is the centre's key in active mode.
constexpr int kKeyEscape = 27, kKeyAlt = 18, kKeySpace = 32, kKeyTilde = 192;

// Gives slot items a target each, so that a launch names the slot it came from.
void MakeLaunchable(int slot) {
    // The slot number in the path lets LaunchedFiles tell which slot launched, and the file is
    // written first so the target exists. On a failed write, ASSERT_TRUE returns only from this
    // helper and the test goes on.
    std::string target = "C:\\Programs\\slot" + std::to_string(slot) + ".exe";
    ASSERT_TRUE(sim::WriteFile(target, "MZ"));
    Items[slot].Target.Set(target);
    Items[slot].Link.Set(target);
}

std::vector<std::string> LaunchedFiles() {
    std::vector<std::string> files;
    for (const auto& request : sim::ShellExecutions()) files.push_back(request.file);
    return files;
}

class DockInputTest : public InputTest {
protected:
    // Focus goes to the ring first so the keys reach it. Alt stays down while Space goes down and
    // up.
    void AltSpace() {
        platform::GiveFocus(*form->Window());
        sim::KeyDown(kKeyAlt);
        sim::KeyDown(kKeySpace);
        sim::KeyUp(kKeySpace);
        sim::KeyUp(kKeyAlt);
    }
};

// Press and release differ by one pixel in each direction and still count as a click: slot 5
// launches and becomes CurGroup.
TEST_F(DockInputTest, AClickLaunchesTheSlotAndAOnePixelWobbleIsStillAClick) {
    ShowRing();
    MakeLaunchable(5);
    auto at = Screen(Middle(5));
    Down(at);
    Move({at.first + 1, at.second - 1});
    Up({at.first + 1, at.second - 1});
    EXPECT_EQ(LaunchedFiles(), std::vector<std::string>{"C:\\Programs\\slot5.exe"});
    EXPECT_FALSE(DockDragging);
    EXPECT_EQ(CurGroup, 5);

    // Two pixels make a drag; released over a slot it neither launches nor reorders.
    DragSlotTo(5, Screen(Middle(6)));
    // DragSlotTo moves 10 pixels, so nothing launches, and item 5 keeps its own target rather than
    // moving into slot 6.
    EXPECT_EQ(LaunchedFiles().size(), 1u);
    EXPECT_EQ(Items[5].Target.Get(), "C:\\Programs\\slot5.exe");
    EXPECT_FALSE(DockDragging);
    EXPECT_FALSE(form->DragArmed);
}

TEST_F(DockInputTest, ADraggedItemFollowsThePointerWithItsSlotLeftOut) {
    ShowRing();
    auto at = Screen(Middle(9));
    Down(at);
    Move({at.first + 60, at.second + 40});
    EXPECT_TRUE(DockDragging);
    sim::PresentedFrame frame = Frame();
    auto [mx, my] = Middle(9);
    EXPECT_EQ(At(frame, mx - 20, my - 20), kTransparent) << "the slot is empty while its item is dragged";
    EXPECT_EQ(At(frame, mx + 60, my + 40), SlotColour(9)) << "the item is centred on the pointer";
    // Back within a pixel of the press it is no drag any more.
    Move({at.first + 1, at.second});
    EXPECT_FALSE(DockDragging);
}

// Down takes the capture, so the later move and release over transparent pixels are still sent to
// the ring. The release hands the capture back (0), disarms, and sets DragSlot back to -1.
TEST_F(DockInputTest, ThePressIsCapturedSoThatAReleaseOverTransparentPixelsStillEndsTheDrag) {
    ShowRing();
    auto at = Screen(Middle(5));
    Down(at);
    EXPECT_EQ(platform::MouseCaptureWindow(), form->Handle());
    Move({at.first + 30, at.second});
    EXPECT_EQ(Move(Empty()), form->Handle()) << "moves over transparent pixels reach the ring";
    EXPECT_EQ(Up(Empty()), form->Handle());
    EXPECT_EQ(platform::MouseCaptureWindow(), 0u);
    EXPECT_FALSE(DockDragging);
    EXPECT_FALSE(form->DragArmed);
    EXPECT_EQ(form->DragSlot, -1);
    EXPECT_EQ(Items[5].Kind, kKindBlankSlot) << "the drop off the ring took place";

    // Losing the capture mid-drag ends the drag and removes nothing.
    at = Screen(Middle(7));
    Down(at);
    Move({at.first + 30, at.second + 30});
    ASSERT_TRUE(DockDragging);
    platform::ReleaseMouseCapture();
    EXPECT_FALSE(DockDragging);
    EXPECT_FALSE(form->DragArmed);
    EXPECT_EQ(Items[7].Kind, kKindShortcut);
    // The frame check shows the cancel also redraws slot 7 in its place.
    EXPECT_EQ(At(Frame(), Middle(7).first, Middle(7).second), SlotColour(7)) << "the resting ring again";
}

// A release that arrives once while a drop is being handled, as one queued behind a question or
// an animation would.
class LateRelease : public platform::WindowEvents {
public:
    // A 1x1 layered window exists only to own timer 1, due after 10 ms, so the release arrives
    // from the message loop while the drop is still being handled.
    LateRelease(FrmMain& form, int x, int y) : form_(form), x_(x), y_(y) {
        window_ = platform::CreateLayeredWindow({0, 0, 1, 1}, "late", *this);
        platform::SetWindowTimer(*window_, 1, 10);
    }
    void Timer(int) override {
        // The timer is killed before the release is sent, so it fires once however long MouseUp
        // takes.
        platform::KillWindowTimer(*window_, 1);
        form_.MouseUp(platform::kButtonLeft, 0, x_, y_);
    }

private:
    FrmMain& form_;
    int x_, y_;
    platform::Window window_;
};

TEST_F(DockInputTest, DraggingAnItemOffTheRingRemovesItOnceAndSaves) {
    ShowRing();
    // Counts taken before the drop; their difference gives the writes one drop makes, which the
    // second drop must match.
    int writes = sim::OperationCount(sim::FileOp::Write);
    int presents = Frame().presents;
    EXPECT_EQ(DragSlotTo(5, Empty()), form->Handle());
    EXPECT_EQ(Items[5].Kind, kKindBlankSlot);
    EXPECT_TRUE(sim::MessageBoxes().empty()) << "a shortcut goes without a question";
    EXPECT_GE(Frame().presents, presents + 5) << "the removal animation";
    EXPECT_EQ(At(Frame(), Middle(5).first, Middle(5).second), kHighlight) << "an empty square stays";
    const int writesPerDrop = sim::OperationCount(sim::FileOp::Write) - writes;
    EXPECT_GT(writesPerDrop, 0) << "the item file is saved";

    // A second release while the drop is handled finds nothing armed: one removal, one save.
    Items[6].Kind = kKindGroup;
    IniIconParam();
    // Removing a group asks a question; the queued Yes lets the removal go ahead.
    sim::QueueMessageBoxAnswer(platform::kIdYes);
    writes = sim::OperationCount(sim::FileOp::Write);
    // Built before the drag so its timer is pending while the drop's question or animation runs.
    // The point 5,5 is the off-ring point that Empty() offsets to the screen.
    LateRelease late(*form, 5, 5);
    DragSlotTo(6, Empty());
    EXPECT_EQ(Items[6].Kind, kKindBlankSlot);
    ASSERT_EQ(sim::MessageBoxes().size(), 1u);
    EXPECT_EQ(sim::MessageBoxes()[0].text, "Are you sure to delete the selected group?");
    // Equal write counts show the late release saved nothing of its own.
    EXPECT_EQ(sim::OperationCount(sim::FileOp::Write) - writes, writesPerDrop);
}

TEST_F(DockInputTest, ADeclinedQuestionOrALockedRingKeepsTheItem) {
    ShowRing();
    Items[6].Kind = kKindGroup;
    IniIconParam();
    DragSlotTo(6, Empty());  // the question's default answer is No
    // No answer was queued, so the single question is answered No and group 6 is drawn as before.
    EXPECT_EQ(sim::MessageBoxes().size(), 1u);
    EXPECT_EQ(Items[6].Kind, kKindGroup);
    EXPECT_EQ(At(Frame(), Middle(6).first, Middle(6).second), SlotColour(6));

    DragLocked = true;
    auto at = Screen(Middle(5));
    Down(at);
    EXPECT_TRUE(form->DragArmed) << "a locked ring still arms";
    int presents = Frame().presents;
    Move({at.first + 20, at.second});
    EXPECT_FALSE(DockDragging);
    EXPECT_EQ(Frame().presents, presents) << "no drag picture";
    Up(Empty());
    // The release off the ring after a locked press removes nothing.
    EXPECT_EQ(Items[5].Kind, kKindShortcut);
}

// Each button in turn presses slot 7 and passes through its magnified square before releasing off
// the ring. No menu, launch or question follows, and the magnified square's corner is transparent
// again, as in the resting picture.
TEST_F(DockInputTest, AReleaseOffEverySlotOpensNothingAndDrawsTheRestingPicture) {
    ShowRing();
    for (int button : {platform::kButtonLeft, platform::kButtonRight}) {
        Down(Screen(Middle(7)), button);
        Move(Screen(ZoomCorner(7)));  // inside the magnified square only: off every slot
        ASSERT_EQ(Up(Empty(), button), form->Handle()) << button;
        EXPECT_TRUE(sim::PopupMenus().empty()) << button;
        EXPECT_TRUE(sim::ShellExecutions().empty()) << button;
        EXPECT_TRUE(sim::MessageBoxes().empty()) << button;
        auto [zx, zy] = ZoomCorner(7);
        EXPECT_EQ(At(Frame(), zx, zy), kTransparent) << button;
        EXPECT_EQ(DockState, kDockShown);
    }
    // With auto-hide on, such a release hides the ring.
    AutoHide = true;
    Down(Screen(Middle(7)), platform::kButtonRight);
    Up(Empty(), platform::kButtonRight);
    EXPECT_EQ(DockState, kDockHidden);
}

TEST_F(DockInputTest, RightClicksOpenTheItemMenuForLowKindsAndNothingElse) {
    ShowRing();
    MakeLaunchable(5);
    // The notification icon's form lends the item menu while it is loaded.
    OpenItemMenu = &ShowItemMenu;
    Click(Screen(Middle(5)), platform::kButtonRight);
    OpenItemMenu = nullptr;
    ASSERT_EQ(sim::PopupMenus().size(), 1u);
    const auto& entries = sim::PopupMenus()[0].entries;
    ASSERT_EQ(entries.size(), 9u);
    EXPECT_EQ(entries[0].text, "&Add Shortcut");
    EXPECT_FALSE(entries[0].enabled) << "a shortcut takes no shortcut";
    EXPECT_TRUE(entries[8].enabled);
    EXPECT_EQ(sim::PopupMenus()[0].owner, form->Handle());
    EXPECT_EQ(CurItem, 5);
    EXPECT_TRUE(sim::ShellExecutions().empty()) << "a right click launches nothing";

    // The recycle bin (kind 9) gets no item menu.
    Items[2].Kind = kKindRecycleBin;
    IniIconParam();
    OpenItemMenu = &ShowItemMenu;
    Click(Screen(Middle(2)), platform::kButtonRight);
    OpenItemMenu = nullptr;
    // The count stays at one: no second menu opens for slot 2.
    EXPECT_EQ(sim::PopupMenus().size(), 1u);
}

// Each case resets the store, sets a 24-slot ring, builds its items and points CurItem and
// CurGroup at an item and its group. It then lists the entries ItemMenuEnabled must turn off;
// entry 8, Properties, is on in every case.
TEST_F(DockInputTest, TheItemMenuEnablesEntriesByKindAndPlace) {
    // Ring of 24 slots; slot 6 holds a group of three members 100, 101, 102 and slot 7 one of one.
    auto group = [](int slot, std::vector<int> members, int kind = kKindGroup) {
        // Members fill GroupLists from index 1 onward, index 0 is left alone, and Count becomes
        // the member count.
        Items[slot].Kind = kind;
        GroupLists[slot].Count = static_cast<int>(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) {
            GroupLists[slot].Members[i + 1] = members[i];
            Items[members[i]].Kind = kKindGroupMember;
        }
    };
    struct Case {
        const char* what;
        std::function<void()> setUp;
        int item, group;
        std::set<int> disabled;
    };
    const std::set<int> kMoves = {3, 4, 5, 6};
    // At the start of a list (slot 4 or a group's first member) entries 3 and 5 are off. At its
    // end (slot 24 or the last member) entries 4 and 6 are off. A 36-member group and a
    // 1024-member All Programs both turn entry 0 off.
    const Case cases[] = {
        {"shortcut", [] { Items[10].Kind = kKindShortcut; }, 10, 10, {0}},
        {"blank slot", [] { Items[10].Kind = kKindBlankSlot; }, 10, 10, {1}},
        {"empty slot", [] { Items[10].Kind = kKindEmpty; }, 10, 10, {1}},
        {"group with room", [&] { group(10, {100, 101}); }, 10, 10, {}},
        {"full group", [&] { group(10, std::vector<int>(36, 200)); }, 10, 10, {0}},
        {"All Programs", [&] { group(3, {100}, kKindAllPrograms); }, 3, 3, {3, 4, 5, 6}},
        {"full All Programs", [&] { group(3, std::vector<int>(1024, 200), kKindAllPrograms); }, 3, 3, {0, 3, 4, 5, 6}},
        {"recycle bin", [] { Items[2].Kind = kKindRecycleBin; }, 2, 2, {0, 1, 3, 4, 5, 6}},
        {"centre", [] { Items[0].Kind = kKindCentre; }, 0, 0, {0, 1, 3, 4, 5, 6}},
        {"first movable slot", [] { Items[4].Kind = kKindShortcut; }, 4, 4, {0, 3, 5}},
        {"last slot", [] { Items[24].Kind = kKindShortcut; }, 24, 24, {0, 4, 6}},
        {"first member", [&] { group(6, {100, 101, 102}); }, 100, 6, {0, 3, 5}},
        {"middle member", [&] { group(6, {100, 101, 102}); }, 101, 6, {0}},
        {"last member", [&] { group(6, {100, 101, 102}); }, 102, 6, {0, 4, 6}},
        {"only member", [&] { group(7, {103}); }, 103, 7, {0, 3, 4, 5, 6}},
        {"no such item", [] {}, 5000, 0, {0, 1, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        DimensionItemStore();
        IconQuantity = 24;
        c.setUp();
        CurItem = c.item;
        CurGroup = c.group;
        std::array<bool, kItemMenuEntries> enabled = ItemMenuEnabled();
        // Entries 2 and 7 are separators, so only the other seven are checked.
        for (int entry : {0, 1, 3, 4, 5, 6, 8})
            EXPECT_EQ(enabled[entry], !c.disabled.count(entry)) << c.what << ", entry " << entry;
        std::vector<platform::MenuEntry> entries = ItemMenuEntries();
        EXPECT_TRUE(entries[2].separator && entries[7].separator) << c.what;
        EXPECT_EQ(entries[8].text, "&Properties");
    }
}

// Outside active mode, key 5 launches nothing. In active mode, digits 0 to 9 choose slots 1 to 10
// and letters A to Z choose slots 11 to 36. For example N, letter index 13 from A, gives 11 + 13 =
// 24. The launch happens on key down.
TEST_F(DockInputTest, InActiveModeTheKeysChooseSlotsAndOutsideItTheyDoNothing) {
    ShowRing();
    for (int slot : {1, 6, 10, 11, 24, 36}) MakeLaunchable(slot);
    platform::GiveFocus(*form->Window());
    Key('5');
    EXPECT_TRUE(sim::ShellExecutions().empty()) << "letters act only in active mode";

    struct Case {
        int key;
        int slot;
    };
    const Case cases[] = {{'0', 1}, {'5', 6}, {'9', 10}, {'A', 11}, {'N', 24}, {'Z', 36}};
    for (const Case& c : cases) {
        // Active mode is entered again before each key.
        AltSpace();
        ASSERT_TRUE(ActiveMode) << c.key;
        HoverSlot = 3;
        sim::KeyDown(c.key);
        ASSERT_FALSE(LaunchedFiles().empty()) << c.key;
        EXPECT_EQ(LaunchedFiles().back(), "C:\\Programs\\slot" + std::to_string(c.slot) + ".exe") << c.key;
        EXPECT_EQ(HoverSlot, 3) << "the hovered slot comes back after a key";
        sim::KeyUp(c.key);
    }
    // Slot 36 lies beyond the 24 on screen; its letter still reaches its item. The centre's key
    // and a blank slot launch nothing.
    std::size_t launched = LaunchedFiles().size();
    // Slot 12, letter B, is made blank so its key has nothing to launch.
    Items[12].Kind = kKindBlankSlot;
    for (int key : {kKeyTilde, int('B')}) {
        AltSpace();
        Key(key);
    }
    EXPECT_EQ(LaunchedFiles().size(), launched);
}

TEST_F(DockInputTest, GroupsOpenTheirMenuByClickAndByKeyAndAnyKeyClosesIt) {
    ShowRing();
    FrmSubMenu menu;
    ASSERT_TRUE(menu.Load());
    MakeGroup(11, 2);

    // Clicking group slot 11 opens its menu. Alt+Space, being a key, closes it first, and in the
    // active mode it entered, A (slot 11's letter) opens it again.
    Click(Screen(Middle(11)));
    EXPECT_TRUE(MenuShown);
    EXPECT_EQ(menu.GroupSlot, 11);
    AltSpace();  // a key first closes the open menu
    EXPECT_FALSE(MenuShown);
    Key('A');
    EXPECT_TRUE(MenuShown) << "slot 11's letter opens its menu";
    menu.Unload();
}

TEST_F(DockInputTest, TheKeysGoBackToTheRingWhenItsGroupMenuCloses) {
    ShowRing();
    ConnectDockHooks(*form);
    FrmSubMenu menu;
    ASSERT_TRUE(menu.Load());
    MakeGroup(11, 2);
    const platform::WindowHandle menuWindow = platform::HandleOf(*menu.WindowOf());

    // After ConnectDockHooks the open menu holds the focus, and Escape closing it returns the
    // focus to the ring.
    Click(Screen(Middle(11)));
    ASSERT_TRUE(MenuShown);
    EXPECT_EQ(sim::FocusWindow(), menuWindow);
    Key(kKeyEscape);
    EXPECT_FALSE(MenuShown);
    EXPECT_EQ(sim::FocusWindow(), form->Handle());

    // Closed for the idle hide, the menu leaves the focus where it is.
    Click(Screen(Middle(11)));
    ASSERT_TRUE(MenuShown);
    menu.EscCancel(true);
    EXPECT_FALSE(MenuShown);
    EXPECT_NE(sim::FocusWindow(), form->Handle());
    menu.Unload();
}

TEST_F(DockInputTest, AltSpaceRaisesTheRingWithItsBackdropAndEscapeLowersIt) {
    ShowRing();
    // Alt+Space makes the ring topmost with the focus and starts Timer2. The backdrop pixel at 3,3
    // is BackColorArgb's alpha with black colour bits.
    AltSpace();
    EXPECT_TRUE(ActiveMode);
    EXPECT_TRUE(platform::WindowTopmost(*form->Window()));
    EXPECT_EQ(sim::FocusWindow(), form->Handle());
    EXPECT_TRUE(form->TimerEnabled(FrmMain::Timer2));
    EXPECT_EQ(At(Frame(), 3, 3), BackColorArgb & 0xFF000000u) << "the backdrop in black at the opacity";

    // Escape undoes each of these and puts the ring last in the window order.
    Key(kKeyEscape);
    EXPECT_FALSE(ActiveMode);
    EXPECT_FALSE(platform::WindowTopmost(*form->Window()));
    EXPECT_EQ(sim::WindowOrder().back(), form->Handle());
    EXPECT_EQ(At(Frame(), 3, 3), kTransparent);
    EXPECT_EQ(DockState, kDockShown) << "without auto-hide Escape only lowers";

    // With AutoHide on, Escape hides the ring; Alt+Space then shows it at full opacity and in
    // active mode.
    AutoHide = true;
    AltSpace();
    Key(kKeyEscape);
    EXPECT_EQ(DockState, kDockHidden);
    AltSpace();
    EXPECT_EQ(DockState, kDockShown) << "Alt+Space brings a hidden ring back";
    EXPECT_TRUE(ActiveMode);
    EXPECT_EQ(Frame().constantAlpha, 255);
}

TEST_F(DockInputTest, APressOffEverySlotLeavesActiveMode) {
    ShowRing();
    AltSpace();
    // The backdrop catches the press that the transparent ring would let through.
    Down(Empty());
    EXPECT_FALSE(ActiveMode);
    Up(Empty());
}

// A foreground window of the program itself leaves active mode alone for 300 ms. A foreign one
// ends it within 100 ms, hides the auto-hiding ring and stops Timer2.
TEST_F(DockInputTest, TheForegroundWatchLeavesActiveModeOnlyForAnotherProgram) {
    ShowRing();
    AutoHide = true;
    AltSpace();
    // A window of the program itself, such as one of its message boxes or dialogs.
    platform::WindowEvents nothing;
    platform::Window own = platform::CreateLayeredWindow({0, 0, 10, 10}, "own", nothing);
    sim::SetForegroundWindow(platform::HandleOf(*own));
    sim::AdvanceClock(300);
    EXPECT_TRUE(ActiveMode);
    EXPECT_EQ(DockState, kDockShown);

    platform::WindowHandle other = sim::CreateForeignWindow({0, 0, 50, 50});
    sim::SetForegroundWindow(other);
    sim::AdvanceClock(100);
    EXPECT_FALSE(ActiveMode);
    EXPECT_EQ(DockState, kDockHidden);
    EXPECT_FALSE(form->TimerEnabled(FrmMain::Timer2));
}

// The hot key and the notification icon raise the ring while another program is in front.
TEST_F(DockInputTest, ActiveModeRaisedOverAnotherProgramStaysPastTheForegroundWatch) {
    ShowRing();
    AutoHide = true;
    // In both starting states the direct AltSpace call takes the foreground from the foreign
    // window, so 300 ms later the watch still finds the ring in front. Escape ends each round.
    for (std::int32_t state : {kDockShown, kDockHidden}) {
        form->MinWindows(state);
        sim::SetForegroundWindow(sim::CreateForeignWindow({0, 0, 50, 50}));
        form->AltSpace();
        sim::AdvanceClock(300);
        EXPECT_TRUE(ActiveMode) << state;
        EXPECT_EQ(DockState, kDockShown) << state;
        EXPECT_EQ(platform::ForegroundWindow(), form->Handle()) << state;
        Key(kKeyEscape);
    }
}

TEST_F(DockInputTest, F1LeavesActiveModeAndAsksForTheTourAgain) {
    ShowRing();
    // Starting from -1 makes the change to 0 show that the tour was asked for.
    StartedPage = -1;
    AltSpace();
    // 112 is the F1 key code.
    Key(112);
    EXPECT_FALSE(ActiveMode);
    EXPECT_EQ(StartedPage, 0);
    EXPECT_NE(sim::OpenDialog("STARTED"), nullptr) << "the tour opens without waiting";
    StartedForm().Unload();
}

}  // namespace
}  // namespace ring
