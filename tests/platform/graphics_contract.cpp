// The pixel results both imaging backends must agree on, within a small tolerance.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include "contract.h"
#include "platform/graphics.h"
#include "platform/icons.h"

namespace {

using platform::Image;

// Colours are 0xAARRGGBB, with alpha in the top byte, as the shifts 24, 16, 8 and 0 in Channel
// read them.
constexpr std::uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kWhite = 0xFFFFFFFFu;

// For example, Channel(kGreen, 8) gives 255 and Channel(kGreen, 16) gives 0.
int Channel(std::uint32_t argb, int shift) { return static_cast<int>(argb >> shift & 0xFF); }

std::string Hex(std::uint32_t argb) {
    // Eleven characters hold "0x", eight hex digits and the NUL.
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(argb));
    return text;
}

// Every channel within `tolerance`; colour channels only compared where the pixel is visible.
::testing::AssertionResult Near(std::uint32_t actual, std::uint32_t expected, int tolerance = 3) {
    // Expected alpha at or below 8 counts as invisible. For such a pixel only alpha is compared,
    // so 0x00FFFFFF is near 0x00000000.
    bool visible = Channel(expected, 24) > 8;
    for (int shift : {24, 16, 8, 0}) {
        if (shift != 24 && !visible) continue;
        if (std::abs(Channel(actual, shift) - Channel(expected, shift)) > tolerance)
            return ::testing::AssertionFailure() << Hex(actual) << " is not near " << Hex(expected);
    }
    return ::testing::AssertionSuccess();
}

std::uint32_t At(const Image& image, int x, int y) {
    // Pixels are row-major, so (x, y) is at index y * width + x.
    return platform::ReadPixels(*image)[static_cast<std::size_t>(y) * platform::ImageWidth(*image) + x];
}

Image Solid(int width, int height, std::uint32_t argb) {
    return platform::CreateBitmapFromPixels(width, height, std::vector<std::uint32_t>(width * height, argb));
}

// Four flat quadrants: red, green / blue, white.
Image Quadrants(int side) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) pixels.push_back(y < side / 2 ? (x < side / 2 ? kRed : kGreen) : (x < side / 2 ? kBlue : kWhite));
    return platform::CreateBitmapFromPixels(side, side, pixels);
}

TEST(GraphicsContract, HighQualityScalingKeepsFlatAreasAndTheRequestedSize) {
    // The image is scaled down by 4, so each 16x16 target quadrant is 8x8. The sampled points lie
    // inside the quadrants, away from the seams where filtering mixes the colours.
    Image source = Quadrants(64);
    ASSERT_TRUE(source);
    Image target = platform::CreateBitmap(16, 16);
    ASSERT_TRUE(target);
    {
        platform::Graphics graphics = platform::GraphicsOnImage(*target);
        ASSERT_TRUE(graphics);
        platform::SetInterpolationMode(*graphics, platform::kInterpolationHighQualityBicubic);
        // The first rectangle is the destination in the target and the second is the source area.
        platform::DrawImageRect(*graphics, *source, {0, 0, 16, 16}, {0, 0, 64, 64}, nullptr);
    }
    EXPECT_EQ(platform::ImageWidth(*target), 16);
    EXPECT_EQ(platform::ImageHeight(*target), 16);
    EXPECT_TRUE(Near(At(target, 4, 4), kRed));
    EXPECT_TRUE(Near(At(target, 11, 4), kGreen));
    EXPECT_TRUE(Near(At(target, 4, 11), kBlue));
    EXPECT_TRUE(Near(At(target, 11, 11), kWhite));
}

