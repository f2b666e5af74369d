/*
 * Checks InitData's screen-derived values and defaults, and how ReloadAll treats icons, items and
 * the run-at-log-on entry. Everything runs against the simulated platform, which each fixture's
 * SetUp resets so that the files, registry and globals of one test do not reach the next. Several
 * tests call InitData again after changing the simulated screen, so each call must recompute
 * everything from the current screen.
 */
#include "app/reload.h"

#include <array>
#include <string>

#include "base/globals.h"
#include "base/registry_access.h"
#include "platform/sim/sim.h"
#include "sim_fixture.h"
#include "store/item_file.h"
#include "store/item_store.h"
#include "store/settings_file.h"

using namespace vyr;

namespace {

class InitDataTest : public ::testing::Test {
protected:
    void SetUp() override { sim::Reset(); }
};

// The cases fit CentreY = (height + caption) / 2 and MaxRadius = CentreY - 80, with CircleRadius
// capped at 300. For example, 740 + 20 gives 380, 300 and 300, while 738 + 20 gives 379 and 299
// for both.
TEST_F(InitDataTest, ScreenValuesFollowTheScreenHeight) {
    struct Case {
        int width, height, caption;
        int centreY, maxRadius, circleRadius, maxMenuRows;
    } const cases[] = {
        {800, 580, 20, 300, 220, 220, 12},
        {1600, 1170, 30, 600, 520, 300, 18},
        {1024, 738, 20, 379, 299, 299, 16},  // 299 is still the radius itself
        {1024, 740, 20, 380, 300, 300, 17},
    };
    for (const Case& c : cases) {
        sim::SetScreen(c.width, c.height, c.caption);
        InitData({.firstTime = true});
        EXPECT_EQ(ScreenHeightPx, c.height + c.caption);
        EXPECT_EQ(CentreY, c.centreY);
        EXPECT_EQ(MaxRadius, c.maxRadius);
        EXPECT_EQ(CircleRadius, c.circleRadius);
        EXPECT_EQ(MaxMenuRows, c.maxMenuRows) << c.height;
        EXPECT_EQ(ScreenWidthTw, c.width * 15);
        // 800 pixels gives 12000 twips, and (12000 - 6240) / 2 = 2880.
        EXPECT_EQ(MinBarLeft, (c.width * 15 - 6240) / 2);
        EXPECT_EQ(MinBarTop, (c.height + c.caption) * 15 - 1035);
    }
}

// Halves round to the even neighbour: 511.5 becomes 512 but 510.5 becomes 510. The pixel width
// stays 1021 whatever the twips per pixel.
TEST_F(InitDataTest, OddScreenSizesRoundHalfToEven) {
    sim::SetScreen(1023, 700, 25);  // 725 high
    InitData({.firstTime = true});
    EXPECT_EQ(CentreX, 512);  // 511.5
    EXPECT_EQ(CentreY, 362);  // 362.5
    sim::SetScreen(1021, 700, 27);
    InitData({.firstTime = true});
    EXPECT_EQ(CentreX, 510);  // 510.5
    EXPECT_EQ(CentreY, 364);  // 363.5
    sim::SetTwipsPerPixel(12);  // 120 dpi
    sim::SetScreen(1021, 700, 27);
    InitData({.firstTime = true});
    EXPECT_EQ(ScreenWidthTw, 1021 * 12);
    EXPECT_EQ(ScreenWidthPx, 1021);
    EXPECT_EQ(MinBarLeft, 3006);  // (12252 - 6240) / 2
    // Odd widths in twips put the minimised bar's default on a half.
    sim::SetTwipsPerPixel(15);
    sim::SetScreen(1023, 700, 25);
    InitData({.firstTime = true});
    // (15345 - 6240) / 2 = 4552.5, and the even neighbour is 4552.
    EXPECT_EQ(MinBarLeft, 4552);  // 4552.5
    sim::SetScreen(1021, 700, 27);
    InitData({.firstTime = true});
    EXPECT_EQ(MinBarLeft, 4538);  // 4537.5
}

TEST_F(InitDataTest, DefaultsAndConstants) {
    InitData({.firstTime = true});
    EXPECT_EQ(NormalIconSize, 48);
    EXPECT_EQ(MagnifiedIconSize, 64);
    EXPECT_EQ(IconQuantity, 24);
    EXPECT_EQ(Opacity, 192);
    // Opacity 192 (0xC0) lands in the top byte of the ARGB value over a zero colour.
    EXPECT_EQ(BackColorArgb, 0xC0000000u);
    EXPECT_EQ(CentreIconSize, 190);
    EXPECT_EQ(HoverSlot, -1);
    EXPECT_EQ(MenuFocusRow, -1);
    EXPECT_EQ((std::array<std::int32_t, 5>{0, 48, 64, 128, 32}), CacheSizes);
    EXPECT_EQ(PngSignature[0], 137);
    EXPECT_EQ(PngSignature[7], 10);
    EXPECT_EQ(SkinNames[12], "BORDER");
    EXPECT_EQ(SkinNames[11], "");
    EXPECT_EQ(SkinNames[20], "BACKSELECTCOLOR");
    EXPECT_EQ(FadeLevels[0], 0);
    // The fade levels fit index * 255 / 32, rounded: 1 gives 7.96875, which becomes 8, and 16
    // gives 127.5, which becomes 128.
    EXPECT_EQ(FadeLevels[1], 8);   // 7.96875
    EXPECT_EQ(FadeLevels[16], 128);  // 127.5
    EXPECT_EQ(FadeLevels[32], 255);
    EXPECT_FLOAT_EQ(FadeMatrices[0][3][3], 0.9f);
    EXPECT_NEAR(FadeMatrices[9][3][3], 0.0f, 1e-6);
    EXPECT_FLOAT_EQ(FadeMatrices[4][0][0], 1.0f);
    EXPECT_FLOAT_EQ(FadeMatrices[4][3][2], 0.0f);
}

class ReloadTest : public ::testing::Test {
protected:
    void SetUp() override { sim::Reset(); }
};

// SaveItems followed by a reload with recheckIcons stores text fields trimmed and space-padded to
// 255. "C:\a.png" has 8 characters, which leaves 247 spaces, and an all-NUL field comes back as
// all spaces. The second DimensionItemStore clears the default groups that InitData set up.
TEST_F(ReloadTest, RecheckingIconsStoresBothPathsTrimmed) {
    SetUpFolders();
    DimensionItemStore();
    InitData({.firstTime = true});
    DimensionItemStore();  // not the default groups
    Items[130].IconFile.SetRaw(u"  C:\\a.png  ");
    Items[130].CustomIcon.SetRaw(std::u16string(255, u'\0'));
    Items[131].Kind = kKindGroupMember;  // a member whose picture and link are both gone
    Items[131].Link.Set("C:\\gone.exe");
    Items[131].IconFile.Set(IconCachePath + "gone.png");
    Items[0].Kind = kKindCentre;  // no user picture
    ASSERT_TRUE(SaveItems());
    ReloadAll({.recheckIcons = true});
    EXPECT_EQ(Items[130].IconFile.Raw(), u"C:\\a.png" + std::u16string(247, u' '));
    EXPECT_EQ(Items[130].CustomIcon.Raw(), std::u16string(255, u' '));
    EXPECT_EQ(Items[131].IconFile.Get(), SysIconPath + "Problem.png") << "the picture is made again";
    EXPECT_EQ(Items[0].IconFile.Get(), "") << "the centre keeps showing the logo";
}

// Resetting the settings promises to keep the shortcuts: with their file unreadable, the ones in
// memory are all there is, and the default groups must not replace them.
TEST_F(ReloadTest, AReloadKeepsTheItemsInMemoryWhenTheirFileCannotBeRead) {
    SetUpFolders();
    DimensionItemStore();
    InitData({.firstTime = true});
    Items[0].Title.Set("Ann");
    Items[5].Kind = kKindShortcut;
    Items[5].Title.Set("Mine");
    GroupLists[5].Members[1] = 200;
    ASSERT_TRUE(sim::WriteFile(MenuFile, "not an item file"));
    ASSERT_TRUE(sim::WriteFile(MenuFileBak, "not an item file"));
    // None of these three option sets asks for default items, so each reload must leave the items
    // in memory as they were.
    for (ReloadOptions options : {ReloadOptions{}, ReloadOptions{.defaultSettings = true}, ReloadOptions{.recheckIcons = true}}) {
        ReloadAll(options);
        EXPECT_EQ(Items[0].Title.Get(), "Ann");
        EXPECT_EQ(Items[5].Title.Get(), "Mine");
        EXPECT_EQ(GroupLists[5].Members[1], 200);
    }
    ReloadAll({.defaultItems = true});
    EXPECT_NE(Items[5].Title.Get(), "Mine") << "the default items were asked for";
}

TEST_F(ReloadTest, RunAtLogOnRenewsTheRunEntryOnlyWhenTheSettingsAreTaken) {
    const std::string runKey = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
    SetUpFolders();
    DimensionItemStore();
    std::string file(kCfgRecordSize, '\0');
    // Offset 26 is the 16-bit loadAtStartup field. 0xFFFF is what Bool16 writes for true, and any
    // nonzero value reads as true. With every other byte zero, the 0,0 window position goes to the
    // default place.
    file[26] = file[27] = '\xFF';  // run at log-on
    sim::WriteFile(CfgFile, file);
    InitData({.firstTime = true});
    ASSERT_TRUE(LoadSettings());
    EXPECT_TRUE(IsEmpty(RegReadValue(runKey, "VYR Zevarev"))) << "reading the file writes nothing";
    // Only InitData with loadSettings writes the Run entry; LoadSettings on its own does not.
    InitData({.firstTime = true, .loadSettings = true});
    EXPECT_TRUE(LoadAtStartup);
    EXPECT_EQ(ResultText(RegReadValue(runKey, "VYR Zevarev")), "\"C:\\Program Files\\VYR Zevarev\\VYRZevarev.exe\"");
}

}  // namespace
