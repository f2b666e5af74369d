/*
 * Exercises CreateDefaultGroup for each default slot kind on a simulated machine whose catalogue
 * SetUp builds first. Each test plants files, folders, drives or registry values, creates a group,
 * then reads back the slot's title, kind and picture, and the members' links in list order. Titles
 * such as "(Empty)" follow what was found. Other tests cover AddFolderContents and FindFreeItem at
 * full capacity, replacing an entry in place, and the defaults a first start writes into slots
 * 3–8.
 */
#include <gtest/gtest.h>

#include "app/reload.h"
#include "base/globals.h"
#include "base/registry_access.h"
#include "items/discovery.h"
#include "platform/drives.h"
#include "platform/sim/sim.h"
#include "shell/catalogue.h"
#include "sim_fixture.h"
#include "store/item_store.h"

using namespace vyr;

namespace {

class DefaultGroupsTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        BuildCatalogue();
    }

    // Walks positions 1..Count of the slot's member list (Members[0] is not a member) and returns
    // each member item's Link, in list order.
    std::vector<std::string> MemberLinks(int slot) const {
        std::vector<std::string> links;
        for (int position = 1; position <= GroupLists[slot].Count; ++position)
            links.push_back(Items[GroupLists[slot].Members[position]].Link.Get());
        return links;
    }

    // Registers three application names in the simulated registry. Each names a class id whose
    // LocalServer32 value is the server command line, and only the first two server files are
    // written.
    static void InstallOffice() {
        const std::string classes = "HKEY_CLASSES_ROOT\\";
        const std::pair<const char*, const char*> servers[] = {
            {"Word.Application", "\"C:\\Program Files\\Office\\WINWORD.EXE\" /Automation"},
            {"Excel.Application", "C:\\Program Files\\Office\\EXCEL.EXE /automation"},
            {"PowerPoint.Application", "C:\\Program Files\\Office\\POWERPNT.EXE"},  // not installed
        };
        int n = 0;
        for (const auto& [name, server] : servers) {
            // n counts 1, 2, 3, giving "{00000001}" through "{00000003}".
            std::string clsid = "{0000000" + std::to_string(++n) + "}";
            // The empty value name writes the key's default value.
            RegWriteValue(classes + name + "\\CLSID", "", clsid, platform::kRegSz);
            RegWriteValue(classes + "CLSID\\" + clsid + "\\LocalServer32", "", server, platform::kRegSz);
        }
        sim::WriteFile("C:\\Program Files\\Office\\WINWORD.EXE", "MZ");
        sim::WriteFile("C:\\Program Files\\Office\\EXCEL.EXE", "MZ");
    }
};

// Before the install, the group is made but has no members. After it, the two servers whose files
// exist are added, and the one whose file is missing is skipped.
TEST_F(DefaultGroupsTest, OfficeProgramsAreAddedOnlyWhenInstalled) {
    CreateDefaultGroup(kOfficeDefault, 0);
    EXPECT_EQ(Items[6].Title.Get(), "Microsoft Office Suite Group") << "no suffix while nothing was added";
    EXPECT_EQ(Items[6].Kind, kKindGroup);
    EXPECT_EQ(Items[6].IconFile.Get(), SysIconPath + "Microsoft Office Group.png");
    EXPECT_EQ(GroupLists[6].Count, 0);

    InstallOffice();
    CreateDefaultGroup(kOfficeDefault, 0);
    // The quoted path loses its quotes and "/Automation"; the unquoted one loses "/automation".
    EXPECT_EQ(MemberLinks(6), (std::vector<std::string>{"C:\\Program Files\\Office\\WINWORD.EXE",
                                                        "C:\\Program Files\\Office\\EXCEL.EXE"}))
        << "a quoted server is found; switches are dropped";
}

TEST_F(DefaultGroupsTest, AllProgramsTakesTheVisibleEntriesOfBothDesktops) {
    CreateDefaultGroup(kAllProgramsDefault, 0);
    EXPECT_EQ(Items[3].Title.Get(), "All Programs Group (Empty)");
    EXPECT_EQ(Items[3].Kind, kKindAllPrograms);
    EXPECT_EQ(Items[3].IconFile.Get(), SysIconPath + "All Programs Group.png");

    // The same name on the common desktop and on the user desktop gives two members.
    sim::WriteFile(CommonZevarevPath + "Shared.txt", "x");
    sim::WriteFile(ZevarevPath + "Shared.txt", "x");
    sim::WriteFile(ZevarevPath + "desktop.ini", "x");
    // Marked hidden and system, desktop.ini must not be listed.
    sim::SetAttributes(ZevarevPath + "desktop.ini",
                       platform::kAttrHidden | platform::kAttrSystem | platform::kAttrArchive);
    sim::WriteFile(ZevarevPath + "Projects\\plan.txt", "x");
    CreateDefaultGroup(kAllProgramsDefault, 0);
    // The common desktop's entry comes first, then the user's: Projects, then Shared.txt. The
    // subfolder counts as one member, and plan.txt inside it is not added.
    EXPECT_EQ(MemberLinks(3), (std::vector<std::string>{CommonZevarevPath + "Shared.txt", ZevarevPath + "Projects",
                                                        ZevarevPath + "Shared.txt"}));
    // Once there are members, the "(Empty)" suffix goes.
    EXPECT_EQ(Items[3].Title.Get(), "All Programs Group");
    EXPECT_EQ(Items[GroupLists[3].Members[2]].Title.Get(), "Projects") << "a folder is a member, not its contents";
}

