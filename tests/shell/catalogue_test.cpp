/*
 * Runs BuildCatalogue on the simulated machine and reads its result back from the global Items
 * array and GroupLists. Checks cover each fixed row's title, picture path, kind and command, the
 * blank and empty slots, the three command menus, and the alternate faces chosen by drag-lock,
 * icon-hiding, recycle-bin and user-picture state. SetUp names the simulated user, whose name
 * becomes the centre's title. TearDown clears the globals the last test sets so they do not carry
 * into later tests.
 */
#include "shell/catalogue.h"

#include <gtest/gtest.h>

#include "base/globals.h"
#include "platform/sim/sim.h"
#include "sim_fixture.h"
#include "store/item_store.h"

using namespace vyr;

namespace {

class CatalogueTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        sim::SetUserName("Ana");
    }
    void TearDown() override {
        RecycleBinFullQuery = nullptr;
        DragLocked = false;
        ZevarevIconsHidden = false;
    }

    // Members[0] holds the list's own number (checked below), so members start at index 1. With
    // Count 16, this copies Members[1] through Members[16].
    std::vector<int> Members(int list) const {
        return {GroupLists[list].Members.begin() + 1, GroupLists[list].Members.begin() + 1 + GroupLists[list].Count};
    }
    // Inclusive at both ends: Range(65, 80) has 16 items.
    static std::vector<int> Range(int first, int last) {
        std::vector<int> items;
        for (int item = first; item <= last; ++item) items.push_back(item);
        return items;
    }
};

TEST_F(CatalogueTest, EveryRowHasItsTitlePictureKindAndCommand) {
    BuildCatalogue();
    struct Row {
        int item;
        const char* title;
        const char* picture;
        std::int32_t kind;
        std::int32_t command;  // 0: none, and not built in
    };
    // Item 1 repeats command 81's title and picture as a system folder. Items 37 and 38 are the
    // two faces of the recycle bin that slot 2 copies. Rows with command 0 are not marked built
    // in.
    const Row rows[] = {
        {1, "My Computer", "My Computer.png", kKindSystemFolder, 81},
        {37, "Recycle Bin (Empty)", "RecycleEmpty.png", kKindRecycleBin, 101},
        {38, "Recycle Bin (Full)", "RecycleFull.png", kKindRecycleBin, 101},
        {39, "File", "File.png", kKindSystemFolder, 0},
        {40, "Blank Shortcut", "Shortcut.png", kKindSystemFolder, 0},
        {41, "Application", "Application.png", kKindSystemFolder, 0},
        {42, "Group", "Group.png", kKindSystemFolder, 0},
        {65, "Open Ana's Documents", "UserDoc.png", kKindCommand, 65},
        {66, "Modify User Name & User Icon", "UserIcon.png", kKindCommand, 66},
        {67, "Settings", "Setting.png", kKindCommand, 67},
        {68, "About VYR Zevarev", "About.png", kKindCommand, 68},
        {69, "Minimize", "Minimize.png", kKindCommand, 69},
        {70, "Hide VYR Zevarev", "HideVYR.png", kKindCommand, 70},
        {71, "Exit", "Exit.png", kKindCommand, 71},
        {72, "Always Hide Zevarev Icons", "Zevarev.png", kKindCommand, 72},
        {73, "Switch Zevarev", "Switch.png", kKindCommand, 73},
        {74, "Lock Dragging", "Lock Dragging.png", kKindCommand, 74},
        {75, "Sleep", "Sleep.png", kKindCommand, 75},
        {76, "Shut Down", "Shutdown.png", kKindCommand, 76},
        {77, "Restart", "Restart.png", kKindCommand, 77},
        {78, "Log Off", "LogOff.png", kKindCommand, 78},
        {79, "Lock This Computer", "LockWorkstation.png", kKindCommand, 79},
        {80, "Monitor Off", "MonitorOff.png", kKindCommand, 80},
        {81, "My Computer", "My Computer.png", kKindCommand, 81},
        {82, "Properties", "Properties.png", kKindCommand, 82},
        {83, "Personalize", "Personal.png", kKindCommand, 83},
        {84, "Screen Resolution", "Display.png", kKindCommand, 84},
        {85, "Uninstall a Program", "Uninstall.png", kKindCommand, 85},
        {86, "Network", "Network.png", kKindCommand, 86},
        {87, "IE Properties", "IEProperty.png", kKindCommand, 87},
        {88, "Control Panel", "CPanel.png", kKindCommand, 88},
        {89, "Workgroup", "Workgroup.png", kKindCommand, 89},
        {90, "Printers and Faxes", "Printer.png", kKindCommand, 90},
        {91, "Device Manager", "DeviceManager.png", kKindCommand, 91},
        {92, "Search", "Search.png", kKindCommand, 92},
        {93, "Run", "Run.png", kKindCommand, 93},
        {94, "Network Connections", "Network Connection.png", kKindCommand, 94},
        {101, "Empty Recycle Bin", "TrashEmpty.png", kKindCommand, 101},
        {102, "Open Recycle Bin", "TrashFull.png", kKindCommand, 102},
        {103, "Recycle Bin Status", "TrashCheck.png", kKindCommand, 103},
    };
    for (const Row& row : rows) {
        const ItemData& item = Items[row.item];
        EXPECT_EQ(item.Title.Get(), row.title) << row.item;
        EXPECT_EQ(item.IconFile.Get(), SysIconPath + row.picture) << row.item;
        EXPECT_EQ(item.Kind, row.kind) << row.item;
        EXPECT_EQ(item.CommandId, row.command) << row.item;
        // BuiltIn is expected exactly when the row has a command.
        EXPECT_EQ(item.BuiltIn, row.command != 0) << row.item;
    }
    // Slots 9–36 all start as blank slots with the shortcut picture.
    for (int slot = 9; slot <= 36; ++slot) {
        EXPECT_EQ(Items[slot].Title.Get(), "Blank Shortcut") << slot;
        EXPECT_EQ(Items[slot].Kind, kKindBlankSlot) << slot;
        EXPECT_EQ(Items[slot].IconFile.Get(), SysIconPath + "Shortcut.png") << slot;
    }
    // The gaps after each menu, and items past the catalogue, stay empty.
    for (int item : {95, 100, 104, 128}) EXPECT_EQ(Items[item].Kind, kKindEmpty) << item;
    EXPECT_EQ(Items[0].Kind, kKindCentre);
    EXPECT_EQ(Items[0].Title.Get(), "Ana");
    // No user picture file exists yet, so the centre has no icon.
    EXPECT_EQ(Items[0].IconFile.Get(), "") << "no user picture yet";
    // With the full-bin query unset, slot 2 equals the empty-bin row 37 as a whole, not just in
    // its title.
    EXPECT_EQ(Items[2], Items[37]) << "an empty recycle bin";
    // Even item 500, outside every row, gets an image index equal to its number.
    EXPECT_EQ(Items[500].ImageIndex, 500);
}

