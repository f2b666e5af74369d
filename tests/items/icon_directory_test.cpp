/*
 * Checks the icon-directory readers and choosers on bytes built with icon_bytes. It covers which
 * entry ChooseIconFileEntry and ChooseIconGroupEntry pick, how damaged or short input is turned
 * away or read only partly, and how IconGroupPosition clamps a group index. Each table-driven test
 * builds the bytes, reads the directory, asserts that the read worked, and compares the chosen
 * index with the expected one. On failure it prints the case's description.
 */
#include "items/icon_directory.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "icon_bytes.h"

namespace {

using icon_bytes::IconFile;
using icon_bytes::IconGroup;
using vyr::IconEntry;

// One row of a choice table: a description printed on failure, the (side, bits) pairs in entry
// order, and the index that should be chosen, or nullopt where no entry should be.
struct Choice {
    const char* what;
    std::vector<std::pair<int, int>> entries;  // side, bits
    std::optional<std::size_t> expected;
};

// Each image gets eight filler bytes. Only the entry fields matter for choosing, and since
// IconFile lays real offsets over these bytes, every image lies inside the file and none is passed
// over for its range.
std::vector<icon_bytes::Image> Images(const std::vector<std::pair<int, int>>& entries) {
    std::vector<icon_bytes::Image> images;
    for (auto [side, bits] : entries) images.push_back({side, bits, std::string(8, 'x')});
    return images;
}

// For files, a 256-pixel 32-bit entry is taken at once. Otherwise greater depth wins, then greater
// side, and a later entry wins an exact tie. With {{48, 8}, {16, 24}}, 24 bits beats 8 bits, so
// index 1 wins although it is narrower.
TEST(IconFileChoice, TakesA256Pixel32BitImageAtOnceElseTheDeepestThenTheWidest) {
    const Choice cases[] = {
        {"256 pixels at 32 bits beats every later entry", {{16, 32}, {256, 32}, {48, 32}}, 1},
        {"256 pixels at 8 bits is not taken at once", {{256, 8}, {48, 32}}, 1},
        {"depth beats size", {{48, 8}, {16, 24}}, 1},
        {"at equal depth the wider", {{48, 32}, {32, 32}}, 0},
        {"a later entry wins an exact tie", {{32, 32}, {32, 32}}, 1},
        {"256 pixels counts as widest at equal depth", {{48, 8}, {256, 8}}, 1},
    };
    for (const Choice& c : cases) {
        std::string file = IconFile(Images(c.entries));
        auto entries = vyr::ReadIconFileDirectory(file);
        ASSERT_TRUE(entries) << c.what;
        // The chooser is given the file bytes as well as the entries, because it checks each
        // image's range against them, as the damaged-file test below shows.
        EXPECT_EQ(vyr::ChooseIconFileEntry(file, *entries), c.expected) << c.what;
    }
}

// For groups the side decides first, then depth, and the first of exact ties is kept. With {{48,
// 0}, {256, 64}, {16, 4}}, depths 0 and 64 fall outside 1..32, so the 16-pixel 4-bit entry at
// index 2 wins.
TEST(IconGroupChoice, TakesTheLargestThenTheDeepestAndTheFirstOfTies) {
    const Choice cases[] = {
        {"16, 32, 48 and 256 pixels give 256", {{16, 32}, {32, 32}, {48, 32}, {256, 32}}, 3},
        {"32 pixels at 8 and 32 bits give 32 bits", {{32, 8}, {32, 32}}, 1},
        {"the first of exact ties", {{32, 32}, {32, 32}}, 0},
        {"256 pixels at low depth beats 48 at 32 bits", {{48, 32}, {256, 8}}, 1},
        {"depths outside 1..32 are passed over", {{48, 0}, {256, 64}, {16, 4}}, 2},
        {"nothing usable", {{48, 0}}, std::nullopt},
    };
    for (const Choice& c : cases) {
        auto entries = vyr::ReadIconGroup(IconGroup(Images(c.entries)));
        ASSERT_TRUE(entries) << c.what;
        EXPECT_EQ(vyr::ChooseIconGroupEntry(*entries), c.expected) << c.what;
    }
}

TEST(IconFileDirectory, DamagedFilesYieldNoImage) {
    std::string good = IconFile({{32, 32, std::string(40, 'p')}});
    ASSERT_TRUE(vyr::ReadIconFileDirectory(good));

    std::string tooManyEntries = good;
    // Byte 4 is the low byte of the 16-bit little-endian image count that follows the reserved and
    // type fields.
    tooManyEntries[4] = 9;  // nine entries announced, one present
    std::string wrongType = good;
    // Byte 2 is the low byte of the type field, which IconFile writes as 1.
    wrongType[2] = 2;
    EXPECT_FALSE(vyr::ReadIconFileDirectory(tooManyEntries));
    EXPECT_FALSE(vyr::ReadIconFileDirectory(wrongType));
    // Five bytes cannot hold the six-byte header.
    EXPECT_FALSE(vyr::ReadIconFileDirectory(good.substr(0, 5)));
    EXPECT_FALSE(vyr::ReadIconFileDirectory(IconFile({})));

    // Images that lie outside the file are never chosen, even when they would win.
    const std::pair<std::uint32_t, std::uint32_t> badRanges[] = {
        {0xFFFFFFF0u, 0x20}, {0x16, 0xFFFFFFFFu}, {static_cast<std::uint32_t>(good.size()), 1}, {0x16, 0}};
    // The four ranges are an offset plus size that passes 2^32, a size far past the end, a start
    // past the end of this 46-byte file, and an empty image.
    for (auto [offset, size] : badRanges) {
        std::string file = IconFile({{16, 8, std::string(4, 'a')}, {48, 32, std::string(4, 'b')}});
        std::string entry;
        icon_bytes::Put32(entry, size), icon_bytes::Put32(entry, offset);
        // 6 + 16 + 8 skips the header, the first entry, and the side, colour, plane and depth
        // bytes of the second entry, so the eight bytes replaced are its size and offset.
        file.replace(6 + 16 + 8, 8, entry);
        auto entries = vyr::ReadIconFileDirectory(file);
        ASSERT_TRUE(entries);
        // Without the bad range the 48-pixel 32-bit entry would win by depth, so getting 0 shows
        // that it was passed over.
        EXPECT_EQ(vyr::ChooseIconFileEntry(file, *entries), 0u) << offset << " + " << size;
        EXPECT_FALSE(vyr::IconFileImage(file, (*entries)[1]));
    }
}

TEST(IconGroupResource, ShortOrRaggedGroupsAreReadOnlyAsFarAsTheyGo) {
    // A group with a single entry needs 6 + 14 = 20 bytes.
    EXPECT_FALSE(vyr::ReadIconGroup(std::string(19, '\0'))) << "must be longer than 19 bytes";
    std::string two = IconGroup(Images({{16, 32}, {48, 32}}));
    // Two entries take 34 bytes; dropping one leaves the second entry with 13 of its 14 bytes.
    auto entries = vyr::ReadIconGroup(two.substr(0, two.size() - 1));
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->size(), 1u) << "a cut-off last entry is not read";
    EXPECT_EQ((*entries)[0].resourceNumber, 1);
}

// An index equal to the count, or the largest int64, clamps to the last group, 2. With no groups
// there is no position at all.
TEST(IconGroupPosition, AnIndexPastTheEndTakesTheLastGroup) {
    EXPECT_EQ(vyr::IconGroupPosition(3, 0), 0u);
    EXPECT_EQ(vyr::IconGroupPosition(3, 2), 2u);
    EXPECT_EQ(vyr::IconGroupPosition(3, 3), 2u);
    EXPECT_EQ(vyr::IconGroupPosition(3, std::numeric_limits<std::int64_t>::max()), 2u);
    EXPECT_FALSE(vyr::IconGroupPosition(0, 0));
}

}  // namespace
