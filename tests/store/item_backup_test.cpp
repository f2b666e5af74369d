/*
 * Exercises BackupItems and RestoreItems on the simulated file system. A backup is the item
 * records as AppendItemRecords produces them, then one length-prefixed block for each picture the
 * program made for an item, then the text /END. The fixture puts a user picture and a shipped
 * picture in place before each test. FillStore adds a group in slot 5 with one member and a
 * shortcut in slot 6 that uses the shipped picture. Restores are checked for what they rewrite,
 * delete and leave alone, including cut or damaged backups and backups naming paths outside the
 * icon cache folder.
 */
#include "store/item_backup.h"

#include <algorithm>
#include <functional>
#include <string>

#include "byte_layout.h"
#include "dialogs/store_messages.h"
#include "platform/sim/sim.h"
#include "sim_fixture.h"
#include "store/item_file.h"
#include "store/item_records.h"

using namespace vyr;

namespace {

// Size of the records part, equal to the whole item file; picture blocks start at this offset.
constexpr std::size_t kRecords = 1'338'885;
const std::string kBackup = "C:\\Backups\\VYR Zevarev Icons.bak";

// Builds one picture block as the backup is expected to hold it: a 4-byte little-endian length,
// then the bytes. Block("abc") is 7 bytes starting 03 00 00 00.
std::string Block(const std::string& bytes) {
    std::string block(4, '\0');
    bytes::Put(block, 0, 4, static_cast<std::int64_t>(bytes.size()));
    return block + bytes;
}

class ItemBackupTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        sim::MakeFolders("C:\\Backups");
        sim::WriteFile(UserIconFile, "user picture");
        sim::WriteFile(SysIconPath + "Group.png", "shipped picture");
    }

    // Slot 5 with a made picture, a member with a chosen one, slot 6 with a picture that ships
    // with the program.
    void FillStore() {
        sim::WriteFile(IconCachePath + "tools.png", "tools picture");
        // The embedded NUL, kept by the explicit length of 14, checks that picture bytes are
        // carried by length rather than as C strings.
        sim::WriteFile(IconCachePath + "mine.png", std::string("chosen\0picture", 14));
        Items[5].Kind = kKindGroup;
        Items[5].Title.Set("Tools");
        Items[5].IconFile.Set(IconCachePath + "tools.png");
        Items[130].Kind = kKindGroupMember;
        Items[130].Title.Set("Editor");
        Items[130].CustomIcon.Set(IconCachePath + "mine.png");
        // Member 130 joins slot 5's list, making its Count 1, which a restore must bring back.
        AppendMember(5, 130);
        Items[6].Kind = kKindShortcut;
        Items[6].IconFile.Set(SysIconPath + "Group.png");
    }

    static std::string Records() {
        std::string bytes;
        AppendItemRecords(bytes);
        return bytes;
    }
};

TEST_F(ItemBackupTest, ABackupCarriesTheRecordsAndThePicturesInOrder) {
    FillStore();
    std::string records = Records();
    ASSERT_TRUE(BackupItems(kBackup));
    std::string backup = *sim::ReadFile(kBackup);
    EXPECT_TRUE(backup.substr(0, kRecords) == records) << "the records exactly as in the item file";
    // Blocks follow item order: slot 5's IconFile before member 130's CustomIcon. Slot 6's shipped
    // picture gets no block.
    EXPECT_EQ(backup.substr(kRecords),
              Block("tools picture") + Block(std::string("chosen\0picture", 14)) + "/END");
}

TEST_F(ItemBackupTest, PicturesThatShipWithTheProgramOrAreGoneAreNotCarried) {
    Items[6].IconFile.Set(SysIconPath + "Group.png");
    Items[7].IconFile.Set(IconCachePath + "deleted by hand.png");
    Items[7].CustomIcon.Set(IconCachePath + "also gone.png");
    Items[8].IconFile.Set(IconCachePath);  // a folder is no picture
    ASSERT_TRUE(BackupItems(kBackup));
    // A field naming a file that no longer exists is cleared in memory during the backup, while
    // the shipped picture keeps its path.
    EXPECT_EQ(Items[7].IconFile.Get(), "");
    EXPECT_EQ(Items[7].CustomIcon.Get(), "");
    EXPECT_EQ(Items[6].IconFile.Get(), SysIconPath + "Group.png");
    std::string backup = *sim::ReadFile(kBackup);
    // Only four bytes past the records means no block at all, just the end mark: items 6, 7 and 8
    // carry no picture.
    EXPECT_EQ(backup.size(), kRecords + 4);
    EXPECT_EQ(backup.substr(kRecords), "/END");

    DimensionItemStore();
    // With no blocks to restore, the shipped path read back from the records stays as it was.
    EXPECT_TRUE(RestoreItems(kBackup));
    EXPECT_EQ(Items[6].IconFile.Get(), SysIconPath + "Group.png");
}

