/*
 * Tests moving ring slots and group members, and removing items. The fixture fills slots 4 to 24
 * with shortcuts titled S4 to S24, each with its own cached picture, and makes slot 9 a group
 * listing members 129 to 133. Ring checks that each slot's title, image index and picture agree
 * after a move, so a move must carry the item, its picture and its group list together while every
 * slot keeps its own image index. The removal tests cover the Yes/No question, blanking of ring
 * slots and emptying of group lists.
 */
#include "shell/item_moves.h"

#include <gtest/gtest.h>

#include <map>

#include "base/globals.h"
#include "items/image_cache.h"
#include "items/pictures.h"
#include "platform/sim/sim.h"
#include "sim_fixture.h"
#include "store/item_store.h"

using namespace vyr;

namespace {

// Appended rather than "S" + text: mingw's g++ 12 warns falsely (-Wrestrict) on that form.
std::string Named(const char* prefix, int number) {
    std::string name = prefix;
    name += std::to_string(number);
    return name;
}

class ItemMovesTest : public SimTest {
protected:
    // Keyed by picture address: all the pictures look alike, so only identity tells which slot a
    // picture was made for.
    std::map<const void*, int> pictureOwner;

    void SetUp() override {
        SimTest::SetUp();
        // Sized first so that slots 4 to 24 can be indexed.
        IconCache.resize(kIconCacheCount);
        // Slots 4..24 hold "S4".."S24", each with a picture of its own; slot 9 is a group.
        for (int slot = 4; slot <= 24; ++slot) {
            Items[slot].Kind = kKindShortcut;
            Items[slot].Title.Set(Named("S", slot));
            Items[slot].ImageIndex = slot;
            IconCache[slot].Master = pictures::Solid(1, 1, 0xFF000000u);
            pictureOwner[IconCache[slot].Master.get()] = slot;
        }
        Items[9].Kind = kKindGroup;
        for (int member : {129, 130, 131, 132, 133}) {
            Items[member].Kind = kKindGroupMember;
            Items[member].Title.Set(Named("M", member));
            AppendMember(9, member);
        }
    }

    // The title of each slot from 4 to 24, and whether its picture travelled with it.
    std::vector<std::string> Ring() const {
        std::vector<std::string> titles;
        for (int slot = 4; slot <= 24; ++slot) {
            std::string title = Items[slot].Title.Get();
            // Titles are S followed by the original slot, so "S12" gives 12, the slot whose
            // picture must now sit here.
            int owner = std::stoi(title.substr(1));
            EXPECT_EQ(Items[slot].ImageIndex, slot) << title;
            EXPECT_EQ(pictureOwner.at(IconCache[slot].Master.get()), owner) << title << " lost its picture";
            titles.push_back(title);
        }
        return titles;
    }

    static std::vector<std::string> Titles(std::initializer_list<int> slots) {
        std::vector<std::string> titles;
        for (int slot : slots) titles.push_back(Named("S", slot));
        return titles;
    }

    std::vector<int> Members(int group) const {
        // Index 0 holds the group's own slot, so members are read from 1 through Count.
        return {GroupLists[group].Members.begin() + 1, GroupLists[group].Members.begin() + 1 + GroupLists[group].Count};
    }