// With empty special-folder paths, both groups must stay empty rather than pick up the files
// planted in AppPath.
TEST_F(DefaultGroupsTest, UnknownFoldersAddNothing) {
    // The program's own folder is the current one: what a relative name would find.
    sim::WriteFile(AppPath + "stray.txt", "x");
    sim::WriteFile(AppPath + "notepad.exe", "MZ");
    sim::SetSpecialFolder(platform::kCsidlDesktopDirectory, "");
    sim::SetSpecialFolder(platform::kCsidlCommonDesktopDirectory, "");
    sim::SetSpecialFolder(platform::kCsidlSystem, "");
    // Recomputes the folder paths from the special folders just cleared.
    SetUpFolders();
    CreateDefaultGroup(kAllProgramsDefault, 0);
    CreateDefaultGroup(kAccessoriesDefault, 0);
    EXPECT_EQ(GroupLists[3].Count, 0);
    EXPECT_EQ(GroupLists[5].Count, 0);
}

// A folder with 40 entries fills a group only up to kGroupCapacity. With just five free items
// left, All Programs takes those five and stops.
TEST_F(DefaultGroupsTest, ADesktopOverCapacityStopsAtTheFullGroupOrPool) {
    for (int n = 0; n < 40; ++n) sim::WriteFile(ZevarevPath + "f" + std::to_string(n) + ".txt", "x");
    // AddFolderContents is given slot 10 only after it is made a group.
    Items[10].Kind = kKindGroup;
    AddFolderContents(10, ZevarevPath, "*.*", kEveryVisibleEntry);
    EXPECT_EQ(GroupLists[10].Count, kGroupCapacity);

    // Every empty pool item up to kLastItem − 5 is taken, leaving at most the last five free.
    for (int item = kFirstPoolItem; item <= kLastItem - 5; ++item)
        if (Items[item].Kind == kKindEmpty) Items[item].Kind = kKindGroupMember;
    CreateDefaultGroup(kAllProgramsDefault, 0);
    EXPECT_EQ(GroupLists[3].Count, 5);
    // 0 means no free item remains; the centre item 0 is never handed out.
    EXPECT_EQ(FindFreeItem(false), 0);
    EXPECT_EQ(Items[0].Kind, kKindCentre) << "the centre is never taken for a member";
}

// A removable drive without media is skipped, and at major version 6 an Explorer entry heads the
// list.
TEST_F(DefaultGroupsTest, SystemFoldersAndDrivesSkipAnEmptyDriveWithoutAsking) {
    for (const std::string* folder : {&PersonalPath, &MyPicturesPath, &ProgramFilesPath, &WindowsPath, &SystemPath})
        sim::MakeFolders(*folder);
    // Drive A has no media and D has; C is not set here.
    sim::SetDrive('A', platform::kDriveRemovable, false);
    sim::SetDrive('D', platform::kDriveCdRom, true);
    OsMajorVersion = 6;
    sim::WriteFile(WindowsPath + "Explorer.exe", "MZ");
    CreateDefaultGroup(kSystemFoldersDefault, 0);
    EXPECT_EQ(Items[4].Title.Get(), "System Folders & Drives Group");
    EXPECT_EQ(Items[4].IconFile.Get(), SysIconPath + "Library.png");
    std::vector<std::string> titles;
    for (int position = 1; position <= GroupLists[4].Count; ++position)
        titles.push_back(Items[GroupLists[4].Members[position]].Title.Get());
    EXPECT_EQ(titles, (std::vector<std::string>{"Explorer", "My Documents", "My Pictures", "My Music", "My Videos",
                                                "My Favorites", "Program Files Directory",
                                                "Windows Directory", "System Directory", "Local Disk (C:)",
                                                "DVD/CD - Drive (D:)"}));
    // Skipping drive A must not raise the system's critical-error box.
    EXPECT_EQ(sim::CriticalErrorBoxes(), 0);

    OsMajorVersion = 5;
    CreateDefaultGroup(kSystemFoldersDefault, 0);
    // At version 5 the first member is My Documents, with no Explorer entry before it.
    EXPECT_EQ(Items[GroupLists[4].Members[1]].Title.Get(), "My Documents") << "no shell entry before version 6";
}