TEST(GraphicsContract, ScalingAnOpaquePictureKeepsItOpaqueToItsEdges) {
    // Pixels beyond the picture repeat its edge rather than blending in transparency: an icon drawn
    // larger keeps a hard outline, with and without a fade.
    platform::ColorMatrix identity{};
    // The fifth row and column complete the 5x5 matrix, so this leaves every channel unchanged.
    for (int i = 0; i < 5; ++i) identity[i][i] = 1.0f;
    platform::Attributes plain = platform::CreateColorMatrixAttributes(identity);
    // The same drawing runs once with no attributes and once with the identity matrix, and both
    // runs are held to the same edge result.
    for (const platform::AttributesObject* attributes : {static_cast<const platform::AttributesObject*>(nullptr),
                                                          static_cast<const platform::AttributesObject*>(plain.get())}) {
        Image source = Solid(16, 16, kRed);
        Image target = platform::CreateBitmap(48, 48);
        ASSERT_TRUE(source && target);
        {
            platform::Graphics graphics = platform::GraphicsOnImage(*target);
            platform::SetInterpolationMode(*graphics, platform::kInterpolationHighQualityBicubic);
            platform::DrawImageRect(*graphics, *source, {0, 0, 48, 48}, {0, 0, 16, 16}, attributes);
        }
        // The points are two corners and two edge midpoints of the 48x48 target.
        for (auto [x, y] : {std::pair{0, 0}, {0, 24}, {47, 47}, {24, 47}})
            EXPECT_TRUE(Near(At(target, x, y), kRed)) << x << "," << y << (attributes ? " with attributes" : "");
    }
}

TEST(GraphicsContract, AFadeMatrixScalesAlphaOnly) {
    Image source = Solid(8, 8, kRed);
    Image target = platform::CreateBitmap(8, 8);
    platform::ColorMatrix matrix{};
    for (int i = 0; i < 5; ++i) matrix[i][i] = 1.0f;
    // Index 3 is alpha: 0.5 turns 255 into about 128, which is 0x80 within the tolerance of 3.
    matrix[3][3] = 0.5f;
    platform::Attributes fade = platform::CreateColorMatrixAttributes(matrix);
    ASSERT_TRUE(source && target && fade);
    {
        platform::Graphics graphics = platform::GraphicsOnImage(*target);
        platform::DrawImageRect(*graphics, *source, {0, 0, 8, 8}, {0, 0, 8, 8}, fade.get());
    }
    EXPECT_TRUE(Near(At(target, 3, 3), 0x80FF0000u));
}

TEST(GraphicsContract, SourceCopyReplacesPixelsWhereSourceOverBlends) {
    Image target = Solid(8, 8, kBlue);
    ASSERT_TRUE(target);
    {
        platform::Graphics graphics = platform::GraphicsOnImage(*target);
        // With DrawRectangle(x, y, w, h), (0, 0, 7, 7) outlines columns and rows 0 and 7, and (2,
        // 2, 1, 1) covers pixels 2 to 3, which is the ring and box checked below.
        platform::DrawRectangle(*graphics, 0x00FFFFFFu, 1, 0, 0, 7, 7);  // source-over: no change
        EXPECT_TRUE(Near(At(target, 0, 0), kBlue));
        platform::SetCompositingMode(*graphics, platform::kCompositingSourceCopy);
        platform::DrawRectangle(*graphics, 0x00FFFFFFu, 1, 0, 0, 7, 7);
        platform::DrawRectangle(*graphics, 0x00FFFFFFu, 1, 2, 2, 1, 1);
    }
    std::vector<std::uint32_t> pixels = platform::ReadPixels(*target);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            bool ring = x == 0 || y == 0 || x == 7 || y == 7;
            bool box = x >= 2 && x <= 3 && y >= 2 && y <= 3;
            // Only alpha is compared: the transparent outline replaced pixels only after the
            // switch to source-copy.
            EXPECT_EQ(pixels[y * 8 + x] >> 24, ring || box ? 0u : 255u) << x << "," << y;
        }

    platform::Graphics graphics = platform::GraphicsOnImage(*target);
    // Clear with transparent black is expected to replace alpha, even on a Graphics in its default
    // mode.
    platform::Clear(*graphics, 0x00000000u);
    EXPECT_EQ(At(target, 4, 4) >> 24, 0u);
}