    // Counts simulated writes, used here as the number of saves.
    int Saves() const { return sim::OperationCount(sim::FileOp::Write); }
};

TEST_F(ItemMovesTest, RingSlotsMoveWithTheirListsAndPictures) {
    CurItem = CurGroup = 9;
    // Move Top on slot 9 puts S9 in slot 4 and shifts slots 4 to 8 down by one, and the group list
    // travels with it to slot 4.
    ChangePosition(kMoveTop);
    EXPECT_EQ(Ring(), Titles({9, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
    EXPECT_EQ(GroupLists[4].Members[0], 4) << "the moved group's list names its new slot";
    EXPECT_EQ(Members(4), (std::vector<int>{129, 130, 131, 132, 133}));
    EXPECT_EQ(GroupLists[9].Count, 0) << "slot 9 took slot 8's empty list";

    CurItem = CurGroup = 9;  // S8 now
    // Move Bottom on slot 9, now S8, sends it to 24 and pulls slots 10 to 24 up by one.
    ChangePosition(kMoveBottom);
    EXPECT_EQ(Ring(), Titles({9, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 8}));

    CurItem = CurGroup = 5;
    ChangePosition(kMoveUp);
    EXPECT_EQ(Ring(), Titles({4, 9, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 8}));
    EXPECT_EQ(GroupLists[5].Members[0], 5);
    EXPECT_EQ(Members(5), (std::vector<int>{129, 130, 131, 132, 133}));
    // CurItem is still 5, which now holds S9, so Move Down swaps slots 5 and 6.
    ChangePosition(kMoveDown);
    EXPECT_EQ(Ring(), Titles({4, 5, 9, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 8}));
}

TEST_F(ItemMovesTest, MovesPastEitherEndChangeNothingButSave) {
    const std::vector<std::string> start = Ring();
    struct Case {
        int slot;
        int posType;
    };
    // Moves past either end, slots outside 4 to 24, and the unknown move type 7 all leave the ring
    // as it was.
    const Case cases[] = {{4, kMoveUp}, {4, kMoveTop}, {24, kMoveDown}, {24, kMoveBottom}, {3, kMoveDown},
                          {25, kMoveUp}, {2, kMoveBottom}, {40, kMoveTop}, {9, 7}};
    for (const Case& c : cases) {
        const int saves = Saves();
        CurItem = CurGroup = c.slot;
        ChangePosition(c.posType);
        EXPECT_EQ(Ring(), start) << c.slot << " " << c.posType;
        EXPECT_GT(Saves(), saves) << "the item file is saved anyway";
    }
}

TEST_F(ItemMovesTest, MembersMoveWithinTheirList) {
    struct Case {
        int position;
        int posType;
        std::vector<int> order;
    };
    const Case cases[] = {
        {3, kMoveTop, {131, 129, 130, 132, 133}},
        {3, kMoveBottom, {129, 130, 132, 133, 131}},
        {3, kMoveUp, {129, 131, 130, 132, 133}},
        {3, kMoveDown, {129, 130, 132, 131, 133}},
        {1, kMoveUp, {129, 130, 131, 132, 133}},
        {1, kMoveTop, {129, 130, 131, 132, 133}},
        {5, kMoveDown, {129, 130, 131, 132, 133}},
        {5, kMoveBottom, {129, 130, 131, 132, 133}},
        {6, kMoveUp, {129, 130, 131, 132, 133}},  // past the list's end
    };
    for (const Case& c : cases) {
        // The list is rebuilt each case: index 0 names slot 9, then the five members, padded to
        // kGroupCapacity plus one.
        GroupLists[9].Members = {9, 129, 130, 131, 132, 133};
        GroupLists[9].Members.resize(kGroupCapacity + 1);
        CurGroup = 9;
        CurPosition = c.position;
        // CurPosition is the member's place in the list; CurItem is the member found there, or 133
        // for the position past the end.
        CurItem = c.position <= 5 ? 128 + c.position : 133;
        ChangePosition(c.posType);
        EXPECT_EQ(Members(9), c.order) << c.position << " " << c.posType;
    }
    // A position that does not hold the entry acted on moves nothing.
    CurItem = 129;
    CurPosition = 4;
    ChangePosition(kMoveTop);
    EXPECT_EQ(Members(9), (std::vector<int>{129, 130, 131, 132, 133}));
    EXPECT_EQ(Items[4].Title.Get(), "S4") << "member moves leave the ring alone";
    // With the list emptied, the move only has to return; nothing is checked.
    GroupLists[9].Count = 0;
    CurPosition = 1;
    ChangePosition(kMoveBottom);
}

TEST_F(ItemMovesTest, DeletingAGroupAsksOnceAndNoChangesNothing) {
    const std::vector<ItemData> items = Items;
    // No answer is queued, and the group is kept with 0 returned.
    EXPECT_EQ(RemoveItem(9, false), 0);
    EXPECT_EQ(Items, items);
    EXPECT_EQ(GroupLists[9].Count, 5);
    ASSERT_EQ(sim::MessageBoxes().size(), 1u);
    const sim::MessageBoxRecord& box = sim::MessageBoxes()[0];
    EXPECT_EQ(box.text, "Are you sure to delete the selected group?");
    EXPECT_EQ(box.caption, "Delete Shortcut Group");
    EXPECT_EQ(box.style, platform::kMbYesNo | platform::kMbIconQuestion | platform::kMbDefButton2);

    sim::QueueMessageBoxAnswer(platform::kIdYes);
    // With false the question is asked; Yes blanks slot 9 with the default title and icon and
    // marks every member empty.
    EXPECT_EQ(RemoveItem(9, false), 1);
    EXPECT_EQ(sim::MessageBoxes().size(), 2u);
    EXPECT_EQ(Items[9].Kind, kKindBlankSlot);
    EXPECT_EQ(Items[9].Title.Get(), "Blank Shortcut");
    EXPECT_EQ(Items[9].IconFile.Get(), SysIconPath + "Shortcut.png");
    EXPECT_EQ(GroupLists[9].Count, 0);
    for (int member = 129; member <= 133; ++member) EXPECT_EQ(Items[member].Kind, kKindEmpty) << member;

    EXPECT_EQ(RemoveItem(10, false), 1) << "a shortcut goes without a question";
    EXPECT_EQ(Items[10].Title.Get(), "Blank Shortcut");
    EXPECT_EQ(sim::MessageBoxes().size(), 2u);
}

TEST_F(ItemMovesTest, TheAllProgramsGroupIsEmptiedButKept) {
    Items[3].Kind = kKindAllPrograms;
    Items[3].Title.Set("All Programs Group");
    Items[3].Link.Set("C:\\somewhere");
    for (int member = 140; member < 150; ++member) {
        Items[member].Kind = kKindGroupMember;
        AppendMember(3, member);
    }
    EXPECT_EQ(RemoveItem(3, false), 0);
    EXPECT_EQ(GroupLists[3].Count, 10);
    EXPECT_EQ(sim::MessageBoxes().back().caption, "Delete All Programs Group");
    // With true no question is asked: the box count stays at 1.
    EXPECT_EQ(RemoveItem(3, true), 1);
    EXPECT_EQ(sim::MessageBoxes().size(), 1u);
    // The All Programs slot keeps its kind, gets " (Empty)" added to its title and loses its link.
    EXPECT_EQ(Items[3].Kind, kKindAllPrograms);
    EXPECT_EQ(Items[3].Title.Get(), "All Programs Group (Empty)");
    EXPECT_EQ(Items[3].Link.Get(), "");
    EXPECT_EQ(GroupLists[3].Count, 0);
    for (int member = 140; member < 150; ++member) EXPECT_EQ(Items[member].Kind, kKindEmpty) << member;
}

TEST_F(ItemMovesTest, RemovingMembersClosesTheGap) {
    Items[9].Title.Set("Tools");
    EXPECT_EQ(RemoveItem(131, false), 1);
    EXPECT_EQ(Members(9), (std::vector<int>{129, 130, 132, 133}));
    EXPECT_EQ(Items[131].Kind, kKindEmpty);
    for (int member : {129, 130, 132, 133}) RemoveMember(member);
    EXPECT_EQ(GroupLists[9].Count, 0);
    // Removing the last member adds " (Empty)" to its group's title.
    EXPECT_EQ(Items[9].Title.Get(), "Tools (Empty)");
    Items[500].Kind = kKindGroupMember;
    RemoveMember(500);
    EXPECT_EQ(Items[500].Kind, kKindGroupMember) << "in no list: left alone";
}

TEST_F(ItemMovesTest, ADamagedListNeverDeletesRingOrBuiltInItems) {
    // Ring slot 4 and built-in command 70 are written into the list as if they were members;
    // deleting the group must leave both.
    GroupLists[9].Members[2] = 4;
    GroupLists[9].Members[3] = 70;
    Items[70].Kind = kKindCommand;
    EXPECT_EQ(RemoveItem(9, true), 1);
    EXPECT_EQ(Items[4].Title.Get(), "S4");
    EXPECT_EQ(Items[70].Kind, kKindCommand);
}

}  // namespace
