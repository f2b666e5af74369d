/*
 * Checks SaveItems and LoadItems against the item file's fixed byte layout, building and
 * inspecting files with the bytes helpers rather than the code under test. The file holds 34
 * member lists and then 1025 items of 1297 bytes, 1,338,885 bytes in all. Slot 3's list comes
 * first at 4114 bytes; the lists for slots 4 to 36 take 162 bytes each. A list is a 2-byte
 * dimension count, a 4-byte element count, a 4-byte lower bound, the 4-byte elements and a 4-byte
 * Count. Element 0 holds the slot's own number, and members start at element 1. Further tests
 * cover the ANSI code page, refusal of damaged files, fallback to the .bak copy and failed saves.
 */
#include "store/item_file.h"

#include <functional>
#include <string>

#include "byte_layout.h"
#include "dialogs/store_messages.h"
#include "platform/sim/sim.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "save_faults.h"
#include "sim_fixture.h"
#include "store/item_records.h"
#include "store/record_codec.h"

using namespace vyr;

namespace {

// Offsets from the item file's layout tables.
constexpr std::size_t kSlot3List = 0;
constexpr std::size_t kListSize = 162;
// Slot 3's list has 1025 elements: 10 header bytes, 4100 bytes of elements and 4 bytes of Count
// make 4114, where slot 4's list begins. Other lists have 37 elements: 10 + 148 + 4 = 162 bytes.
constexpr std::size_t ListAt(int slot) { return slot == 3 ? kSlot3List : 4114 + (slot - 4) * kListSize; }
// 4114 + 33 * 162 = 9460; adding 1025 items of 1297 bytes gives kFileSize.
constexpr std::size_t kFirstItem = 4114 + 33 * kListSize;
constexpr std::size_t kItemSize = 1297;
constexpr std::size_t ItemAt(int item) { return kFirstItem + item * kItemSize; }
constexpr std::size_t kFileSize = 1'338'885;
// Each field starts where the previous one ends. For example, kLink 17 plus its 255 bytes gives
// kTitle 272, and kRunStyle 1293 plus 4 bytes closes the 1297-byte item.
enum ItemOffset : std::size_t {
    kKind = 0, kFallback = 4, kBuiltIn = 5, kCommand = 7, kImageIndex = 13, kLink = 17, kTitle = 272,
    kCustomIcon = 400, kIconFile = 655, kTarget = 910, kArguments = 1165, kRunStyle = 1293,
};

class ItemFileTest : public SimTest {
protected:
    // A valid item file built from the layout alone: member arrays of 1025 and 37 elements,
    // every item blank.
    static std::string BlankFile() {
        std::string file(kFileSize, '\0');
        for (int slot = 3; slot <= 36; ++slot) {
            std::size_t at = ListAt(slot);
            // Dimension count 1, the element count, and the slot number as element 0; the lower
            // bound and Count stay zero.
            bytes::Put(file, at, 2, 1);
            bytes::Put(file, at + 2, 4, slot == 3 ? 1025 : 37);
            bytes::Put(file, at + 10, 4, slot);
        }
        return file;
    }
    static void SetMembers(std::string& file, int slot, std::vector<int> members) {
        std::size_t at = ListAt(slot);
        std::size_t elements = slot == 3 ? 1025 : 37;
        // Members fill elements from 1 onward, and Count sits right after the last element.
        for (std::size_t i = 0; i < members.size(); ++i) bytes::Put(file, at + 10 + 4 * (i + 1), 4, members[i]);
        bytes::Put(file, at + 10 + 4 * elements, 4, static_cast<std::int64_t>(members.size()));
    }

