/*
 * Tests the item context menu: which of its nine entries are enabled for each kind and position of
 * item, the texts and ids of the menu shown, and what Delete and Move do. The fixture lays out
 * ring slots up to 24 with shortcuts, groups, blank, empty, command and recycle-bin slots, and
 * gives the groups members numbered from 129 up. Choices go through the simulated popup and
 * message-box queues. The dock hooks' log shows how the ring is restored after a choice.
 */
#include "shell/item_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "base/globals.h"
#include "platform/files.h"
#include "platform/sim/sim.h"
#include "dock_log.h"
#include "store/item_store.h"

using namespace vyr;

namespace {

class ItemMenuTest : public DockLogTest {
protected:
    // With IconQuantity at 24, slot 24 is the last ring slot; slot 6 is made full by setting its
    // count to kGroupCapacity without listing any members, and slot 3's All Programs list holds
    // five.
    void SetUp() override {
        DockLogTest::SetUp();
        IconQuantity = 24;
        for (int slot : {4, 11, 24}) Items[slot].Kind = kKindShortcut;
        MakeGroup(5, {129, 130, 131});
        MakeGroup(10, {132});
        Items[6].Kind = kKindGroup;
        GroupLists[6].Count = kGroupCapacity;
        Items[3].Kind = kKindAllPrograms;
        GroupLists[3].Count = 5;
        Items[7].Kind = kKindBlankSlot;
        Items[8].Kind = kKindEmpty;
        Items[9].Kind = kKindCommand;
        Items[12].Kind = kKindRecycleBin;
    }

    static void MakeGroup(int slot, std::initializer_list<int> members) {
        Items[slot].Kind = kKindGroup;
        GroupList& list = GroupLists[slot];
        list.Count = 0;
        for (int item : members) {
            Items[item].Kind = kKindGroupMember;
            // Members is filled from index 1 as Count rises, so {129, 130, 131} ends with Count 3
            // and indexes 1 to 3 set.
            list.Members[static_cast<std::size_t>(++list.Count)] = item;
        }
    }