// Members follow the group's own order, not the order the files were written, and come from both
// SystemPath and WindowsPath.
TEST_F(DefaultGroupsTest, AccessoriesThatExistAreAddedInTheirOrder) {
    for (const char* name : {"calc.exe", "notepad.exe", "dfrg.msc", "cmd.exe"}) sim::WriteFile(SystemPath + name, "MZ");
    sim::WriteFile(WindowsPath + "regedit.exe", "MZ");
    CreateDefaultGroup(kAccessoriesDefault, 0);
    EXPECT_EQ(Items[5].Title.Get(), "Accessories Group");
    EXPECT_EQ(Items[5].IconFile.Get(), SysIconPath + "WinGroup.png");
    EXPECT_EQ(MemberLinks(5), (std::vector<std::string>{SystemPath + "notepad.exe", SystemPath + "calc.exe",
                                                        SystemPath + "cmd.exe", WindowsPath + "regedit.exe",
                                                        SystemPath + "dfrg.msc"}));
}

// The Internet and Check Email defaults overwrite the slot's entry in place. Title, picture and
// link come from the default, and the old Target and Arguments are cleared.
TEST_F(DefaultGroupsTest, WebAndMailEntriesReplaceWhatTheSlotHeld) {
    // The registered browser command is quoted and carries arguments; only the bare path may reach
    // Link.
    RegWriteValue("HKEY_CLASSES_ROOT\\http\\shell\\open\\command", "", "\"C:\\Web\\browse.exe\" -url \"%1\"",
                  platform::kRegSz);
    sim::WriteFile("C:\\Web\\browse.exe", "MZ");
    Items[7].Kind = kKindShortcut;
    Items[7].Target.Set("C:\\Old\\old.exe");
    Items[7].Arguments.Set("-old");
    CreateDefaultGroup(kInternetDefault, 0);
    EXPECT_EQ(Items[7].Title.Get(), "Internet");
    EXPECT_EQ(Items[7].Kind, kKindShortcut);
    EXPECT_EQ(Items[7].IconFile.Get(), SysIconPath + "Internet.png");
    EXPECT_EQ(Items[7].Link.Get(), "C:\\Web\\browse.exe");
    EXPECT_EQ(Items[7].Target.Get(), "") << "launched through its link, not the old target";
    EXPECT_EQ(Items[7].Arguments.Get(), "");

    // As a member it keeps its place in the list.
    Items[10].Kind = kKindGroup;
    // Item 300 is appended to group 10 so the test can check that the replacement keeps position
    // 1.
    Items[300].Kind = kKindGroupMember;
    Items[300].Target.Set("C:\\Old\\old.exe");
    AppendMember(10, 300);
    CreateDefaultGroup(kCheckEmailDefault, 300);
    EXPECT_EQ(Items[300].Title.Get(), "Check Email");
    EXPECT_EQ(Items[300].Kind, kKindGroupMember);
    EXPECT_EQ(Items[300].IconFile.Get(), SysIconPath + "Mailbox.png");
    EXPECT_EQ(Items[300].Target.Get(), "");
    EXPECT_EQ(GroupLists[10].Members[1], 300);

    // A group made over an old group takes its place and its members go.
    CreateDefaultGroup(kOfficeDefault, 10);
    // Creating a group over slot 10 empties its list and frees item 300 back to kKindEmpty.
    EXPECT_EQ(GroupLists[10].Count, 0);
    EXPECT_EQ(Items[300].Kind, kKindEmpty);
    EXPECT_EQ(Items[10].Title.Get(), "Microsoft Office Suite Group");
}

// With no item file, InitData fills slots 3–8 with the six defaults in order and leaves slot 1 and
// blank slot 9 as the catalogue made them.
TEST_F(DefaultGroupsTest, AFirstStartFillsSlotsThreeToEight) {
    // Only notepad exists, so Accessories gets that single member.
    sim::WriteFile(SystemPath + "notepad.exe", "MZ");
    DimensionItemStore();
    InitData({.loadItems = true});  // no item file and no copy
    const char* titles[] = {"All Programs Group (Empty)", "System Folders & Drives Group", "Accessories Group",
                            "Microsoft Office Suite Group", "Internet", "Check Email"};
    const std::int32_t kinds[] = {kKindAllPrograms, kKindGroup, kKindGroup, kKindGroup, kKindShortcut, kKindShortcut};
    for (int slot = 3; slot <= 8; ++slot) {
        EXPECT_EQ(Items[slot].Title.Get(), titles[slot - 3]) << slot;
        EXPECT_EQ(Items[slot].Kind, kinds[slot - 3]) << slot;
    }
    EXPECT_EQ(MemberLinks(5), (std::vector<std::string>{SystemPath + "notepad.exe"}));
    EXPECT_EQ(Items[1].Title.Get(), "My Computer");
    EXPECT_EQ(Items[9].Title.Get(), "Blank Shortcut");
}

}  // namespace
