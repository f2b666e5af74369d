/*
 * Exercises the image cache on the simulated platform. Skin pictures are installed as program
 * resources and ring items get picture files of their own. The tests check which size classes each
 * item kind is cached at, the order of the sources an item's picture comes from, the centre
 * picture's framing, and staged loading of group members. They also cover rebuilding one size
 * class, drawing from the cache, and releasing pictures. SetUp installs every skin before each
 * test and TearDown frees all images and drawing objects after it.
 */
#include "items/image_cache.h"

#include <gtest/gtest.h>

#include "base/globals.h"
#include "dock/geometry.h"
#include "icon_bytes.h"
#include "pictures.h"
#include "platform/sim/sim.h"
#include "sim_fixture.h"
#include "store/item_store.h"

namespace {

using vyr::IconCache;
using vyr::Items;
using vyr::SkinCache;

// A resource name under the "CUSTOM" type, with the pixel size of the solid grey PNG installed for
// it.
struct SkinArt {
    const char* name;
    int width, height;
};

// The seventeen skins have sizes that mostly differ, so the sizes found in SkinCache show which
// resource was loaded where and at which class.
const SkinArt kSkins[] = {
    {"LOGO", 128, 128},      {"MENUSELECT", 248, 38}, {"MENUMOUSEDOWN", 248, 38}, {"MENUUPUNSELECT", 248, 25},
    {"MENUUPSELECT", 248, 25}, {"MENUDOWNUNSELECT", 248, 25}, {"MENUDOWNSELECT", 248, 25}, {"MENUSPACE", 248, 5},
    {"MENUBODY", 268, 38},   {"MENUTOP", 268, 12},    {"MENUBOTTOM", 268, 12},    {"BORDER", 200, 200},
    {"NODROP", 64, 64},      {"ADDICON", 110, 110},   {"REPLACEICON", 64, 64},    {"DELICON", 640, 128},
    {"BACKSELECTCOLOR", 128, 128},
};

class ImageCacheTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        for (const SkinArt& skin : kSkins)
            sim::SetProgramResource("CUSTOM", skin.name, pictures::SolidPng(skin.width, skin.height, 0xFF808080u));
    }
    void TearDown() override {
        vyr::FreeAllImages();
        vyr::FreeDrawingObjects();
    }

    // Returns 0 for an absent class, so "not cached" is checked as an expected side of 0 instead
    // of dereferencing a null bitmap.
    static int Side(const vyr::CacheColumn& column, int sizeClass) {
        const platform::CachedBitmap& bitmap = column.Scaled[sizeClass];
        return bitmap ? platform::CachedBitmapWidth(*bitmap) : 0;
    }
    static int MasterWidth(const vyr::CacheColumn& column) {
        return column.Master ? platform::ImageWidth(*column.Master) : 0;
    }
    // A ring item of the given kind with a picture file of its own.
    void MakeItem(int item, std::int32_t kind, int side = 40) {
        // The picture is named by the item number under IconCachePath and filled solid green,
        // which the drawing test looks for.
        std::string file = vyr::IconCachePath + std::to_string(item) + ".png";
        ASSERT_TRUE(sim::WriteFile(file, pictures::SolidPng(side, side, 0xFF00FF00u)));
        // Resetting the item first drops fields left by an earlier case, which matters where one
        // item number is reused for several kinds.
        Items[item] = {};
        Items[item].Kind = kind;
        Items[item].IconFile.Set(file);
        // Pointing ImageIndex at the item itself makes it show its own cache column instead of a
        // borrowed one.
        Items[item].ImageIndex = item;
    }
};