TEST_F(ItemBackupTest, ARestoreBringsBackItemsFilesAndPictures) {
    FillStore();
    ASSERT_TRUE(BackupItems(kBackup));
    std::vector<ItemData> backedUp = Items;

    DimensionItemStore();
    // The items, the item file and the cached pictures all change after the backup, so each
    // expectation below can only hold if the restore replaced them.
    Items[9].Title.Set("later");
    ASSERT_TRUE(SaveItems());
    sim::WriteFile(IconCachePath + "tools.png", "changed");
    sim::WriteFile(IconCachePath + "later.png", "later");
    ASSERT_TRUE(RestoreItems(kBackup));

    EXPECT_EQ(Items[5].Title.Get(), "Tools");
    EXPECT_EQ(Items[9].Title.Get(), "");
    EXPECT_EQ(Items[130].CustomIcon.Get(), IconCachePath + "mine.png");
    EXPECT_EQ(GroupLists[5].Count, 1);
    EXPECT_EQ(sim::ReadFile(IconCachePath + "tools.png"), "tools picture");
    EXPECT_EQ(sim::ReadFile(IconCachePath + "mine.png"), std::string("chosen\0picture", 14));
    EXPECT_FALSE(sim::Exists(IconCachePath + "later.png")) << "the cached pictures are replaced";
    EXPECT_EQ(sim::ReadFile(UserIconFile), "user picture");
    // The restore saves the items, leaving the item file and its copy identical.
    EXPECT_EQ(sim::ReadFile(MenuFile), sim::ReadFile(MenuFileBak));
    DimensionItemStore();
    ASSERT_TRUE(LoadItems());
    EXPECT_EQ(Items[5].Title.Get(), "Tools") << "the restored items are in the item file";
}

TEST_F(ItemBackupTest, ABackupWithoutItsEndMarkStillRestores) {
    FillStore();
    ASSERT_TRUE(BackupItems(kBackup));
    std::string backup = *sim::ReadFile(kBackup);
    // Drops the four bytes of /END.
    sim::WriteFile(kBackup, backup.substr(0, backup.size() - 4));
    DimensionItemStore();
    sim::WriteFile(IconCachePath + "tools.png", "changed");
    ASSERT_TRUE(RestoreItems(kBackup));
    EXPECT_EQ(sim::ReadFile(IconCachePath + "mine.png"), std::string("chosen\0picture", 14));

    // Fewer blocks than picture fields: the restore stops where the file ends.
    sim::WriteFile(kBackup, backup.substr(0, kRecords) + Block("tools picture"));
    ASSERT_TRUE(RestoreItems(kBackup));
    EXPECT_EQ(sim::ReadFile(IconCachePath + "tools.png"), "tools picture");
    // The cached pictures are replaced even when the backup runs short, so mine.png is gone while
    // the item still names it.
    EXPECT_FALSE(sim::Exists(IconCachePath + "mine.png"));
    EXPECT_EQ(Items[130].CustomIcon.Get(), IconCachePath + "mine.png");
}

// A damaged backup is read to its end before anything is deleted: it changes nothing.
TEST_F(ItemBackupTest, ADamagedBackupChangesNothing) {
    FillStore();
    ASSERT_TRUE(BackupItems(kBackup));
    // Each case below starts again from SetUp with a fresh saved item file and cached picture, so
    // one case cannot leak into the next.
    const std::string good = *sim::ReadFile(kBackup);
    struct Case {
        const char* what;
        std::function<std::string()> backup;
    };
    // Offset 4114 + 162 + 158 is the Count of slot 5's list. That list starts at 4276, and its
    // Count follows 10 header bytes and 37 elements of 4 bytes. The value 40 exceeds the 37
    // elements.
    const Case cases[] = {
        {"cut in the records", [&] { return good.substr(0, 5000); }},
        {"cut in a block", [&] { return good.substr(0, kRecords + 10); }},
        {"cut in a length", [&] { return good.substr(0, kRecords + 2); }},
        {"a length beyond the end", [&] { std::string b = good; bytes::Put(b, kRecords, 4, 1 << 20); return b; }},
        {"a negative length", [&] { std::string b = good; bytes::Put(b, kRecords, 4, -1); return b; }},
        {"a count beyond its list", [&] { std::string b = good; bytes::Put(b, 4114 + 162 + 158, 4, 40); return b; }},
    };
    for (const Case& c : cases) {
        SetUp();
        Items[4].Title.Set("current");
        ASSERT_TRUE(SaveItems());
        const std::string itemFile = *sim::ReadFile(MenuFile);
        sim::WriteFile(IconCachePath + "current.png", "current picture");
        sim::WriteFile(kBackup, c.backup());
        std::size_t boxes = sim::MessageBoxes().size();

        StoreResult restored = RestoreItems(kBackup);
        // Each damage is found before anything changes, so the items, both item files and the
        // cached picture still hold what was saved.
        EXPECT_EQ(restored.failedStep, StoreStep::kDamagedBackup) << c.what;
        EXPECT_FALSE(ReportItemsRestore(restored)) << c.what;
        EXPECT_EQ(Items[4].Title.Get(), "current") << c.what;
        EXPECT_EQ(sim::ReadFile(MenuFile), itemFile) << c.what;
        EXPECT_EQ(sim::ReadFile(MenuFileBak), itemFile) << c.what;
        EXPECT_EQ(sim::ReadFile(IconCachePath + "current.png"), "current picture") << c.what;
        // Exactly one message box is shown per failed restore.
        ASSERT_EQ(sim::MessageBoxes().size(), boxes + 1) << c.what;
        EXPECT_EQ(sim::MessageBoxes().back().text, "Restore all shortcuts & icons failed! ");
        EXPECT_EQ(sim::MessageBoxes().back().caption, "VYR Zevarev");
    }

    std::size_t boxes = sim::MessageBoxes().size();
    StoreResult missing = RestoreItems("C:\\Backups\\none.bak");
    // A backup that cannot be read fails at an earlier step, but it is still reported with one
    // message box.
    EXPECT_EQ(missing.failedStep, StoreStep::kReadBackup);
    EXPECT_FALSE(ReportItemsRestore(missing));
    EXPECT_EQ(sim::MessageBoxes().size(), boxes + 1);
}

