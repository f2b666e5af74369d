/*
 * Covers the in-memory item store. This includes the FixedText fields that hold texts at a fixed
 * width, the sizes of Items and GroupLists, the search for a free slot or pool item, group
 * capacity, and the removal of items and custom icons with their pictures. ItemStoreTest runs in
 * the simulated machine so picture files can be created and checked. ReleaseItemImages is replaced
 * by a lambda that records which item had its images released. Capacities follow from element 0 of
 * each list holding the slot itself: 1024 members for slot 3 and 36 for the others.
 */
#include <string>

#include "base/paths.h"
#include "platform/sim/sim.h"
#include "sim_fixture.h"

using namespace vyr;

namespace {

using ItemStoreTest = SimTest;

TEST(FixedTextTest, WritesAreCutPaddedAndReadBackTrimmed) {
    FixedText<128> title;
    EXPECT_TRUE(title.Raw().empty()) << "a field never written holds NUL characters";
    EXPECT_EQ(title.Get(), "");

    title.Set("  Notepad ");
    EXPECT_EQ(title.Raw().size(), 128u);
    EXPECT_EQ(title.Raw()[9], u' ') << "padding is spaces";
    // Get trims leading and trailing spaces, so "  Notepad " reads back as Notepad.
    EXPECT_EQ(title.Get(), "Notepad");

    title.Set(std::string(300, 'x'));
    // The width counts characters: 300 x's are cut to 128.
    EXPECT_EQ(title.Get(), std::string(128, 'x'));

    FixedText<255> link;
    link.Set(std::string(254, 'a') + "\xC3\xA9" + "tail");  // a two-byte UTF-8 character lands at 255
    // Only tail is cut; the two-byte UTF-8 character still fits, as one UTF-16 unit, in the last
    // place.
    EXPECT_EQ(link.Get(), std::string(254, 'a') + "\xC3\xA9");

    link.Set(std::string("C:\\a") + '\0' + "hidden");
    EXPECT_EQ(link.Get(), "C:\\a") << "reads stop at the first NUL";
}

TEST(FixedTextTest, AHalfSurrogatePairIsNeverKept) {
    FixedText<128> title;
    title.Set(std::string(127, 'a') + "\xF0\x9F\x98\x80");  // U+1F600 needs two UTF-16 units
    // The 127 units leave room for one more, so the two-unit character is dropped whole rather
    // than split.
    EXPECT_EQ(title.Get(), std::string(127, 'a'));
}

TEST_F(ItemStoreTest, ArraysAreDimensionedWithTheirCapacities) {
    EXPECT_EQ(Items.size(), 1025u);
    ASSERT_EQ(GroupLists.size(), 37u);
    EXPECT_EQ(GroupLists[3].Members.size(), 1025u);
    EXPECT_EQ(GroupLists[4].Members.size(), 37u);
    EXPECT_EQ(Items[500], ItemData());
}

TEST_F(ItemStoreTest, FindFreeSlotTakesBlankSlotsThenAllProgramsThenNothing) {
    IconQuantity = 8;
    for (int slot = 4; slot <= 8; ++slot) Items[slot].Kind = kKindShortcut;
    Items[9].Kind = kKindBlankSlot;  // beyond the quantity shown
    // IconQuantity 8 limits the search to slots 4 to 8, all taken, so the blank slot 9 is ignored
    // and slot 3, the all-programs list, is offered.
    EXPECT_EQ(FindFreeItem(true), 3);

    Items[6].Kind = kKindBlankSlot;
    EXPECT_EQ(FindFreeItem(true), 6);
    Items[6].Kind = kKindEmpty;
    // An empty slot counts as free, just like a blank one.
    EXPECT_EQ(FindFreeItem(true), 6);

    Items[6].Kind = kKindGroup;
    GroupLists[3].Count = 1023;
    EXPECT_EQ(FindFreeItem(true), 3);
    GroupLists[3].Count = 1024;
    // 1024 is slot 3's capacity, so with no free slot left the result is 0.
    EXPECT_EQ(FindFreeItem(true), 0);
}

TEST_F(ItemStoreTest, FindFreePoolItemNeverGrowsPastTheSavedRange) {
    // Pool items start at 129; 0 means none is free, and the array is not enlarged.
    EXPECT_EQ(FindFreeItem(false), 129);
    for (int item = 129; item <= 1024; ++item) Items[item].Kind = kKindGroupMember;
    Items[700].Kind = kKindEmpty;
    EXPECT_EQ(FindFreeItem(false), 700);
    Items[700].Kind = kKindGroupMember;
    EXPECT_EQ(FindFreeItem(false), 0);
    EXPECT_EQ(Items.size(), 1025u);
}

TEST_F(ItemStoreTest, GroupsRefuseMembersBeyondTheirCapacity) {
    Items[5].Kind = kKindGroup;
    for (int i = 0; i < 36; ++i) {
        EXPECT_FALSE(IsFull(5));
        EXPECT_TRUE(AppendMember(5, 129 + i));
    }
    EXPECT_TRUE(IsFull(5));
    EXPECT_FALSE(AppendMember(5, 999)) << "the member array has no room left";
    EXPECT_EQ(GroupLists[5].Count, 36);
    // Element 36 holds the 36th member, 129 + 35 = 164, since element 0 is the slot itself.
    EXPECT_EQ(GroupLists[5].Members[36], 164);

    Items[3].Kind = kKindAllPrograms;
    GroupLists[3].Count = 1023;
    EXPECT_FALSE(IsFull(3));
    EXPECT_TRUE(AppendMember(3, 130));
    EXPECT_TRUE(IsFull(3));
    EXPECT_FALSE(AppendMember(3, 131));

    Items[6].Kind = kKindShortcut;
    GroupLists[6].Count = 40;  // as a damaged list might say
    EXPECT_FALSE(IsFull(6)) << "only groups can be full";
    // A shortcut slot takes no members, whatever its Count says.
    EXPECT_FALSE(AppendMember(6, 1));
}

TEST_F(ItemStoreTest, DeleteItemRemovesOnlyThePicturesTheProgramMade) {
    const std::string cached = IconCachePath + "Item 200.png";
    const std::string custom = IconCachePath + "Custom 200.png";
    const std::string shipped = SysIconPath + "Folder.png";
    const std::string foreign = "C:\\WINDOWS\\win.ini";
    for (const auto& path : {cached, custom, shipped, foreign}) sim::WriteFile(path, "png");

    int released = -1;
    ReleaseItemImages = [&released](int item) { released = item; };

    Items[200].Kind = kKindGroupMember;
    Items[200].IconFile.Set(cached);
    Items[200].CustomIcon.Set(custom);
    // The release hook runs, both pictures in the icon cache folder are deleted, and the item
    // returns to a default ItemData.
    DeleteItem(200);
    EXPECT_EQ(released, 200);
    EXPECT_FALSE(sim::Exists(cached));
    EXPECT_FALSE(sim::Exists(custom));
    EXPECT_EQ(Items[200], ItemData());

    Items[201].IconFile.Set(shipped);
    Items[201].CustomIcon.Set(foreign);  // an item file may name any path
    DeleteItem(201);
    // Pictures outside the icon cache folder stay on disk.
    EXPECT_TRUE(sim::Exists(shipped));
    EXPECT_TRUE(sim::Exists(foreign));

    Items[202].IconFile.Set(IconCachePath + "..\\..\\VYRCfg.cfg");
    sim::WriteFile(DataPath + "VYRCfg.cfg", "cfg");
    // A path that climbs out of the cache folder with .. leads to no deletion.
    DeleteItem(202);
    EXPECT_TRUE(sim::Exists(DataPath + "VYRCfg.cfg"));
}

TEST_F(ItemStoreTest, ResetCustomIconKeepsTheItemsOwnPicture) {
    const std::string cached = IconCachePath + "Item 4.png";
    const std::string custom = IconCachePath + "Custom 4.png";
    sim::WriteFile(cached, "png");
    sim::WriteFile(custom, "png");
    int released = -1;
    ReleaseItemImages = [&released](int item) { released = item; };
    Items[4].Kind = kKindShortcut;
    Items[4].IconFile.Set(cached);
    Items[4].CustomIcon.Set(custom);

    // Only the custom picture is deleted and cleared; the item's own picture stays on disk and in
    // IconFile.
    ResetCustomIcon(4);
    EXPECT_EQ(released, 4);
    EXPECT_FALSE(sim::Exists(custom));
    EXPECT_TRUE(sim::Exists(cached));
    EXPECT_EQ(Items[4].CustomIcon.Get(), "");
    EXPECT_EQ(Items[4].IconFile.Get(), cached);
}

TEST_F(ItemStoreTest, OutOfRangeItemNumbersAreIgnored) {
    DeleteItem(-1);
    DeleteItem(1025);
    ResetCustomIcon(5000);
    // 37 is one past the last group list.
    EXPECT_FALSE(AppendMember(37, 1));
    EXPECT_FALSE(IsFull(-3));
}

}  // namespace