TEST_F(ImageCacheTest, SkinsLoadAtTheirSizeClassesAndTheRingPictureSetsTheCentreSquare) {
    vyr::LoadAllImages();
    // SkinCache holds 33 columns, although only seventeen resources are installed.
    ASSERT_EQ(SkinCache.size(), 33u);
    struct Expect {
        int skin, sizeClass, width, height;
    };
    // Each row gives a skin column, a size class (0 meaning the master) and the expected pixel
    // size. {17, 1, 48, 48} shows a skin scaled into a 48-pixel class, because no installed
    // resource is 48 pixels wide.
    const Expect expected[] = {{1, 1, 248, 38}, {6, 1, 248, 25}, {7, 1, 248, 5}, {10, 1, 268, 12}, {17, 1, 48, 48},
                               {8, 0, 268, 38}, {12, 0, 200, 200}, {19, 0, 640, 128}, {20, 0, 128, 128}};
    for (const Expect& e : expected) {
        const vyr::CacheColumn& column = SkinCache[e.skin];
        if (e.sizeClass == 0) {
            ASSERT_TRUE(column.Master) << e.skin;
            EXPECT_EQ(platform::ImageWidth(*column.Master), e.width) << e.skin;
            EXPECT_EQ(platform::ImageHeight(*column.Master), e.height) << e.skin;
        } else {
            ASSERT_TRUE(column.Scaled[e.sizeClass]) << e.skin;
            EXPECT_EQ(platform::CachedBitmapWidth(*column.Scaled[e.sizeClass]), e.width) << e.skin;
            EXPECT_EQ(platform::CachedBitmapHeight(*column.Scaled[e.sizeClass]), e.height) << e.skin;
        }
    }
    // Column 20 has a scaled copy in every class from 1 to 4 at that class's CacheSizes side, and
    // none in class 5.
    for (int sizeClass = 1; sizeClass <= 4; ++sizeClass)
        EXPECT_EQ(Side(SkinCache[20], sizeClass), vyr::CacheSizes[sizeClass]);
    EXPECT_TRUE(SkinCache[0].Empty()) << "the logo is only the centre's stand-by picture";
    EXPECT_TRUE(SkinCache[20].Scaled[5] == nullptr);

    // With a 200-pixel centre icon, the centre slot's zoom corner sits 100 pixels left of and
    // above the centre, and its label starts 100 pixels below it.
    EXPECT_EQ(vyr::CentreIconSize, 200);
    const vyr::SlotRect& centre = vyr::SlotGeometry[0];
    EXPECT_EQ(centre.ZoomX, vyr::CentreX - 100);
    EXPECT_EQ(centre.ZoomY, vyr::CentreY - 100);
    EXPECT_EQ(centre.LabelY, vyr::CentreY + 100);

    for (const auto& fade : vyr::FadeAttributes) EXPECT_TRUE(fade);
    EXPECT_TRUE(vyr::BackBrush && vyr::ClearBrush);
}

TEST_F(ImageCacheTest, EachKindGetsItsSizeClasses) {
    struct Case {
        std::int32_t kind;
        int class1, class4, master;
    };
    // Each row gives the sides expected in classes 1 and 4 and the master width, with 0 meaning
    // absent. Shortcuts, groups and the recycle bin get class 1 at 48 and keep the 40-pixel
    // master. Group members and commands get only class 4 at 32. The centre keeps only its master,
    // and kind 3 and empty items get nothing.
    const Case cases[] = {
        {vyr::kKindShortcut, 48, 0, 40},     {vyr::kKindGroup, 48, 0, 40},  {vyr::kKindRecycleBin, 48, 0, 40},
        {vyr::kKindGroupMember, 0, 32, 0},   {vyr::kKindCommand, 0, 32, 0}, {vyr::kKindCentre, 0, 0, 40},
        {3, 0, 0, 0},                        {vyr::kKindEmpty, 0, 0, 0},
    };
    for (const Case& c : cases) {
        MakeItem(10, c.kind);
        vyr::BuildIconCache(10);
        EXPECT_EQ(Side(IconCache[10], 1), c.class1) << c.kind;
        EXPECT_EQ(Side(IconCache[10], 4), c.class4) << c.kind;
        EXPECT_EQ(MasterWidth(IconCache[10]), c.master) << c.kind;
        // Freeing the column between kinds keeps one kind's pictures from being counted for the
        // next.
        IconCache[10].Free();
    }
}

