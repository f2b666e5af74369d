/*
 * Tests how AddPathToSlot and SetItemFromPath turn a path into an entry of the global Items array,
 * setting its kind, title, picture, fallback image, link, target and arguments. A second concern
 * is how the kind of the chosen slot decides whether the path replaces the entry, is added to a
 * group or is refused. The fixture builds a simulated disk holding a program, a document, a dotted
 * folder, several shortcuts and an installer package, and marks slots 4 to 24 blank so that each
 * test has free slots to fill. Group title suffixes from RefreshGroupName and the path-form
 * helpers are covered at the end.
 */
#include "items/classify.h"

#include <gtest/gtest.h>

#include "base/globals.h"
#include "base/registry_access.h"
#include "base/text.h"
#include "items/shortcut_info.h"
#include "pictures.h"
#include "platform/drives.h"
#include "platform/sim/sim.h"
#include "sim_fixture.h"
#include "store/item_store.h"

using namespace vyr;

namespace {

class ClassifyTest : public SimTest {
protected:
    // Its content is the icons.dll picture fixture, so a picture can be drawn out of the program;
    // the first classification case expects that picture to be 256 wide.
    const std::string program = "C:\\Program Files\\Fixture\\tool.exe";

    void SetUp() override {
        SimTest::SetUp();
        ASSERT_TRUE(sim::WriteFile(program, pictures::HostFixture("icons.dll")));
        ASSERT_TRUE(sim::WriteFile("C:\\Docs\\notes.txt", "words"));
        ASSERT_TRUE(sim::MakeFolders("C:\\MY.DIR"));
        ASSERT_TRUE(sim::WriteFile("C:\\MY.DIR\\README", "read me"));
        sim::SetShortcut("C:\\Links\\tool.lnk", {.target = program, .arguments = "-x"});
        // The arguments of a shortcut to a folder are kept, as the "ignored" case expects.
        sim::SetShortcut("C:\\Links\\docs.lnk", {.target = "C:\\Docs", .arguments = "ignored"});
        sim::SetShortcut("C:\\Links\\mine.lnk", {.target = PersonalPath});
        sim::SetInternetShortcut("C:\\Links\\Home.url", "http://example.invalid/");
        // This shortcut's target does not exist, so it must be classed as a plain file.
        sim::SetShortcut("C:\\Links\\gone.lnk", {.target = "C:\\Gone\\report"});
        ASSERT_TRUE(sim::WriteFile("C:\\Setup\\app.msi", "package"));
        sim::SetShortcut("C:\\Links\\setup.lnk", {.target = "C:\\Setup\\app.msi", .arguments = "/q"});
        // Blank slots are taken without a question, unlike slots that already hold a shortcut.
        for (int slot = 4; slot <= 24; ++slot) Items[slot].Kind = kKindBlankSlot;
    }