    // A store with something in every kind of place.
    static void FillStore() {
        Items[0].Kind = kKindCentre;
        Items[0].Title.Set("User");
        Items[5].Kind = kKindGroup;
        Items[5].Title.Set("Tools");
        Items[5].ImageIndex = 5;
        Items[5].IconFile.Set("C:\\icons\\tools.png");
        for (int member : {129, 130}) {
            Items[member].Kind = kKindGroupMember;
            Items[member].ImageIndex = member;
            Items[member].Link.Set("C:\\Tools\\tool" + std::to_string(member) + ".exe");
            Items[member].Arguments.Set("/x");
            Items[member].RunStyle = kRunMaximized;
            Items[member].BuiltIn = member == 130;
            Items[member].CommandId = 7;
            Items[member].FallbackImage = kFallbackProgram;
            AppendMember(5, member);
        }
        Items[70].CustomIcon.Set("C:\\mine.png");
        Items[1024].Kind = kKindGroupMember;
        // Item 1024 is the last item; its 200-character title must be cut to the 128-byte field.
        Items[1024].Title.Set(std::string(200, 'T'));
        AppendMember(3, 1024);
    }
};

TEST_F(ItemFileTest, ASavedFileFollowsTheLayoutByteForByte) {
    FillStore();
    ASSERT_TRUE(SaveItems());
    std::string file = *sim::ReadFile(MenuFile);
    ASSERT_EQ(file.size(), kFileSize);
    EXPECT_EQ(file, *sim::ReadFile(MenuFileBak)) << "both files hold the same bytes after a save";

    EXPECT_EQ(bytes::Get(file, ListAt(3), 2), 1);
    EXPECT_EQ(bytes::Get(file, ListAt(3) + 2, 4), 1025);
    // A lower bound of 0; element 1 of slot 3's list then holds member 1024.
    EXPECT_EQ(bytes::Get(file, ListAt(3) + 6, 4), 0);
    EXPECT_EQ(bytes::Get(file, ListAt(3) + 14, 4), 1024);
    EXPECT_EQ(bytes::Get(file, ListAt(3) + 10 + 4 * 1025, 4), 1) << "Count";
    EXPECT_EQ(bytes::Get(file, ListAt(5) + 2, 4), 37);
    EXPECT_EQ(bytes::Get(file, ListAt(5) + 14, 4), 129);
    EXPECT_EQ(bytes::Get(file, ListAt(5) + 18, 4), 130);
    EXPECT_EQ(bytes::Get(file, ListAt(5) + 10 + 4 * 37, 4), 2);

    const std::size_t tool = ItemAt(130);
    EXPECT_EQ(bytes::Get(file, tool + kKind, 4), kKindGroupMember);
    EXPECT_EQ(bytes::Get(file, tool + kFallback, 1), kFallbackProgram);
    // A true BuiltIn is stored as -1 in two bytes.
    EXPECT_EQ(bytes::Get(file, tool + kBuiltIn, 2), -1);
    EXPECT_EQ(bytes::Get(file, tool + kCommand, 4), 7);
    EXPECT_EQ(bytes::Get(file, tool + kImageIndex, 4), 130);
    EXPECT_EQ(file.substr(tool + kLink, 255), "C:\\Tools\\tool130.exe" + std::string(235, ' '));
    EXPECT_EQ(file.substr(tool + kTitle, 128), std::string(128, '\0')) << "a text never written is NUL bytes";
    // Texts shorter than their field are padded with spaces.
    EXPECT_EQ(file.substr(tool + kArguments, 4), "/x  ");
    EXPECT_EQ(bytes::Get(file, tool + kRunStyle, 4), kRunMaximized);
    EXPECT_EQ(file.substr(ItemAt(70) + kCustomIcon, 11), "C:\\mine.png");
    EXPECT_EQ(file.substr(ItemAt(1024) + kTitle, 128), std::string(128, 'T'));
}

TEST_F(ItemFileTest, AFileBuiltFromTheLayoutLoads) {
    std::string file = BlankFile();
    SetMembers(file, 6, {200, 201});
    bytes::Put(file, ItemAt(6) + kKind, 4, kKindGroup);
    bytes::PutText(file, ItemAt(6) + kTitle, 128, "Games");
    bytes::Put(file, ItemAt(6) + kImageIndex, 4, 6);
    bytes::Put(file, ItemAt(200) + kKind, 4, kKindGroupMember);
    bytes::PutText(file, ItemAt(200) + kTarget, 255, "C:\\Games\\chess.exe");
    bytes::Put(file, ItemAt(90) + kKind, 4, kKindShortcut);
    bytes::PutText(file, ItemAt(90) + kTitle, 128, "changed");
    bytes::PutText(file, ItemAt(90) + kCustomIcon, 255, "C:\\own.png");
    sim::WriteFile(MenuFile, file);

    // Item 90 is given values in memory that differ from the file. The load keeps its Kind and
    // Title and takes only CustomIcon from the file.
    Items[90].Kind = kKindCommand;
    Items[90].Title.Set("Control Panel");
    ASSERT_TRUE(LoadItems());
    EXPECT_EQ(Items[6].Kind, kKindGroup);
    EXPECT_EQ(Items[6].Title.Get(), "Games");
    EXPECT_EQ(GroupLists[6].Count, 2);
    EXPECT_EQ(GroupLists[6].Members[0], 6);
    // Members[0] is the slot itself, so the two members sit at 1 and 2.
    EXPECT_EQ(GroupLists[6].Members[2], 201);
    EXPECT_EQ(Items[200].Target.Get(), "C:\\Games\\chess.exe");
    EXPECT_EQ(Items[5].Kind, kKindBlankSlot) << "a slot of kind 0 becomes a blank slot";
    EXPECT_EQ(Items[36].Kind, kKindBlankSlot);
    EXPECT_EQ(Items[37].Kind, kKindEmpty) << "beyond the slots kind 0 stays";
    EXPECT_EQ(Items[90].CustomIcon.Get(), "C:\\own.png") << "a built-in entry keeps only its chosen icon";
    EXPECT_EQ(Items[90].Kind, kKindCommand);
    EXPECT_EQ(Items[90].Title.Get(), "Control Panel");
}

TEST_F(ItemFileTest, SaveAndLoadRoundTrip) {
    FillStore();
    ASSERT_TRUE(SaveItems());
    std::vector<ItemData> saved = Items;
    std::vector<GroupList> savedLists = GroupLists;
    DimensionItemStore();
    ASSERT_TRUE(LoadItems());
    for (int item = 0; item <= kLastItem; ++item) {
        ItemData expected = saved[item];
        // The expected values follow the load's rules. Command items keep only their custom icon
        // from the file, and empty slots up to kLastSlot come back as blank slots.
        if (item >= kFirstCommandItem && item <= kLastCommandItem) {
            expected = ItemData();
            expected.CustomIcon = saved[item].CustomIcon;
        }
        if (item <= kLastSlot && expected.Kind == kKindEmpty) expected.Kind = kKindBlankSlot;
        EXPECT_TRUE(Items[item] == expected) << "item " << item;
    }
    for (int slot = 3; slot <= kLastSlot; ++slot) {
        EXPECT_EQ(GroupLists[slot].Count, savedLists[slot].Count);
        EXPECT_EQ(GroupLists[slot].Members.size(), savedLists[slot].Members.size());
    }
    // Save, load, save again: the second save must give the same bytes as the first, so nothing
    // drifts across cycles.
    ASSERT_TRUE(SaveItems());
    ASSERT_TRUE(LoadItems());
    std::string once = *sim::ReadFile(MenuFile);
    ASSERT_TRUE(SaveItems());
    EXPECT_EQ(*sim::ReadFile(MenuFile), once) << "a loaded file is saved back unchanged";
}

TEST_F(ItemFileTest, TextsTravelInTheAnsiCodePage) {
    // Texts are stored converted from UTF-8 to the simulated system's code page. Here each
    // character becomes one byte, so the ten characters fill ten bytes.
    ASSERT_TRUE(sim::SetCodePage(1251));
    Items[130].Title.Set("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xE2\x82\xAC \xE4\xB8\xAD");  // Привет € 中
    ASSERT_TRUE(SaveItems());
    std::string file = *sim::ReadFile(MenuFile);
    EXPECT_EQ(file.substr(ItemAt(130) + kTitle, 10), "\xCF\xF0\xE8\xE2\xE5\xF2 \x88 ?")
        << "Cyrillic and the euro sign in code page 1251; a character the page lacks becomes '?'";
    DimensionItemStore();
    ASSERT_TRUE(LoadItems());
    // The '?' stays after loading, since the original character is lost in the file.
    EXPECT_EQ(Items[130].Title.Get(), "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xE2\x82\xAC ?");
}

TEST(AnsiFieldTest, ATwoByteCharacterIsCutWhole) {
    // In this predicate, bytes 0x81 to 0x9F count as the lead bytes of two-byte characters.
    auto lead = [](std::uint8_t byte) { return byte >= 0x81 && byte <= 0x9F; };
    EXPECT_EQ(CutAnsiField("abcd", 4, lead), "abcd");
    EXPECT_EQ(CutAnsiField("abc\x82\x40", 4, lead), "abc") << "the lead byte would be left alone at the end";
    EXPECT_EQ(CutAnsiField("ab\x82\x40z", 4, lead), "ab\x82\x40");
    // A width of 5 would end on the third lead byte, so the cut falls back to 4, keeping two whole
    // characters.
    EXPECT_EQ(CutAnsiField("\x82\x40\x82\x40\x82\x40", 5, lead), "\x82\x40\x82\x40");
    EXPECT_EQ(CutAnsiField("abcdef", 4, [](std::uint8_t) { return false; }), "abcd");
}

// Every value a damaged file may hold that the program would use as a number of elements or an
// index: such a file is refused whole, and nothing of it reaches the arrays.
TEST_F(ItemFileTest, AFileWithUnusableValuesIsRefusedWhole) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
    };
    // The values these cases break are the ones BlankFile writes: dimension count 1, element
    // counts 1025 and 37, lower bound 0, and the exact file size. A Count of 37, or 1025 in slot
    // 3, leaves no room because element 0 is the slot itself.
    const Case cases[] = {
        {"dimensions", [](std::string& f) { bytes::Put(f, ListAt(4), 2, 2); }},
        {"slot 3 elements", [](std::string& f) { bytes::Put(f, ListAt(3) + 2, 4, 37); }},
        {"slot 9 elements", [](std::string& f) { bytes::Put(f, ListAt(9) + 2, 4, 1025); }},
        {"huge elements", [](std::string& f) { bytes::Put(f, ListAt(9) + 2, 4, 0x7FFFFFFF); }},
        {"negative elements", [](std::string& f) { bytes::Put(f, ListAt(9) + 2, 4, -1); }},
        {"lower bound", [](std::string& f) { bytes::Put(f, ListAt(9) + 6, 4, 1); }},
        {"count beyond the array", [](std::string& f) { bytes::Put(f, ListAt(9) + 10 + 4 * 37, 4, 37); }},
        {"slot 3 count", [](std::string& f) { bytes::Put(f, ListAt(3) + 10 + 4 * 1025, 4, 1025); }},
        {"negative count", [](std::string& f) { bytes::Put(f, ListAt(9) + 10 + 4 * 37, 4, -1); }},
        {"member beyond the items", [](std::string& f) { SetMembers(f, 9, {129, 1025}); }},
        {"negative member", [](std::string& f) { SetMembers(f, 9, {-4}); }},
        {"member that is a slot", [](std::string& f) { SetMembers(f, 9, {9}); }},
        {"picture number", [](std::string& f) { bytes::Put(f, ItemAt(300) + kImageIndex, 4, 1025); }},
        {"negative picture number", [](std::string& f) { bytes::Put(f, ItemAt(10) + kImageIndex, 4, -1); }},
        {"kind", [](std::string& f) { bytes::Put(f, ItemAt(500) + kKind, 4, 3); }},
        {"kind", [](std::string& f) { bytes::Put(f, ItemAt(40) + kKind, 4, 0x10000); }},
        {"cut short", [](std::string& f) { f.resize(f.size() - 1); }},
        {"longer", [](std::string& f) { f += "x"; }},
        {"empty", [](std::string& f) { f.clear(); }},
    };
    for (const Case& c : cases) {
        SetUp();
        std::string file = BlankFile();
        bytes::Put(file, ItemAt(4) + kKind, 4, kKindShortcut);
        bytes::PutText(file, ItemAt(4) + kTitle, 128, "from the file");
        c.damage(file);
        sim::WriteFile(MenuFile, file);
        // Values set in memory before each load, so any part of a refused file reaching the arrays
        // would show.
        Items[4].Title.Set("before");
        GroupLists[9].Count = 0;
        EXPECT_FALSE(LoadItems()) << c.what;
        EXPECT_EQ(Items[4].Title.Get(), "before") << c.what;
        EXPECT_EQ(GroupLists[9].Count, 0) << c.what;
    }

    // Values that are only unusable where they are not used: the built-in entries take only
    // their icon, and elements beyond Count carry no meaning.
    std::string file = BlankFile();
    bytes::Put(file, ItemAt(100) + kKind, 4, 77);
    bytes::Put(file, ItemAt(100) + kImageIndex, 4, -9);
    // Element 20 of slot 9 lies past its Count of 0, so its value is never read as a member.
    bytes::Put(file, ListAt(9) + 10 + 4 * 20, 4, 99999);
    sim::WriteFile(MenuFile, file);
    EXPECT_TRUE(LoadItems());
}