TEST_F(ImageCacheTest, SourcesFallBackFromCustomIconToIconFileToShellIconToAStandByPicture) {
    MakeItem(12, vyr::kKindShortcut, 40);
    vyr::ItemData& data = Items[12];
    ASSERT_TRUE(sim::WriteFile("C:\\custom.png", pictures::SolidPng(30, 30, 0xFFFF0000u)));
    data.CustomIcon.Set("C:\\custom.png");
    data.Link.Set("C:\\Tools\\tool.exe");
    ASSERT_TRUE(sim::WriteFile("C:\\Tools\\tool.exe", "MZ"));
    sim::SetShellIcon("C:\\Tools\\tool.exe", icon_bytes::Dib32(24, 0xFF0000FFu));

    // Thirty pixels is the custom icon, 40 is the item's own picture from MakeItem, and 24 is the
    // shell icon set for the link's target.
    const int expectedMaster[] = {30, 40, 24};
    for (int width : expectedMaster) {
        vyr::BuildIconCache(12);
        EXPECT_EQ(MasterWidth(IconCache[12]), width);
        // ImageIndex stays on the item's own column while any source still gives a picture.
        EXPECT_EQ(data.ImageIndex, 12);
        // Take away the source just used.
        if (width == 30) sim::WriteFile("C:\\custom.png", "damaged");
        if (width == 40) platform::RemoveFile(data.IconFile.Get());
    }

    // No source at all: the item borrows a stand-by picture and nothing is cached for it.
    data.Link.Set("C:\\Tools\\gone.exe");
    // Each fallback kind names the column it borrows: 40 for shortcuts, 41 for programs and 39 for
    // files. The item's own column stays empty because nothing was built for it.
    const std::pair<std::uint8_t, int> fallbacks[] = {{vyr::kFallbackShortcut, 40}, {vyr::kFallbackProgram, 41}, {vyr::kFallbackFile, 39}};
    for (auto [fallback, borrowed] : fallbacks) {
        data.FallbackImage = fallback;
        vyr::BuildIconCache(12);
        EXPECT_EQ(data.ImageIndex, borrowed);
        EXPECT_TRUE(IconCache[12].Empty());
    }

    // Its own picture is back: the item shows its own column again.
    data.CustomIcon.Set("C:\\custom.png");
    sim::WriteFile("C:\\custom.png", pictures::SolidPng(30, 30, 0xFFFF0000u));
    vyr::BuildIconCache(12);
    EXPECT_EQ(data.ImageIndex, 12);
    EXPECT_EQ(MasterWidth(IconCache[12]), 30);
}

TEST_F(ImageCacheTest, StandByPicturesCarryTheMenuSizeForMenuEntriesThatBorrowThem) {
    // Items 39 to 41 are the stand-by columns. They are built as shortcuts, which alone would get
    // only class 1, but the test expects class 4 as well because menu entries borrow them.
    for (int standBy : {39, 40, 41}) MakeItem(standBy, vyr::kKindShortcut);
    // Both a group member and a command lose their link and fall back to the file stand-by, 39.
    for (auto [member, kind] : {std::pair{129, vyr::kKindGroupMember}, {130, vyr::kKindCommand}}) {
        Items[member].Kind = kind;
        Items[member].FallbackImage = vyr::kFallbackFile;
        Items[member].Link.Set("C:\\gone.exe");
    }
    vyr::LoadAllImages();
    for (int member : {129, 130}) EXPECT_EQ(Items[member].ImageIndex, 39);
    for (int standBy : {39, 40, 41}) {
        EXPECT_EQ(Side(IconCache[standBy], 4), 32) << standBy;
        EXPECT_EQ(Side(IconCache[standBy], 1), 48) << standBy;
    }
}

TEST_F(ImageCacheTest, TheCentrePictureIsFramedAtItsOwnSize) {
    // Larger than 128 pixels: keeps its size, only the first 128 x 128 lose their outer ring.
    ASSERT_TRUE(sim::WriteFile("C:\\me.png", pictures::SolidPng(160, 160, 0xFF336699u)));
    // The trailing spaces are expected to be trimmed from the stored path when the images load.
    Items[0].IconFile.Set("C:\\me.png  ");
    vyr::LoadAllImages();
    EXPECT_EQ(Items[0].IconFile.Get(), "C:\\me.png");
    ASSERT_TRUE(IconCache[0].Master);
    // ReadPixels is taken as row-major, the layout Picture::At indexes into.
    pictures::Picture picture{160, 160, platform::ReadPixels(*IconCache[0].Master)};
    auto alpha = [&](int x, int y) { return picture.At(x, y) >> 24; };
    // Rows and columns 0 and 127 of the first 128 by 128 pixels, plus the four points one step in
    // at (1, 1), (126, 1), (126, 126) and (1, 126), are expected to be transparent. Points two
    // steps in, and everything past 128, stay opaque.
    for (int i = 0; i < 128; ++i) {
        EXPECT_EQ(alpha(i, 0), 0u) << i;
        EXPECT_EQ(alpha(0, i), 0u) << i;
        EXPECT_EQ(alpha(127, i), 0u) << i;
        EXPECT_EQ(alpha(i, 127), 0u) << i;
    }
    for (auto [x, y] : {std::pair{1, 1}, {126, 1}, {126, 126}, {1, 126}}) EXPECT_EQ(alpha(x, y), 0u) << x << "," << y;
    for (auto [x, y] : {std::pair{2, 2}, {125, 125}, {64, 64}, {140, 0}, {0, 140}, {128, 128}, {159, 159}})
        EXPECT_EQ(alpha(x, y), 255u) << x << "," << y;

    // Without a picture file of its own the centre shows the logo.
    Items[0].IconFile.Set("C:\\gone.png");
    // The images are freed first so that the reload starts from empty columns.
    vyr::FreeAllImages();
    vyr::LoadAllImages();
    // The 128-pixel width is the LOGO skin's size.
    EXPECT_EQ(MasterWidth(IconCache[0]), 128);
}

