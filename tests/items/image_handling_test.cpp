/*
 * Tests icon extraction and conversion against a built resource-library fixture, hand-built icon
 * files, and the simulated shell, registry and shortcuts. SetUp copies the library in and points
 * item 5's IconFile at a cache path. Each test then decodes what was written there, checking its
 * size and a sample pixel, or checks that nothing was written when no icon could be had. The last
 * two tests cover how RebuildItemIcon picks a source from what the item's link is, and that the
 * pictures it makes land only inside the icon cache.
 */
#include "items/image_handling.h"

#include <gtest/gtest.h>

#include "base/globals.h"
#include "base/registry_access.h"
#include "icon_bytes.h"
#include "items/shortcut_info.h"
#include "pictures.h"
#include "platform/sim/sim.h"
#include "sim_fixture.h"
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
        // The picture goes wherever the item's IconFile points, so results are read from this path
        // even though its name is not the item number.
        destination = vyr::IconCachePath + "0.png";
        Items[item].IconFile.Set(destination);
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
    // Overwriting the destination with "stale" first means a case that writes nothing fails to
    // decode instead of reading the previous case's picture.
    for (const Case& c : cases) {
        ASSERT_TRUE(sim::WriteFile(destination, "stale"));
        ASSERT_TRUE(vyr::ExtractIconFromFile(dll, c.index, item)) << c.index;
        pictures::Picture picture = pictures::Read(destination);
        ASSERT_EQ(picture.width, c.side) << c.index;
        EXPECT_EQ(picture.height, c.side);
        // The sample point lies three-quarters across, in the right half, because the 4-bit
        // image's mask clears the left half. For 48 pixels that point is (36, 24).
        EXPECT_EQ(picture.At(c.side * 3 / 4, c.side / 2), c.centre) << c.index;
    }
    // The 4-bit image's mask makes its left half transparent.
    EXPECT_EQ(pictures::Read(destination).At(4, 24) >> 24, 0u);
}

TEST_F(ImageHandlingTest, A256PixelPngImageIsWrittenByteForByte) {
    // Group 0 holds a 256-pixel PNG image, which is expected to be written out without being
    // decoded.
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
        // SetUp never creates the destination, so its absence shows that no partial file was
        // written either.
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

    // The 256-pixel PNG is chosen, and its alpha of 0xC0 survives only because the bytes are
    // copied unchanged.
    ASSERT_TRUE(sim::WriteFile(ico, icon_bytes::IconFile({{16, 32, icon_bytes::Dib32(16, 0xFFFF0000u)}, {256, 32, png256}})));
    ASSERT_TRUE(vyr::ConvertIconFile(ico, destination));
    EXPECT_EQ(sim::ReadFile(destination), png256) << "a PNG image is copied unchanged";

    // The 48-pixel image wins by size. Its mask clears the left half, so the pixel at (40, 20) on
    // the right stays opaque green.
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
    // The new offset is 127. Adding the 4264-byte image passes the end of the 4286-byte file,
    // whose image really starts at 22.
    badOffset[6 + 12] = '\x7F';  // the image would start far behind the file's end
    std::string hugeBitmap = good;
    hugeBitmap[22 + 4] = '\xFF', hugeBitmap[22 + 5] = '\x7F';  // a bitmap header claiming 32767 pixels
    // The cut copies stop after 8 bytes of the bitmap header, or after the full header and 20
    // bytes of pixels.
    const std::string cases[] = {badOffset, hugeBitmap, good.substr(0, 30), good.substr(0, 6 + 16 + 60), "\0\0\1\0"};
    for (const std::string& bytes : cases) {
        ASSERT_TRUE(sim::WriteFile("C:\\bad.ico", bytes));
        EXPECT_FALSE(vyr::ConvertIconFile("C:\\bad.ico", destination));
        EXPECT_FALSE(sim::Exists(destination));
    }
}

TEST_F(ImageHandlingTest, ExtractionModes) {
    // Shortcut mode: an icon file that does not exist gives way to the target.
    using vyr::ExtractMode;
    ASSERT_TRUE(vyr::ExtractItemIcon(ExtractMode::kShortcut,
                                     {.file = "C:\\gone.ico", .fallback = dll, .iconIndex = 1, .item = item}));
    EXPECT_EQ(pictures::Read(destination).width, 32);

    // Installer-package mode: the shell's icon of the package, into the numbered item.
    const std::string package = "C:\\Setup\\tool.msi";
    ASSERT_TRUE(sim::WriteFile(package, "package"));
    sim::SetShellIcon(package, icon_bytes::Dib32(32, 0x80FF0000u));
    // The trailing spaces are expected to be trimmed when the item's path is stored back.
    Items[7].IconFile.Set(vyr::IconCachePath + "7.png   ");
    ASSERT_TRUE(vyr::ExtractItemIcon(ExtractMode::kInstaller, {.file = package, .item = 7}));
    EXPECT_EQ(Items[7].IconFile.Get(), vyr::IconCachePath + "7.png");
    // The half-transparent red read back unchanged shows the shell icon's alpha is kept, not made
    // opaque.
    EXPECT_EQ(pictures::Read(vyr::IconCachePath + "7.png").At(3, 3), 0x80FF0000u);
    EXPECT_FALSE(vyr::ExtractItemIcon(ExtractMode::kInstaller, {.file = "C:\\Setup\\gone.msi", .item = 7}));
}