TEST_F(ItemFileTest, ADamagedFileGivesWayToACompleteCopy) {
    std::string good = BlankFile();
    bytes::PutText(good, ItemAt(4) + kTitle, 128, "good copy");
    // Each case puts a different unusable main file next to a good copy. The check after each load
    // requires the copy's title, so the load must take the copy.
    ExpectFallBackToCopy(
        {
            {"missing", std::nullopt},
            {"cut short", good.substr(0, 700000)},
            {"damaged", [] { std::string f = BlankFile(); bytes::Put(f, ListAt(4) + 2, 4, 5); return f; }()},
            {"unreadable", good, true},
        },
        MenuFile, MenuFileBak, good, [this] { SetUp(); }, LoadItems,
        [](const char* what) { EXPECT_EQ(Items[4].Title.Get(), "good copy") << what; });

    SetUp();
    sim::WriteFile(MenuFile, good.substr(0, 10));
    sim::WriteFile(MenuFileBak, good.substr(0, 20));
    // Both files are cut, so the load fails and the main file is not overwritten.
    EXPECT_FALSE(LoadItems());
    EXPECT_EQ(sim::ReadFile(MenuFile), good.substr(0, 10)) << "nothing better to put in its place";
}

// Whichever step of a save fails, the next start finds the old items or the new ones.
TEST_F(ItemFileTest, AFailedSaveNeverLeavesOnlyDefaults) {
    // Each run saves old and then sets new in memory, so a failed save of new must leave a file
    // from which either title loads.
    auto prepare = [this] {
        SetUp();
        Items[4].Title.Set("old");
        ASSERT_TRUE(SaveItems());
        Items[4].Title.Set("new");
    };
    // The message expected when an items save fails.
    FailEachSaveStep(prepare, [] { return ReportItemsSave(SaveItems()); }, "Writing icon file failed! ", [](const std::string& step) {
        DimensionItemStore();
        EXPECT_TRUE(LoadItems()) << step;
        std::string title = Items[4].Title.Get();
        EXPECT_TRUE(title == "old" || title == "new") << step << ": " << title;
    });
}

TEST_F(ItemFileTest, CachedPicturesAreDeletedButNotTheUserPicture) {
    // Only .png files lying directly in the cache folder are deleted, regardless of case. B.PNG
    // goes, while User Icon.ico, keep.pngx, note.txt and a folder named folder.png stay, and a
    // .png outside the folder is untouched.
    for (const char* name : {"a.png", "B.PNG", "User Icon.ico", "keep.pngx", "note.txt"})
        sim::WriteFile(IconCachePath + name, "x");
    sim::MakeFolders(IconCachePath + "folder.png");
    sim::WriteFile(DataPath + "outside.png", "x");
    DeleteCachedPictures();
    std::vector<std::string> left = sim::ListTree(IconCachePath);
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{IconCachePath + "User Icon.ico", IconCachePath + "folder.png",
                                               IconCachePath + "keep.pngx", IconCachePath + "note.txt"}));
    EXPECT_TRUE(sim::Exists(DataPath + "outside.png"));
}

}  // namespace