TEST_F(ImageCacheTest, TheRingsPicturesLoadFirstAndTheGroupMembersAfter) {
    // Items 4 and 65 are ring items, while 129 and 1024 are group members whose pictures must wait
    // for LoadMemberImages.
    MakeItem(4, vyr::kKindShortcut);
    MakeItem(65, vyr::kKindCommand);
    MakeItem(129, vyr::kKindGroupMember);
    MakeItem(1024, vyr::kKindGroupMember);
    // The default groups' members may have been drawn already; this test starts from nothing.
    vyr::FreeAllImages();
    vyr::LoadRingImages();
    EXPECT_EQ(Side(IconCache[4], 1), 48);
    EXPECT_EQ(Side(IconCache[65], 4), 32);
    EXPECT_TRUE(IconCache[129].Empty());
    EXPECT_TRUE(IconCache[1024].Empty());
    vyr::LoadMemberImages();
    EXPECT_EQ(Side(IconCache[129], 4), 32);
    EXPECT_EQ(Side(IconCache[1024], 4), 32);
}

TEST_F(ImageCacheTest, MembersMadeInIdleTimeComeAFewAtATimeAndAGroupAboutToShowGetsItsOwnAtOnce) {
    for (int item : {129, 130, 131, 1024}) MakeItem(item, vyr::kKindGroupMember);
    // Group 7 is emptied and given only member 1024, so EnsureMemberImages(7) has exactly one
    // picture to make.
    vyr::GroupLists[7].Count = 0;
    ASSERT_TRUE(vyr::AppendMember(7, 1024));
    vyr::FreeAllImages();
    vyr::LoadRingImages();
    vyr::DeferMemberImages();

    vyr::EnsureMemberImages(7);
    EXPECT_EQ(Side(IconCache[1024], 4), 32) << "the group's member is made for its menu";
    EXPECT_TRUE(IconCache[129].Empty());
    // With a batch size of 2, the first batch reaches item 130 but not 131, and returns true
    // because members are still waiting.
    EXPECT_TRUE(vyr::LoadMoreMemberImages(2));
    EXPECT_EQ(Side(IconCache[130], 4), 32);
    EXPECT_TRUE(IconCache[131].Empty()) << "two at a time";
    // Each call returns false only once nothing is left waiting, so the loop drains the rest.
    while (vyr::LoadMoreMemberImages(2)) {
    }
    EXPECT_EQ(Side(IconCache[131], 4), 32);

    // A reload makes everything itself: nothing is left for the idle time to make again.
    vyr::DeferMemberImages();
    vyr::FreeAllImages();
    // Freeing all images after DeferMemberImages leaves nothing waiting, so the first idle call
    // already returns false.
    EXPECT_FALSE(vyr::LoadMoreMemberImages(1));
    EXPECT_TRUE(IconCache[129].Empty());
}

TEST_F(ImageCacheTest, RebuildingASizeClassTouchesOnlyThatClassOfTheRingItems) {
    MakeItem(5, vyr::kKindShortcut);
    MakeItem(64, vyr::kKindSystemFolder);
    MakeItem(70, vyr::kKindShortcut);
    MakeItem(200, vyr::kKindGroupMember);
    vyr::LoadAllImages();
    ASSERT_EQ(Side(IconCache[5], 1), 48);

    // Only class 1 changes size. Items 5 and 64 are rebuilt at 56, which shows item 64 is the last
    // one included. Item 70 keeps 48, and skin column 20's class 2 keeps its old size.
    vyr::CacheSizes[1] = 56;
    vyr::RebuildSizeClass(1);
    EXPECT_EQ(Side(IconCache[5], 1), 56);
    EXPECT_EQ(Side(IconCache[64], 1), 56);
    EXPECT_EQ(Side(IconCache[70], 1), 48) << "items past 64 are not rebuilt";
    EXPECT_EQ(Side(IconCache[200], 4), 32) << "group members keep their menu pictures";
    EXPECT_EQ(Side(IconCache[200], 1), 0);
    EXPECT_EQ(Side(SkinCache[20], 1), 56);
    EXPECT_EQ(Side(SkinCache[20], 2), vyr::CacheSizes[2]);

    vyr::CacheSizes[2] = 100;
    // At 100 pixels the class is larger than the 40-pixel master, so it must be made from the
    // master by enlarging it.
    vyr::RebuildSizeClass(2);
    EXPECT_EQ(Side(IconCache[5], 2), 100) << "the magnified class is made from the master";
}

