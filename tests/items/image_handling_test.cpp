#include "items/image_handling.h"

#include <gtest/gtest.h>

#include "icon_bytes.h"
#include "pictures.h"
#include "platform/sim/sim.h"
#include "sim_fixture.h"
#include "store/globals.h"
#include "store/item_store.h"

namespace {

using vyr::Items;

class ImageHandlingTest : public SimTest {
protected:
    const std::string dll = "C:\\Program Files\\Fixture\\icons.dll";
    const int item = 5;
    std::string destination;

    void SetUp() override {
        SimTest::SetUp();
        ASSERT_TRUE(sim::WriteFile(dll, pictures::HostFixture("icons.dll")));
        destination = vyr::IconCachePath + "0.png";
        Items[item].IconFile.Set(destination);
        vyr::LastClassifiedItem = item;
    }
};

TEST_F(ImageHandlingTest, ExtractionChoosesTheGroupByIndexAndTheImageBySizeAndDepth) {
    struct Case {
        std::int64_t index;
        int side;
        std::uint32_t centre;  // straight ARGB at the middle of the picture
    };
    const Case cases[] = {
        {1, 32, 0xFFFFFF00u},   // 8 and 32 bits at 32 pixels: the 32-bit image
        {-102, 32, 0xFFFFFF00u},  // a negative index names the group's resource number
        {2, 48, 0xFF000080u},   // a 4-bit image with a mask
        {7, 48, 0xFF000080u},   // past the last group: the last group
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(sim::WriteFile(destination, "stale"));
        ASSERT_TRUE(vyr::ExtractIconFromFile(dll, c.index, -1)) << c.index;
        pictures::Picture picture = pictures::Read(destination);
        ASSERT_EQ(picture.width, c.side) << c.index;
        EXPECT_EQ(picture.height, c.side);
        EXPECT_EQ(picture.At(c.side * 3 / 4, c.side / 2), c.centre) << c.index;
    }
    // The 4-bit image's mask makes its left half transparent.
    EXPECT_EQ(pictures::Read(destination).At(4, 24) >> 24, 0u);
}

TEST_F(ImageHandlingTest, A256PixelPngImageIsWrittenByteForByte) {
    ASSERT_TRUE(vyr::ExtractIconFromFile(dll, 0, item));
    EXPECT_EQ(sim::ReadFile(destination), pictures::HostFixture("sizes-256.png"));
}

TEST_F(ImageHandlingTest, FilesThatGiveNoIconWriteNothing) {
    std::string image = pictures::HostFixture("icons.dll");
    const std::pair<const char*, std::string> files[] = {
        {"C:\\plain.exe", pictures::HostFixture("plain.exe")},  // no icon groups
        {"C:\\cut.dll", image.substr(0, image.size() / 2)},
        {"C:\\text.dll", "MZ but nothing else"},
        {"C:\\note.txt", "just words"},
    };
    for (const auto& [path, bytes] : files) {
        ASSERT_TRUE(sim::WriteFile(path, bytes));
        EXPECT_FALSE(vyr::ExtractIconFromFile(path, 0, item)) << path;
        EXPECT_FALSE(sim::Exists(destination)) << path;
    }
    EXPECT_FALSE(vyr::ExtractIconFromFile(dll, -999, item)) << "no group with that number";
    EXPECT_FALSE(vyr::ExtractIconFromFile("C:\\missing.dll", 0, item));
    EXPECT_FALSE(sim::Exists(destination));
}

TEST_F(ImageHandlingTest, IconFilesConvertTheirBestImage) {
    std::string png256 = pictures::SolidPng(256, 256, 0xC00000FFu);
    std::string dib48 = icon_bytes::Dib32(48, 0xFF00FF00u, true);
    const std::string ico = "C:\\Icons\\a.ico";

    ASSERT_TRUE(sim::WriteFile(ico, icon_bytes::IconFile({{16, 32, icon_bytes::Dib32(16, 0xFFFF0000u)}, {256, 32, png256}})));
    ASSERT_TRUE(vyr::ConvertIconFile(ico, destination));
    EXPECT_EQ(sim::ReadFile(destination), png256) << "a PNG image is copied unchanged";

    ASSERT_TRUE(sim::WriteFile(ico, icon_bytes::IconFile({{16, 32, icon_bytes::Dib32(16, 0xFFFF0000u)}, {48, 32, dib48}})));
    ASSERT_TRUE(vyr::ConvertIconFile(ico, destination));
    pictures::Picture picture = pictures::Read(destination);
    ASSERT_EQ(picture.width, 48);
    EXPECT_EQ(picture.At(40, 20), 0xFF00FF00u);

    // An ".ico" that is really a PNG file is re-saved as PNG.
    ASSERT_TRUE(sim::WriteFile(ico, pictures::SolidPng(20, 10, 0xFF123456u)));
    ASSERT_TRUE(vyr::ConvertIconFile(ico, destination));
    picture = pictures::Read(destination);
    EXPECT_EQ(picture.width, 20);
    EXPECT_EQ(picture.At(5, 5), 0xFF123456u);
}

TEST_F(ImageHandlingTest, DamagedIconFilesGiveNoPicture) {
    std::string good = icon_bytes::IconFile({{32, 32, icon_bytes::Dib32(32, 0xFFFF0000u)}});
    std::string badOffset = good;
    badOffset[6 + 12] = '\x7F';  // the image would start far behind the file's end
    std::string hugeBitmap = good;
    hugeBitmap[22 + 4] = '\xFF', hugeBitmap[22 + 5] = '\x7F';  // a bitmap header claiming 32767 pixels
    const std::string cases[] = {badOffset, hugeBitmap, good.substr(0, 30), good.substr(0, 6 + 16 + 60), "\0\0\1\0"};
    for (const std::string& bytes : cases) {
        ASSERT_TRUE(sim::WriteFile("C:\\bad.ico", bytes));
        EXPECT_FALSE(vyr::ConvertIconFile("C:\\bad.ico", destination));
        EXPECT_FALSE(sim::Exists(destination));
    }
}

TEST_F(ImageHandlingTest, ExtractionModes) {
    // Shortcut mode: an icon file that does not exist gives way to the target.
    vyr::ShortcutIconSource shortcut{"C:\\gone.ico", 1, dll};
    ASSERT_TRUE(vyr::ExtractItemIcon(vyr::kExtractShortcut, "", 0, shortcut));
    EXPECT_EQ(pictures::Read(destination).width, 32);

    // Installer-package mode: the shell's icon of the package, into the numbered item.
    const std::string package = "C:\\Setup\\tool.msi";
    ASSERT_TRUE(sim::WriteFile(package, "package"));
    sim::SetShellIcon(package, icon_bytes::Dib32(32, 0x80FF0000u));
    Items[7].IconFile.Set(vyr::IconCachePath + "7.png   ");
    ASSERT_TRUE(vyr::ExtractItemIcon(vyr::kExtractInstaller, package, 7));
    EXPECT_EQ(Items[7].IconFile.Get(), vyr::IconCachePath + "7.png");
    EXPECT_EQ(pictures::Read(vyr::IconCachePath + "7.png").At(3, 3), 0x80FF0000u);
    EXPECT_FALSE(vyr::ExtractItemIcon(vyr::kExtractInstaller, "C:\\Setup\\gone.msi", 7));

    EXPECT_TRUE(vyr::ExtractItemIcon(9, "", 0)) << "other modes do nothing";
}

TEST_F(ImageHandlingTest, RebuildingAnItemPicture) {
    vyr::ItemData& data = Items[item];
    data.Link.Set("C:\\gone\\tool.exe");
    vyr::RebuildItemIcon(item);
    EXPECT_EQ(data.IconFile.Get(), vyr::SysIconPath + "Problem.png");

    ASSERT_TRUE(sim::WriteFile(vyr::IconCachePath + "0.png", "taken"));
    data.Link.Set("C:\\Program Files\\Fixture\\tool.exe");
    ASSERT_TRUE(sim::WriteFile(data.Link.Get(), pictures::HostFixture("icons.dll")));
    data.IconFile.Set("");
    vyr::RebuildItemIcon(item);
    EXPECT_EQ(data.IconFile.Get(), vyr::IconCachePath + "1.png") << "the lowest free cache name";
    EXPECT_EQ(sim::ReadFile(vyr::IconCachePath + "1.png"), pictures::HostFixture("sizes-256.png"));

    data.Link.Set(vyr::PersonalPath);
    vyr::RebuildItemIcon(item);
    EXPECT_EQ(data.IconFile.Get(), vyr::SysIconPath + "Folder.png");
}

}  // namespace