TEST(GraphicsContract, CachedBitmapsAndBrushesDrawAtTheirPlace) {
    Image target = platform::CreateBitmap(10, 10);
    Image source = Solid(4, 4, kGreen);
    platform::Graphics graphics = platform::GraphicsOnImage(*target);
    platform::CachedBitmap cached = platform::CreateCachedBitmap(*source, *graphics);
    platform::Brush brush = platform::CreateSolidBrush(0x80000000u);
    ASSERT_TRUE(cached && brush);
    EXPECT_EQ(platform::CachedBitmapWidth(*cached), 4);
    platform::DrawCachedBitmap(*graphics, *cached, 5, 5);
    // The fill covers pixels 0 to 1 on both axes, so (1, 1) gets the half-transparent black.
    platform::FillRectangle(*graphics, *brush, 0, 0, 2, 2);
    // Releasing the Graphics before the reads matches the other tests.
    graphics.reset();
    EXPECT_TRUE(Near(At(target, 6, 6), kGreen));
    // (4, 4) lies outside both draws, so it keeps the new bitmap's starting value of 0.
    EXPECT_EQ(At(target, 4, 4), 0u);
    EXPECT_TRUE(Near(At(target, 1, 1), 0x80000000u));
}

TEST(GraphicsContract, PngRoundTripKeepsAlpha) {
    contract::ScratchFolder scratch;
    // The alphas range over 0x00, 0x10, 0x40, 0x80, 0xC0 and 0xFF, so the round trip must keep
    // partial transparency. The colour of the alpha-0 pixel is not compared by Near.
    const std::vector<std::uint32_t> pixels = {0xFFFF0000u, 0x80FF0000u, 0x00000000u, 0x4020C040u,
                                               0xFF00FF00u, 0xC0102030u, 0x10FFFFFFu, 0xFF000000u};
    Image image = platform::CreateBitmapFromPixels(4, 2, pixels);
    ASSERT_TRUE(image);
    const std::string path = scratch.path() + "round.png";
    EXPECT_EQ(platform::SavePngFile(*image, path), platform::kStatusOk);
    std::optional<std::string> bytes = platform::ReadWholeFile(path);
    ASSERT_TRUE(bytes);
    // The first 8 bytes must be the standard PNG signature.
    EXPECT_EQ(bytes->substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    Image loaded = platform::LoadImageFile(path);
    ASSERT_TRUE(loaded);
    std::vector<std::uint32_t> back = platform::ReadPixels(*loaded);
    ASSERT_EQ(back.size(), pixels.size());
    // A tolerance of 6, wider than the default 3, is allowed for the trip through the file.
    for (std::size_t i = 0; i < pixels.size(); ++i) EXPECT_TRUE(Near(back[i], pixels[i], 6)) << i;
    EXPECT_FALSE(platform::LoadImageBytes("not a picture"));
    EXPECT_FALSE(platform::LoadImageBytes(""));
    EXPECT_FALSE(platform::LoadImageFile(scratch.path() + "missing.png"));
}

std::string HostFile(const std::string& name) {
    // The fixture is read from the host file system directly, not through platform; a missing file
    // gives an empty string.
    std::ifstream in(std::string(VYR_FIXTURE_DIR) + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(IconsContract, IconGroupsOfAModuleLoadedAsData) {
    contract::ScratchFolder scratch;
    const std::string dll = scratch.path() + "icons.dll", text = scratch.path() + "text.dll";
    ASSERT_TRUE(platform::WriteWholeFile(dll, HostFile("icons.dll")));
    ASSERT_TRUE(platform::WriteWholeFile(text, "this is no program"));
    // A file that is not a module and a missing file both fail to load.
    EXPECT_FALSE(platform::LoadModuleAsData(text));
    EXPECT_FALSE(platform::LoadModuleAsData(scratch.path() + "missing.dll"));

    platform::Module module = platform::LoadModuleAsData(dll);
    ASSERT_TRUE(module);
    std::vector<platform::ResourceName> groups = platform::ResourceNames(*module, platform::kResourceGroupIcon);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].number, 101);
    EXPECT_EQ(groups[2].number, 103);
    std::optional<std::string> group = platform::ReadResource(*module, {platform::kResourceGroupIcon, {}}, {102, {}});
    ASSERT_TRUE(group);
    // A group icon resource is a 6-byte header plus a 14-byte entry per image, so this group lists
    // two images.
    EXPECT_EQ(group->size(), 6u + 2 * 14u);
    EXPECT_FALSE(platform::ReadResource(*module, {platform::kResourceGroupIcon, {}}, {999, {}}));
}

// Where a PE file stores the size of the first language of resource (type, id): the walk from
// the resource directory of the section that holds it down to the data entry.
std::size_t ResourceSizeField(const std::string& pe, std::uint32_t type, std::uint32_t id) {
    // Values are read little-endian. std::string::at throws on an offset past the end instead of
    // reading beyond the bytes.
    auto u16 = [&](std::size_t at) -> std::uint32_t {
        return static_cast<unsigned char>(pe.at(at)) | static_cast<unsigned char>(pe.at(at + 1)) << 8;
    };
    auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    // Offset 0x3C holds the PE header offset, and the optional header follows the 4-byte signature
    // and the 20-byte file header.
    std::size_t nt = u32(0x3C), optional = nt + 24;
    // Data directories start at offset 96 of a PE32 optional header, 8 bytes each; entry 2 is the
    // resource table.
    std::uint32_t rsrcRva = u32(optional + 96 + 2 * 8);
    std::size_t rsrc = 0;
    // The section table follows the optional header, whose size is stored at nt + 20; the section
    // count is at nt + 6.
    for (std::size_t i = 0, table = optional + u16(nt + 20); i < u16(nt + 6); ++i) {
        std::size_t section = table + i * 40;
        std::uint32_t va = u32(section + 12), size = u32(section + 16), raw = u32(section + 20);
        // The resource RVA is mapped to a file offset through the section whose virtual range
        // holds it.
        if (rsrcRva >= va && rsrcRva < va + size) rsrc = raw + (rsrcRva - va);
    }
    auto child = [&](std::size_t directory, std::optional<std::uint32_t> name) -> std::size_t {
        // A directory has 16 header bytes and then its named entries and id entries, 8 bytes each.
        std::size_t count = u16(directory + 12) + u16(directory + 14);
        for (std::size_t i = 0; i < count; ++i) {
            std::size_t entry = directory + 16 + 8 * i;
            // With no name, the first entry is taken, which is the first language. The high bit
            // marks a subdirectory, and the remaining bits are an offset from the resource
            // section's start.
            if (!name || u32(entry) == *name) return rsrc + (u32(entry + 4) & 0x7FFFFFFFu);
        }
        return 0;
    };
    std::size_t names = child(rsrc, type), languages = names ? child(names, id) : 0;
    std::size_t data = languages ? child(languages, std::nullopt) : 0;
    // A data entry holds the data RVA and then its size at offset 4. A miss at any level gives 0.
    return data ? data + 4 : 0;
}

TEST(IconsContract, AResourceThatClaimsMoreBytesThanTheFileHoldsIsNotRead) {
    contract::ScratchFolder scratch;
    std::string pe = HostFile("icons.dll");
    std::size_t sizeField = ResourceSizeField(pe, platform::kResourceGroupIcon, 102);
    ASSERT_NE(sizeField, 0u);
    for (int i = 0; i < 4; ++i) pe[sizeField + i] = "\x00\x00\xF0\x00"[i];  // 15 MiB
    ASSERT_TRUE(platform::WriteWholeFile(scratch.path() + "damaged.dll", pe));
    platform::Module module = platform::LoadModuleAsData(scratch.path() + "damaged.dll");
    if (!module) return;  // a loader that refuses the file outright is as good
    // Only group 102 carries the false size, so group 101 must still read.
    EXPECT_FALSE(platform::ReadResource(*module, {platform::kResourceGroupIcon, {}}, {102, {}}));
    EXPECT_TRUE(platform::ReadResource(*module, {platform::kResourceGroupIcon, {}}, {101, {}}));
}

TEST(IconsContract, IconImagesBecomeBitmapsWithTheirTransparency) {
    // A 32-bit image carries its alpha; its mask is ignored.
    std::string header(40, '\0');
    auto put32 = [](std::string& s, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
    };
    put32(header, 0, 40), put32(header, 4, 16), put32(header, 8, 32);
    header[12] = 1, header[14] = 32;
    std::string image = header;
    for (int i = 0; i < 16 * 16; ++i) image += std::string("\x00\x00\xFF\x80", 4);  // half-transparent red
    // The mask is 16 rows of 4 bytes, since each 16-bit row is padded to 32 bits.
    image += std::string(16 * 4, '\0');
    platform::Icon icon = platform::IconFromResourceBytes(image, 0, 0);
    ASSERT_TRUE(icon);
    Image bitmap = platform::IconToBitmap(*icon);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(platform::ImageWidth(*bitmap), 16);
    EXPECT_TRUE(Near(At(bitmap, 8, 8), 0x80FF0000u));
    EXPECT_FALSE(platform::IconFromResourceBytes("broken", 0, 0));
    // A header that claims more rows than the bytes hold.
    std::string claimsMore = image;
    // The header now claims 4096 pixels a side at 32 bits, far more than the roughly 1 KiB of
    // pixel bytes.
    put32(claimsMore, 4, 4096), put32(claimsMore, 8, 8192);
    EXPECT_FALSE(platform::IconFromResourceBytes(claimsMore, 0, 0));
}

TEST(IconsContract, AnIconFileDecodesAsAnImage) {
    contract::ScratchFolder scratch;
    std::string ico = HostFile("old.ico");  // one 48-pixel 4-bit image, left half masked out
    ASSERT_FALSE(ico.empty());
    ASSERT_TRUE(platform::WriteWholeFile(scratch.path() + "old.ico", ico));
    Image image = platform::LoadImageFile(scratch.path() + "old.ico");
    ASSERT_TRUE(image);
    EXPECT_EQ(platform::ImageWidth(*image), 48);
    EXPECT_EQ(At(image, 10, 20) >> 24, 0u);
    // The right half is opaque, with blue at 0x80.
    EXPECT_TRUE(Near(At(image, 40, 20), 0xFF000080u));

    // The same image as an icon handle: an older icon takes its transparency from the mask.
    platform::Icon icon = platform::IconFromResourceBytes(std::string_view(ico).substr(22), 0, 0);
    ASSERT_TRUE(icon);
    Image bitmap = platform::IconToBitmap(*icon);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(platform::ImageWidth(*bitmap), 48);
    EXPECT_EQ(At(bitmap, 10, 20) >> 24, 0u);
    EXPECT_TRUE(Near(At(bitmap, 40, 20), 0xFF000080u));
}

TEST(IconsContract, TheShellGivesIconsForExistingFilesOnly) {
    contract::ScratchFolder scratch;
    ASSERT_TRUE(platform::WriteWholeFile(scratch.path() + "note.txt", "words"));
    platform::Icon icon = platform::ShellFileIcon(scratch.path() + "note.txt");
    ASSERT_TRUE(icon);
    Image bitmap = platform::IconToBitmap(*icon);
    ASSERT_TRUE(bitmap);
    EXPECT_GE(platform::ImageWidth(*bitmap), 16);
    // A file that does not exist gives no icon.
    EXPECT_FALSE(platform::ShellFileIcon(scratch.path() + "missing.txt"));
}

}  // namespace