TEST_F(ImageCacheTest, DrawingCachedClassesIgnoresTheSizeAndTheMasterIsScaledThroughAttributes) {
    MakeItem(5, vyr::kKindShortcut);
    vyr::LoadAllImages();
    platform::Image surface = platform::CreateBitmap(200, 100);
    platform::Graphics graphics = platform::GraphicsOnImage(*surface);

    // Class 1 drawn at (10, 10) covers 10 to 57 whatever width and height are asked, so (55, 55)
    // is green and (58, 58) is untouched.
    vyr::DrawItemImage(*graphics, 5, 1, 10, 10, -1, -1, nullptr);
    // The 80 by 80 master at (100, 0) covers (140, 40). Drawn through the half-alpha fade, it
    // leaves an alpha of about 128 there.
    vyr::DrawItemImage(*graphics, 5, 0, 100, 0, 80, 80, vyr::FadeAttributes[4].get());  // alpha 0.5
    // If the empty entry drew anything at (0, 0), the check at (5, 5) would not stay 0.
    vyr::DrawItemImage(*graphics, 6, 1, 0, 0, -1, -1, nullptr);      // an empty entry
    vyr::DrawItemImage(*graphics, 5000, 0, 0, 0, 50, 50, nullptr);  // no such item
    vyr::DrawSkinImage(*graphics, 40, 1, 0, 0, -1, -1, nullptr);     // no such skin
    graphics.reset();
    pictures::Picture frame{200, 100, platform::ReadPixels(*surface)};
    EXPECT_EQ(frame.At(12, 12), 0xFF00FF00u);
    EXPECT_EQ(frame.At(55, 55), 0xFF00FF00u);
    EXPECT_EQ(frame.At(58, 58), 0u) << "class 1 is 48 pixels whatever the size asked";
    EXPECT_NEAR(static_cast<int>(frame.At(140, 40) >> 24), 128, 2);
    EXPECT_EQ(frame.At(5, 5), 0u);
    EXPECT_EQ(frame.At(190, 90), 0u);
}

TEST_F(ImageCacheTest, DeletingAnItemOrResettingItsIconReleasesItsPictures) {
    MakeItem(5, vyr::kKindShortcut);
    MakeItem(6, vyr::kKindShortcut);
    vyr::LoadAllImages();
    ASSERT_FALSE(IconCache[5].Empty());
    vyr::DeleteItem(5);
    EXPECT_TRUE(IconCache[5].Empty());
    vyr::ResetCustomIcon(6);
    EXPECT_TRUE(IconCache[6].Empty());

    platform::Image surface = platform::CreateBitmap(4, 4);
    platform::Graphics graphics = platform::GraphicsOnImage(*surface);
    // ClearSurface stores the given ARGB as is, so the alpha byte read back is 0x40.
    vyr::ClearSurface(*graphics, 0x40FFFFFFu);
    graphics.reset();
    EXPECT_EQ(platform::ReadPixels(*surface)[0] >> 24, 0x40u);
}

TEST_F(ImageCacheTest, ReloadingBuildsTheCacheAgainFromTheStore) {
    MakeItem(5, vyr::kKindShortcut);
    vyr::LoadAllImages();
    // Column 7 belongs to no item, so only a reload that rebuilds the cache from the store would
    // empty it.
    IconCache[7].Master = pictures::Solid(2, 2, 0xFFFFFFFFu);  // a stale entry
    vyr::ReloadAll({.defaultSettings = true, .defaultItems = true});
    EXPECT_TRUE(IconCache[7].Empty());
    EXPECT_FALSE(SkinCache[12].Empty());
    EXPECT_TRUE(vyr::ReleaseItemImages);
}

}  // namespace