// The paths in a backup come from another machine or from anyone: pictures land in the icon
// cache folder whatever they say.
TEST_F(ItemBackupTest, PicturesAreWrittenOnlyIntoTheIconCacheFolder) {
    struct Case {
        int item;
        bool custom;
        std::string path;
        std::string restoredAs;  // empty: the path itself
    };
    // Outside paths, paths climbing out of the cache, subfolders, the user picture, another
    // machine's folder, device names and non-picture names all end up inside the cache folder.
    // Each is renamed Restored N.png, or Restored N Custom.png for a custom icon. Item 10 gets the
    // suffix (2) because item 15 keeps the name Restored 10.png.
    const Case cases[] = {
        {10, false, "C:\\WINDOWS\\system32\\evil.dll", IconCachePath + "Restored 10 (2).png"},
        {11, true, IconCachePath + "..\\..\\escape.png", IconCachePath + "Restored 11 Custom.png"},
        {12, false, IconCachePath + "sub\\deeper.png", IconCachePath + "Restored 12.png"},
        {13, false, UserIconFile, IconCachePath + "Restored 13.png"},
        {14, false, "D:\\Other User\\VyrIcons\\pic.png", IconCachePath + "Restored 14.png"},
        {15, false, IconCachePath + "Restored 10.png", ""},  // a name in the folder stays, and is taken
        {16, true, IconCachePath + "fine.png", ""},
        {17, false, IconCachePath + "CON.png", IconCachePath + "Restored 17.png"},  // a device, not a file
        {18, true, IconCachePath + "com1 .png", IconCachePath + "Restored 18 Custom.png"},
        {19, false, IconCachePath + "desktop.ini", IconCachePath + "Restored 19.png"},  // not a picture of ours
    };
    for (const Case& c : cases) (c.custom ? Items[c.item].CustomIcon : Items[c.item].IconFile).Set(c.path);
    std::string backup = Records();
    // One block per case in case order, matching the order of the picture fields in the records.
    for (const Case& c : cases) backup += Block("picture of " + std::to_string(c.item));
    backup += "/END";
    sim::WriteFile(kBackup, backup);
    // A snapshot of every path on the drive, so any file created outside the cache folder and the
    // item files shows up as unknown below.
    std::vector<std::string> before = sim::ListTree("C:\\");

    DimensionItemStore();
    ASSERT_TRUE(RestoreItems(kBackup));
    for (const Case& c : cases) {
        const std::string expected = c.restoredAs.empty() ? c.path : c.restoredAs;
        EXPECT_EQ((c.custom ? Items[c.item].CustomIcon : Items[c.item].IconFile).Get(), expected) << c.item;
        EXPECT_EQ(sim::ReadFile(expected), "picture of " + std::to_string(c.item)) << c.item;
    }
    EXPECT_FALSE(sim::Exists("C:\\WINDOWS\\system32\\evil.dll"));
    // The user picture, named by item 13, is not overwritten.
    EXPECT_EQ(sim::ReadFile(UserIconFile), "user picture");
    std::vector<std::string> after = sim::ListTree("C:\\");
    for (const std::string& path : after) {
        bool known = std::find(before.begin(), before.end(), path) != before.end();
        bool ours = path.rfind(IconCachePath, 0) == 0 || path == MenuFile || path == MenuFileBak;
        EXPECT_TRUE(known || ours) << "written outside the program's folders: " << path;
    }
}

TEST_F(ItemBackupTest, AFailedWriteIsReportedAsAFailedBackup) {
    FillStore();
    // The first write fails, and the expectations require that no partial backup file remains.
    sim::FailNth(sim::FileOp::Write, 1);
    StoreResult backup = BackupItems(kBackup);
    EXPECT_EQ(backup.failedStep, StoreStep::kWriteBackup);
    EXPECT_FALSE(ReportItemsBackup(backup));
    EXPECT_FALSE(sim::Exists(kBackup));
    ASSERT_FALSE(sim::MessageBoxes().empty());
    EXPECT_EQ(sim::MessageBoxes().back().text, "Backup all shortcuts & icons failed! ");
}

}  // namespace