TEST_F(CatalogueTest, TheThreeMenusListTheirCommandsInOrder) {
    BuildCatalogue();
    EXPECT_EQ(Members(0), Range(65, 80));
    EXPECT_EQ(Members(1), Range(81, 94));
    EXPECT_EQ(Members(2), Range(101, 103));
    // Every list through kLastSlot, not only the three menus, records its own number in
    // Members[0].
    for (int list = 0; list <= kLastSlot; ++list) EXPECT_EQ(GroupLists[list].Members[0], list);
    // Building again must rebuild the menus rather than append; otherwise 65–80 would appear
    // twice.
    BuildCatalogue();
    EXPECT_EQ(Members(0), Range(65, 80)) << "a second build does not append again";
}

// Each switch is set before the build, so the build reads the machine's state rather than flipping
// items afterwards.
TEST_F(CatalogueTest, SwitchesRecycleBinAndUserPictureFollowTheMachine) {
    DragLocked = true;
    ZevarevIconsHidden = true;
    RecycleBinFullQuery = [] { return true; };
    sim::WriteFile(UserIconFile, "picture");
    BuildCatalogue();
    EXPECT_EQ(Items[74].Title.Get(), "Allow Dragging");
    EXPECT_EQ(Items[74].IconFile.Get(), SysIconPath + "Allow Dragging.png");
    EXPECT_EQ(Items[72].Title.Get(), "Always Show Zevarev Icons");
    // A full bin makes slot 2 a copy of row 38.
    EXPECT_EQ(Items[2], Items[38]);
    // Once the user picture file exists, the centre points at it.
    EXPECT_EQ(Items[0].IconFile.Get(), UserIconFile);
}

}  // namespace