TEST_F(ImageHandlingTest, RebuildingAnItemPictureFollowsWhatItsLinkIs) {
    const std::string program = "C:\\Program Files\\Fixture\\tool.exe";
    ASSERT_TRUE(sim::WriteFile(program, pictures::HostFixture("icons.dll")));
    ASSERT_TRUE(sim::WriteFile("C:\\Icons\\app.ico", icon_bytes::IconFile({{48, 32, icon_bytes::Dib32(48, 0xFF00FF00u)}})));
    ASSERT_TRUE(sim::WriteFile("C:\\Docs\\notes.txt", "words"));
    ASSERT_TRUE(sim::WriteFile("C:\\Docs\\picture.pic", "pixels"));
    ASSERT_TRUE(sim::WriteFile("C:\\Docs\\sheet.tab", "cells"));
    sim::SetShortcut("C:\\Links\\tool.lnk", {.target = program});
    sim::SetShortcut("C:\\Links\\painted.lnk", {.target = "C:\\Docs\\notes.txt", .iconFile = "C:\\Icons\\app.ico"});
    sim::SetShortcut("C:\\Links\\docs.lnk", {.target = "C:\\Docs"});
    // Pictures open with the program's second icon group; tables name a missing program.
    vyr::RegWriteValue("HKEY_CLASSES_ROOT\\.pic", "", "PicFile", 1);
    vyr::RegWriteValue("HKEY_CLASSES_ROOT\\PicFile\\DefaultIcon", "", program + ",1", 1);
    vyr::RegWriteValue("HKEY_CLASSES_ROOT\\.tab", "", "TabFile", 1);
    vyr::RegWriteValue("HKEY_CLASSES_ROOT\\TabFile\\DefaultIcon", "", "C:\\Docs\\notes.txt,0", 1);

    struct Case {
        const char* link;
        // The `title` field is the item title expected after the rebuild. Only the .tab case
        // expects it to change, to the file's name.
        const char* sysIcon;  // empty: a picture of its own, `side` pixels wide
        int side;
        const char* title = "Kept";
    };
    const Case cases[] = {
        {"C:\\gone\\tool.exe", "Problem.png", 0},
        {"C:\\Program Files\\Fixture\\tool.exe", "", 256},
        {"C:\\Links\\tool.lnk", "", 256},         // a shortcut to a program: the target's icon
        {"C:\\Links\\painted.lnk", "", 48},       // its own ".ico" file, converted
        {"C:\\Links\\docs.lnk", "Folder.png", 0},  // stands for the folder it points to
        {"C:\\Docs", "Folder.png", 0},
        {"C:\\Docs\\picture.pic", "", 32},        // the associated icon
        {"C:\\Docs\\notes.txt", "", 32},          // no association: the shell's icon of the file
        {"C:\\Docs\\sheet.tab", "File.png", 0, "sheet.tab"},  // an association that yields nothing
    };
    vyr::ItemData& data = Items[item];
    for (const Case& c : cases) {
        data.Link.Set(c.link);
        // Each case clears the picture and index and resets the title, so what is checked comes
        // from this case alone.
        data.IconFile.Set("");
        data.ImageIndex = 0;
        data.Title.Set("Kept");
        vyr::RebuildItemIcon(item);
        EXPECT_EQ(data.Title.Get(), c.title) << c.link;
        std::string picture = data.IconFile.Get();
        if (*c.sysIcon) {
            EXPECT_EQ(picture, vyr::SysIconPath + c.sysIcon) << c.link;
        } else {
            // rfind with a start of 0 only matches at the beginning, so this is a starts-with test
            // on the cache folder.
            EXPECT_EQ(picture.rfind(vyr::IconCachePath, 0), 0u) << c.link << ": " << picture;
            EXPECT_EQ(pictures::Read(picture).width, c.side) << c.link;
        }
    }
    EXPECT_EQ(data.ImageIndex, item) << "the last case borrows the file picture by its own number";
}

TEST_F(ImageHandlingTest, RebuildingWritesOnlyInsideTheIconCacheWhateverTheItemNames) {
    const std::string program = "C:\\Program Files\\Fixture\\tool.exe";
    ASSERT_TRUE(sim::WriteFile(program, pictures::HostFixture("icons.dll")));
    ASSERT_TRUE(sim::WriteFile("C:\\Docs\\thesis.doc", "years of work"));
    vyr::ItemData& data = Items[item];
    for (const char* named : {"C:\\Docs\\thesis.doc", "C:\\Windows\\new.png", "SYSICONS"}) {
        // The system-icon path is built at run time, so a marker string stands for it in the list.
        std::string path = named == std::string("SYSICONS") ? vyr::SysIconPath + "Problem.png" : named;
        data.Link.Set(program);
        data.IconFile.Set(path);
        vyr::RebuildItemIcon(item);
        EXPECT_EQ(data.IconFile.Get().rfind(vyr::IconCachePath, 0), 0u) << named;
        EXPECT_EQ(pictures::Read(data.IconFile.Get()).width, 256) << named;
    }
    // The files the item named keep their contents, or are never created, because the new picture
    // went into the cache.
    EXPECT_EQ(sim::ReadFile("C:\\Docs\\thesis.doc"), "years of work");
    EXPECT_FALSE(sim::Exists("C:\\Windows\\new.png"));
    EXPECT_FALSE(sim::Exists(vyr::SysIconPath + "Problem.png"));
}

}  // namespace