    // Reduces an item's icon path to something a test can compare. A file under SysIconPath
    // becomes its bare name, such as "Folder.png". Any file under IconCachePath becomes
    // "(extracted)", meaning a picture drawn out of the item's own file. Any other path comes back
    // whole. The call rfind(prefix, 0) == 0 is a starts-with test.
    std::string Picture(int item) const {
        std::string icon = Items[item].IconFile.Get();
        if (icon.rfind(SysIconPath, 0) == 0) return icon.substr(SysIconPath.size());
        return icon.rfind(IconCachePath, 0) == 0 ? "(extracted)" : icon;
    }
};

TEST_F(ClassifyTest, EachFormOfPathBecomesItsKindOfItem) {
    // A class whose icon would be found if the extension were taken across a folder's dot.
    RegWriteValue("HKEY_CLASSES_ROOT\\.DIR\\README", "", "Trap", 1);
    // If the extension of "C:\MY.DIR\README" were taken across the folder's dot, the lookup would
    // reach this Trap class and its program icon. The README case expects File.png, so only the
    // last component may supply the extension.
    RegWriteValue("HKEY_CLASSES_ROOT\\Trap\\DefaultIcon", "", program + ",0", 1);
    struct Case {
        const char* path;
        const char* title;
        const char* picture;
        int fallback;
        std::string target;
        const char* arguments;
    };
    // A .lnk to a program loses ".lnk" from its title, but a .lnk to a folder and a .url keep
    // theirs. A shortcut to a special folder takes that folder's title. A padded path is trimmed,
    // and a trailing backslash stays in the target. A shortcut to a package keeps the shortcut
    // itself as its target and drops the arguments.
    const Case cases[] = {
        {"C:\\Links\\tool.lnk", "tool", "(extracted)", kFallbackShortcut, program, "-x"},
        {"C:\\Links\\docs.lnk", "docs.lnk", "Folder.png", 0, "C:\\Docs", "ignored"},
        {"C:\\Links\\mine.lnk", "My Documents", "DocFolder.png", 0, PersonalPath, ""},
        {"C:\\Links\\Home.url", "Home.url", "Problem.png", kFallbackShortcut, "http://example.invalid/", ""},
        {"  C:\\Program Files\\Fixture\\tool.exe ", "tool", "(extracted)", kFallbackProgram, program, ""},
        {"C:\\Docs", "Docs", "Folder.png", 0, "C:\\Docs", ""},
        {"C:\\Docs\\", "Docs", "Folder.png", 0, "C:\\Docs\\", ""},
        {"C:\\Docs\\notes.txt", "notes.txt", "File.png", kFallbackFile, "C:\\Docs\\notes.txt", ""},
        {"C:\\MY.DIR\\README", "README", "File.png", kFallbackFile, "C:\\MY.DIR\\README", ""},
        {"C:\\MY.DIR", "MY.DIR", "Folder.png", 0, "C:\\MY.DIR", ""},
        // A target that is gone is no folder.
        {"C:\\Links\\gone.lnk", "gone", "File.png", kFallbackFile, "C:\\Gone\\report", ""},
        // A package reached through a shortcut is started through that shortcut, with its own
        // arguments and folder, not as the bare package.
        {"C:\\Links\\setup.lnk", "setup", "(extracted)", kFallbackProgram, "C:\\Links\\setup.lnk", ""},
    };
    // Each case fills the next slot from 4 upward, and the item's ImageIndex is expected to equal
    // its slot.
    int slot = 4;
    for (const Case& c : cases) {
        ASSERT_EQ(AddPathToSlot(c.path, slot), slot) << c.path;
        const ItemData& item = Items[slot];
        EXPECT_EQ(item.Kind, kKindShortcut) << c.path;
        EXPECT_EQ(item.Title.Get(), c.title) << c.path;
        EXPECT_EQ(Picture(slot), c.picture) << c.path;
        EXPECT_EQ(item.FallbackImage, c.fallback) << c.path;
        // Link holds the path as given after TrimNull, which is how the padded program path ends
        // up without its spaces.
        EXPECT_EQ(item.Link.Get(), TrimNull(c.path)) << c.path;
        EXPECT_EQ(item.Target.Get(), c.target) << c.path;
        EXPECT_EQ(item.Arguments.Get(), c.arguments) << c.path;
        EXPECT_EQ(item.ImageIndex, slot) << c.path;
        ++slot;
    }
    EXPECT_EQ(pictures::Read(Items[4].IconFile.Get()).width, 256) << "the program's picture through the shortcut";
}

TEST_F(ClassifyTest, AProgramTakesItsDescriptionAsTitle) {
    // The versioned executable's description is expected as the title in UTF-8.
    if (!VYR_HAVE_PE_FIXTURES) GTEST_SKIP() << "no PE fixtures in this build";
    const std::string viewer = "C:\\Program Files\\Viewer\\viewer.exe";
    ASSERT_TRUE(sim::ImportHostFile(VYR_FIXTURE_DIR "versioned.exe", viewer));
    ASSERT_EQ(AddPathToSlot(viewer, 4), 4);
    EXPECT_EQ(Items[4].Title.Get(), "Caf\xC3\xA9 Viewer");
    EXPECT_EQ(Items[4].FallbackImage, kFallbackProgram);
}

TEST_F(ClassifyTest, DriveRootsAreNamedByTheirTypeAndLetter) {
    struct Case {
        char letter;
        std::uint32_t type;
        const char* title;
        const char* picture;
    };
    // The same drive type can give different pictures: removable A is a floppy while E is a
    // removable disk, and fixed C gets WinDrive.png while fixed D gets FixedDrive.png.
    const Case cases[] = {
        {'A', platform::kDriveRemovable, "Floppy Disk (A:)", "FloppyDrive.png"},
        {'E', platform::kDriveRemovable, "Removable Disk (E:)", "RemDrive.png"},
        {'C', platform::kDriveFixed, "Local Disk (C:)", "WinDrive.png"},
        {'D', platform::kDriveFixed, "Local Disk (D:)", "FixedDrive.png"},
        {'N', platform::kDriveRemote, "Remote Disk (N:)", "RemoteDrive.png"},
        {'R', platform::kDriveCdRom, "DVD/CD - Drive (R:)", "DVDDrive.png"},
        {'M', platform::kDriveRamDisk, "RAM Disk (M:)", "RamDrive.png"},
        {'U', platform::kDriveUnknown, "Unknown Drive (U:)", "UnknownDrive.png"},
    };
    int slot = 4;
    for (const Case& c : cases) {
        sim::SetDrive(c.letter, c.type, true);
        // The root is given in lower case, such as "a:\", which shows that the title uses the
        // upper-case letter while Target keeps the form that was passed in.
        const std::string root = std::string(1, static_cast<char>(c.letter + 'a' - 'A')) + ":\\";
        ASSERT_EQ(AddPathToSlot(root, slot), slot) << root;
        EXPECT_EQ(Items[slot].Title.Get(), c.title);
        EXPECT_EQ(Picture(slot), c.picture) << root;
        EXPECT_EQ(Items[slot].Target.Get(), root);
        ++slot;
    }
    // C is left in place because the fixture's files are on it.
    for (char letter : {'A', 'E', 'D', 'N', 'R', 'M', 'U'}) sim::RemoveDrive(letter);
}

TEST_F(ClassifyTest, SpecialFoldersTakeTheirOwnTitlesAndPictures) {
    // The profile folder is titled with this user name.
    sim::SetUserName("Ana");
    struct Case {
        const std::string* folder;
        const char* title;
        const char* picture;
    };
    const Case cases[] = {
        {&ProfilePath, "Ana", "UserFolder.png"},
        {&PersonalPath, "My Documents", "DocFolder.png"},
        {&MyPicturesPath, "My Pictures", "PicFolder.png"},
        {&MyMusicPath, "My Music", "MusicFolder.png"},
        {&MyVideosPath, "My Videos", "VideoFolder.png"},
        {&FavoritesPath, "My Favorites", "FavFolder.png"},
        {&WindowsPath, "Windows Directory", "Directory.png"},
        {&ProgramFilesPath, "Program Files Directory", "Directory.png"},
        {&SystemPath, "System Directory", "Directory.png"},
    };
    int slot = 4;
    for (const Case& c : cases) {
        // The folder must exist, since a missing path is refused.
        ASSERT_TRUE(sim::MakeFolders(*c.folder));
        // Without its trailing backslash and in another letter case it is still the same folder.
        std::string path = LowerAscii(c.folder->substr(0, c.folder->size() - 1));
        ASSERT_EQ(AddPathToSlot(path, slot), slot) << path;
        EXPECT_EQ(Items[slot].Title.Get(), c.title) << path;
        EXPECT_EQ(Picture(slot), c.picture) << path;
        ++slot;
    }
}

TEST_F(ClassifyTest, TheSlotsKindDecidesBetweenReplacingAppendingAndRefusing) {
    ASSERT_EQ(AddPathToSlot("C:\\Docs", 4), 4);
    const ItemData before = Items[4];
    // A shortcut is replaced only after Yes; No is the default button.
    EXPECT_EQ(AddPathToSlot("C:\\Docs\\notes.txt", 4), 0);
    EXPECT_EQ(Items[4], before);
    ASSERT_EQ(sim::MessageBoxes().size(), 1u);
    EXPECT_EQ(sim::MessageBoxes()[0].text, "Are you sure to replace the selected shortcut?");
    EXPECT_EQ(sim::MessageBoxes()[0].caption, "Replace shortcut");
    EXPECT_EQ(sim::MessageBoxes()[0].style, platform::kMbYesNo | platform::kMbIconExclamation | platform::kMbDefButton2);
    // The queued Yes lets the next replace go through.
    sim::QueueMessageBoxAnswer(platform::kIdYes);
    EXPECT_EQ(AddPathToSlot("C:\\Docs\\notes.txt", 4), 4);
    EXPECT_EQ(Items[4].Title.Get(), "notes.txt");

    // An empty slot is taken like a blank one, so the item shows.
    Items[5].Kind = kKindEmpty;
    EXPECT_EQ(AddPathToSlot("C:\\Docs", 5), 5);
    EXPECT_EQ(Items[5].Kind, kKindShortcut);

    // The centre and the built-in entries take no path.
    Items[0].Kind = kKindCentre;
    Items[1].Kind = kKindSystemFolder;
    Items[2].Kind = kKindRecycleBin;
    // Slots 40 and 70 lie past the blank slots the fixture set up, and they are refused and left
    // unchanged as well.
    for (int slot : {0, 1, 2, 40, 70}) {
        const ItemData kept = Items[slot];
        EXPECT_EQ(AddPathToSlot("C:\\Docs", slot), 0) << slot;
        EXPECT_EQ(Items[slot], kept) << slot;
    }
    EXPECT_EQ(AddPathToSlot("C:\\nowhere", 6), 0);
    EXPECT_EQ(Items[6].Kind, kKindBlankSlot) << "a missing path is no folder";
    // A count of two means that only the two replace questions showed a box, while the refusals of
    // built-in slots and of the missing path showed none.
    EXPECT_EQ(sim::MessageBoxes().size(), 2u);
}

TEST_F(ClassifyTest, AGroupTakesEachPathOnceUntilItIsFull) {
    Items[5].Kind = kKindGroup;
    Items[5].Title.Set("Tools");
    // Adding to a group slot returns a pool item at or past kFirstPoolItem, and the group list
    // records it as Members[1], its first member.
    int member = AddPathToSlot("C:\\Docs", 5);
    ASSERT_GE(member, kFirstPoolItem);
    EXPECT_EQ(Items[member].Kind, kKindGroupMember);
    EXPECT_EQ(GroupLists[5].Members[1], member);
    // Duplicates are found by exact text, so "C:\DOCS" is accepted as a new path and gets a later
    // pool item.
    EXPECT_EQ(AddPathToSlot("C:\\Docs", 5), 0) << "the same text again";
    EXPECT_GT(AddPathToSlot("C:\\DOCS", 5), member) << "another letter case is another path";
    EXPECT_EQ(GroupLists[5].Count, 2);
    // A group that is neither empty nor full keeps its title without a suffix.
    EXPECT_EQ(Items[5].Title.Get(), "Tools");

    for (int n = 3; n <= kGroupCapacity; ++n) {
        std::string path = "C:\\Docs\\f";
        path.append(std::to_string(n)).append(".txt");
        ASSERT_TRUE(sim::WriteFile(path, "x"));
        ASSERT_NE(AddPathToSlot(path, 5), 0) << n;
    }
    EXPECT_EQ(Items[5].Title.Get(), "Tools (Full)");
    // A refused add to a full group must use no pool item, so the next free item is copied here
    // and compared afterwards.
    const ItemData nextFree = Items[FindFreeItem(false)];
    EXPECT_EQ(AddPathToSlot("C:\\Docs\\notes.txt", 5), 0);
    EXPECT_EQ(GroupLists[5].Count, kGroupCapacity);
    EXPECT_EQ(Items[FindFreeItem(false)], nextFree);
}

TEST_F(ClassifyTest, AFullPoolChangesNothing) {
    Items[3].Kind = kKindAllPrograms;
    Items[0].Kind = kKindCentre;
    Items[0].Title.Set("Ana");
    // With every pool item taken, an add to the All Programs slot has nowhere to put its member.
    for (int item = kFirstPoolItem; item <= kLastItem; ++item) Items[item].Kind = kKindGroupMember;
    const std::vector<ItemData> before = Items;
    // Counting the cache files checks that a failed add leaves no extracted picture behind.
    const std::size_t files = sim::ListTree(IconCachePath).size();
    EXPECT_EQ(AddPathToSlot("C:\\Docs", 3), 0);
    EXPECT_EQ(Items, before);
    EXPECT_EQ(GroupLists[3].Count, 0);
    EXPECT_EQ(sim::ListTree(IconCachePath).size(), files) << "no picture left behind";
}

TEST_F(ClassifyTest, SetItemFromPathLeavesTheItemAloneWhenThePathIsMissing) {
    ASSERT_EQ(SetItemFromPath(program, 4), 4);
    const ItemData before = Items[4];
    const std::string picture = before.IconFile.Get();
    ASSERT_TRUE(sim::Exists(picture));
    // A missing path returns 0 and leaves both the item and its extracted picture file in place.
    EXPECT_EQ(SetItemFromPath("C:\\gone.exe", 4), 0);
    EXPECT_EQ(Items[4], before);
    EXPECT_TRUE(sim::Exists(picture));

    // A pool slot such as 200 is accepted and becomes a group member, while slots 0 and 41 are
    // refused.
    EXPECT_EQ(SetItemFromPath("C:\\Docs", 200), 200);
    EXPECT_EQ(Items[200].Kind, kKindGroupMember);
    EXPECT_EQ(SetItemFromPath("C:\\Docs", 0), 0);
    EXPECT_EQ(SetItemFromPath("C:\\Docs", 41), 0);
}

TEST_F(ClassifyTest, GroupTitlesCarryTheSuffixOfTheirOwnCapacity) {
    const std::string longTitle(130, 'x');
    struct Case {
        std::int32_t kind;
        int count;
        std::string title;
        std::string expected;
    };
    // The group kind is full at 36 members and the All Programs kind at 1024, so 36 members there
    // get no suffix. A suffix of the other state is replaced. A 130-character title is cut so that
    // the whole title is 128 characters: 120 plus " (Empty)" (8), or 121 plus " (Full)" (7).
    const Case cases[] = {
        {kKindGroup, 0, "Tools", "Tools (Empty)"},
        {kKindGroup, 0, "Tools (Full)", "Tools (Empty)"},
        {kKindGroup, 3, "Tools (Empty)", "Tools"},
        {kKindGroup, 36, "Tools", "Tools (Full)"},
        {kKindAllPrograms, 36, "All Programs Group (Empty)", "All Programs Group"},
        {kKindAllPrograms, 1024, "All Programs Group", "All Programs Group (Full)"},
        {kKindGroup, 0, longTitle, std::string(120, 'x') + " (Empty)"},
        {kKindGroup, 36, longTitle, std::string(121, 'x') + " (Full)"},
    };
    for (const Case& c : cases) {
        Items[3].Kind = c.kind;
        Items[3].Title.Set(c.title);
        GroupLists[3].Count = c.count;
        RefreshGroupName(3);
        EXPECT_EQ(Items[3].Title.Get(), c.expected) << c.title << " " << c.count;
    }
    // With 5 members, the " (Full)" suffix is stripped from the 128-character title, leaving the
    // 121 characters that were kept; the characters cut earlier do not return.
    GroupLists[3].Count = 5;
    RefreshGroupName(3);
    EXPECT_EQ(Items[3].Title.Get(), std::string(121, 'x')) << "the cut title's suffix is found again";
}

TEST(PathForms, ExtensionsComeFromTheLastComponentAndDrivesFromTheirForm) {
    // The extension is taken from the last component only, includes the dot, is upper-cased, and
    // uses only the last dot, so "archive.tar.gz" gives ".GZ".
    const std::pair<const char*, const char*> extensions[] = {
        {"C:\\Links\\Tool.lnk", ".LNK"}, {"C:\\MY.DIR\\README", ""}, {"archive.tar.gz", ".GZ"}, {"C:\\", ""}};
    for (const auto& [path, extension] : extensions) EXPECT_EQ(PathExtension(path), extension) << path;
    // A drive root form is a letter in either case, a colon and an optional backslash; a digit in
    // place of the letter does not count.
    EXPECT_TRUE(IsDriveRootForm("x:\\"));
    EXPECT_TRUE(IsDriveRootForm("C:"));
    EXPECT_FALSE(IsDriveRootForm("C:\\Docs"));
    EXPECT_FALSE(IsDriveRootForm("1:\\"));
    EXPECT_TRUE(IsFolderPath("Q:\\")) << "a drive by its form, with or without a disk";
    EXPECT_FALSE(IsFolderPath("C:\\nowhere")) << "a missing path is no folder";
}

}  // namespace