    // '1' enabled, '0' grayed, '-' a separator; by entry index.
    static std::string Flags() {
        std::string flags;
        for (const platform::MenuEntry& entry : ItemMenuEntries()) flags += entry.separator ? '-' : entry.enabled ? '1' : '0';
        return flags;
    }
};

TEST_F(ItemMenuTest, EntriesFollowTheKindAndThePlaceOfTheItem) {
    struct Case {
        const char* what;
        int item, group;
        const char* flags;  // Add, Delete, -, Up, Down, Top, Bottom, -, Properties
    } const cases[] = {
        {"shortcut in a middle slot", 11, 11, "01-1111-1"},
        {"shortcut in the first movable slot", 4, 4, "01-0101-1"},
        {"shortcut in the last slot", 24, 24, "01-1010-1"},
        {"group with room", 5, 5, "11-1111-1"},
        {"full group", 6, 6, "01-1111-1"},
        {"blank slot", 7, 7, "10-1111-1"},
        {"empty slot", 8, 8, "10-1111-1"},
        {"built-in command", 9, 9, "00-0000-1"},
        {"recycle bin", 12, 12, "00-0000-1"},
        {"All Programs group", 3, 3, "11-0000-1"},
        {"first member", 129, 5, "01-0101-1"},
        {"middle member", 130, 5, "01-1111-1"},
        {"last member", 131, 5, "01-1010-1"},
        {"only member", 132, 10, "01-0000-1"},
    };
    // Each case sets the item acted on and its group; for a ring slot both are the slot, and for a
    // member the group is the slot holding its list.
    for (const Case& c : cases) {
        CurItem = c.item;
        CurGroup = c.group;
        EXPECT_EQ(Flags(), c.flags) << c.what;
    }

    // The All Programs group has its own capacity: at kAllProgramsCapacity, Add is grayed as it is
    // for a full ordinary group.
    GroupLists[3].Count = kAllProgramsCapacity;
    CurItem = CurGroup = 3;
    EXPECT_EQ(Flags(), "01-0000-1") << "full All Programs group";
    // A member whose group list reads empty moves nowhere.
    GroupLists[5].Count = 0;
    CurItem = 130;
    CurGroup = 5;
    EXPECT_EQ(Flags(), "01-0000-1") << "member of an emptied list";
}

TEST_F(ItemMenuTest, MenuShowsItsTextsFromTheOwnerAndNothingOpensForNoItem) {
    CurItem = CurGroup = 11;
    ShowItemMenu(0x1234);
    ASSERT_EQ(sim::PopupMenus().size(), 1u);
    const platform::PopupMenuRequest& menu = sim::PopupMenus().front();
    EXPECT_EQ(menu.owner, 0x1234u);
    EXPECT_FALSE(menu.fromNotificationIcon);
    // Ids are the entry index plus one, so a popup answer of kDeleteEntry + 1 picks Delete; the
    // two empty texts are the separators.
    const char* const texts[] = {"&Add Shortcut", "&Delete", "", "Move &Up", "Move &Down", "Move &Top", "Move &Bottom", "", "&Properties"};
    ASSERT_EQ(menu.entries.size(), std::size(texts));
    for (std::size_t i = 0; i < menu.entries.size(); ++i) {
        EXPECT_EQ(menu.entries[i].text, texts[i]) << i;
        EXPECT_EQ(menu.entries[i].id, i + 1) << i;
    }

    // An item of -1 or past kLastItem shows no menu, so the popup count stays at the one recorded
    // above.
    CurItem = -1;
    ShowItemMenu(0x1234);
    CurItem = kLastItem + 1;
    ShowItemMenu(0x1234);
    EXPECT_EQ(sim::PopupMenus().size(), 1u);
}

// Both a ring shortcut (11) and a member of group 5 (130) are tried; answering No must leave the
// item, the group's count and the disk untouched, and an invalid attribute result means MenuFile
// was never written.
TEST_F(ItemMenuTest, DeletingAShortcutAnsweredNoChangesAndSavesNothing) {
    for (int item : {11, 130}) {
        CurItem = item;
        CurGroup = item == 130 ? 5 : item;
        const ItemData before = Items[item];
        sim::QueuePopupMenuAnswer(kDeleteEntry + 1);
        sim::QueueMessageBoxAnswer(platform::kIdNo);
        ShowItemMenu(0x1234);
        ASSERT_FALSE(sim::MessageBoxes().empty());
        const sim::MessageBoxRecord& box = sim::MessageBoxes().back();
        EXPECT_EQ(box.text, "Are you sure to delete the selected shortcut?");
        EXPECT_EQ(box.caption, "Delete Shortcut");
        EXPECT_EQ(box.style, platform::kMbYesNo | platform::kMbIconQuestion | platform::kMbDefButton2);
        EXPECT_EQ(Items[item], before);
    }
    EXPECT_EQ(GroupLists[5].Count, 3);
    EXPECT_EQ(platform::FileAttributes(MenuFile), platform::kInvalidFileAttributes);
}

TEST_F(ItemMenuTest, DeletingAnsweredYesBlanksTheSlotAndAGroupIsAskedOnlyItsOwnQuestion) {
    CurItem = CurGroup = 11;
    sim::QueueMessageBoxAnswer(platform::kIdYes);
    // SetPopup_Click takes the entry index itself rather than the popup id, and returns true for
    // this confirmed delete.
    EXPECT_TRUE(SetPopup_Click(kDeleteEntry));
    EXPECT_EQ(Items[11].Kind, kKindBlankSlot);
    EXPECT_EQ(Items[11].Title.Get(), "Blank Shortcut");
    // A confirmed delete writes MenuFile, so its attributes become readable.
    EXPECT_NE(platform::FileAttributes(MenuFile), platform::kInvalidFileAttributes);

    CurItem = CurGroup = 5;
    // Counting boxes from here shows that a group delete asks only the group question, one box per
    // click.
    const std::size_t asked = sim::MessageBoxes().size();
    sim::QueueMessageBoxAnswer(platform::kIdNo);
    SetPopup_Click(kDeleteEntry);
    ASSERT_EQ(sim::MessageBoxes().size(), asked + 1);
    EXPECT_EQ(sim::MessageBoxes().back().text, "Are you sure to delete the selected group?");
    EXPECT_EQ(Items[5].Kind, kKindGroup);
    EXPECT_EQ(GroupLists[5].Count, 3);

    sim::QueueMessageBoxAnswer(platform::kIdYes);
    SetPopup_Click(kDeleteEntry);
    EXPECT_EQ(sim::MessageBoxes().size(), asked + 2);
    EXPECT_EQ(Items[5].Kind, kKindBlankSlot);
    EXPECT_EQ(GroupLists[5].Count, 0);
}

TEST_F(ItemMenuTest, ADeleteWhoseSaveFailsSaysSo) {
    std::vector<bool> reports;
    // The hook receives each save result; converting it to bool records whether that save
    // succeeded.
    ShellHooks.ReportItemsSave = [&](const StoreResult& result) { reports.push_back(static_cast<bool>(result)); };
    CurItem = CurGroup = 11;
    // Only the first write fails, and that write is the save after the delete.
    sim::FailNth(sim::FileOp::Write, 1);
    sim::QueueMessageBoxAnswer(platform::kIdYes);
    SetPopup_Click(kDeleteEntry);
    EXPECT_EQ(reports, std::vector<bool>{false});
}

TEST_F(ItemMenuTest, MoveUpFromTheMenuSwapsTheSlotWithTheOneBefore) {
    Items[10].Title.Set("ten");
    Items[11].Title.Set("eleven");
    CurItem = CurGroup = 11;
    // Move Up on slot 11 exchanges it with slot 10, checked through their titles, and saves
    // MenuFile.
    sim::QueuePopupMenuAnswer(kMoveUpEntry + 1);
    ShowItemMenu(0x1234);
    EXPECT_EQ(Items[10].Title.Get(), "eleven");
    EXPECT_EQ(Items[11].Title.Get(), "ten");
    EXPECT_NE(platform::FileAttributes(MenuFile), platform::kInvalidFileAttributes);
}

// After a choice the log shows DockNormal, followed by EscCancel only when the dock window is the
// foreground window.
TEST_F(ItemMenuTest, AfterAChoiceTheRingIsRepaintedAndSentBackOnlyWhileInFront) {
    CurItem = CurGroup = 11;
    sim::SetForegroundWindow(kDockWindow);
    sim::QueuePopupMenuAnswer(kMoveUpEntry + 1);
    ShowItemMenu(kDockWindow);
    EXPECT_EQ(log, (std::vector<std::string>{"DockNormal", "EscCancel"}));

    log.clear();
    sim::SetForegroundWindow(0x7777);
    sim::QueuePopupMenuAnswer(kMoveDownEntry + 1);
    ShowItemMenu(kDockWindow);
    EXPECT_EQ(log, (std::vector<std::string>{"DockNormal"})) << "another program in front keeps it";

    log.clear();
    CurItem = CurGroup = 24;
    sim::SetForegroundWindow(kDockWindow);
    sim::QueuePopupMenuAnswer(kDeleteEntry + 1);
    sim::QueueMessageBoxAnswer(platform::kIdNo);
    ShowItemMenu(kDockWindow);
    EXPECT_TRUE(log.empty()) << "a delete answered No leaves the ring as it is";

    // An answer of 0 is the menu closed with no entry chosen.
    sim::QueuePopupMenuAnswer(0);
    ShowItemMenu(kDockWindow);
    EXPECT_TRUE(log.empty()) << "a menu closed without a choice leaves the ring as it is";
}

}  // namespace
