/*
 * Checks the simulated desktop's resource reader, FindResource and ResourceNames, on a fixture
 * DLL, on a PE32+ copy of it, on damaged and cut copies, and on a resource tree built by hand.
 * Each found resource is a view into the image passed in, and Inside checks that the view lies
 * wholly within it. Resource ids hold a number, or 0 and a name.
 */
#include "platform/sim/pe_resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

using sim::pe::FindResource;
using sim::pe::ResourceId;
using sim::pe::ResourceNames;

// A missing or unreadable file gives an empty text, which the fixture's SetUp rejects.
std::string HostFile(const std::string& name) {
    std::ifstream in(std::string(VYR_FIXTURE_DIR) + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t Get32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, s.data() + at, 4);  // the test hosts are little-endian, as PE files are
    return v;
}

void Put32(std::string& s, std::size_t at, std::uint32_t v) { std::memcpy(s.data() + at, &v, 4); }

// The same image with a PE32+ optional header: 16 bytes more before the data directories, taken
// from the padding before the first section so that no file offset moves.
std::string AsPe32Plus(std::string image) {
    // The PE header offset sits at 0x3C; the optional header follows the 4-byte signature and the
    // 20-byte file header. The section count is at +6 and the optional header size at +20.
    std::size_t pe = Get32(image, 0x3C), optional = pe + 24;
    std::uint16_t sections = 0, optionalSize = 0;
    std::memcpy(&sections, image.data() + pe + 6, 2);
    std::memcpy(&optionalSize, image.data() + pe + 20, 2);
    std::size_t firstRaw = image.size();
    for (std::size_t i = 0; i < sections; ++i) {
        // Each 40-byte section entry after the optional header holds its file offset at +20; the
        // smallest nonzero one is where section data starts.
        std::size_t raw = Get32(image, optional + optionalSize + 40 * i + 20);
        if (raw != 0 && raw < firstRaw) firstRaw = raw;
    }
    EXPECT_EQ(image.substr(firstRaw - 16, 16), std::string(16, '\0')) << "no room for the larger header";
    image[optional] = 0x0B;
    image[optional + 1] = 0x02;
    optionalSize += 16;
    std::memcpy(image.data() + pe + 20, &optionalSize, 2);
    // Sixteen zero bytes go in just before the directory count at +92, moving the count and the
    // directories to where a PE32+ reader looks. The same 16 bytes come out of the padding, so
    // section data keeps its offsets.
    image.insert(optional + 92, std::string(16, '\0'));
    image.erase(firstRaw, 16);
    return image;
}

bool Inside(std::string_view part, const std::string& whole) {
    return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

class PeResources : public ::testing::Test {
protected:
    std::string dll = HostFile("resources.dll");
    void SetUp() override { ASSERT_GT(dll.size(), 512u) << "fixture missing: " << VYR_FIXTURE_DIR; }
};

// Names match whole and ignoring case: "second" finds "SECOND", while the prefix "Sampl" finds
// nothing. A number and a name are never interchangeable.
TEST_F(PeResources, FindsResourcesByNumberAndByNameIgnoringCase) {
    struct Case {
        ResourceId type, name;
        const char* data;  // nullptr: absent
    } const cases[] = {
        {{10, ""}, {7, ""}, "seven"},
        {{10, ""}, {3, ""}, "three"},
        {{10, ""}, {0, "second"}, "named"},
        {{0, "CUSTOM"}, {0, "sample"}, "custom data"},
        {{10, ""}, {8, ""}, nullptr},
        {{10, ""}, {0, "seven"}, nullptr},
        {{11, ""}, {7, ""}, nullptr},
        {{0, "Custom"}, {0, "Sampl"}, nullptr},
    };
    for (const Case& c : cases) {
        auto found = FindResource(dll, c.type, c.name);
        std::string label = c.type.name + "#" + std::to_string(c.type.number) + "/" + c.name.name + "#" +
                            std::to_string(c.name.number);
        if (!c.data) {
            EXPECT_FALSE(found) << label;
            continue;
        }
        ASSERT_TRUE(found) << label;
        EXPECT_EQ(*found, c.data) << label;
        EXPECT_TRUE(Inside(*found, dll));
    }
}

TEST_F(PeResources, ReadsTheVersionBlockOfPe32AndPe32Plus) {
    for (const std::string& image : {dll, AsPe32Plus(dll)}) {
        auto block = FindResource(image, {sim::pe::kTypeVersion, ""}, {1, ""});
        ASSERT_TRUE(block);
        // The block starts with its own length and the UTF-16 key "VS_VERSION_INFO".
        ASSERT_GE(block->size(), 6u + 30u);
        std::uint16_t length = 0;
        std::memcpy(&length, block->data(), 2);
        EXPECT_EQ(length, block->size());
        EXPECT_EQ(block->substr(6, 4), std::string_view("V\0S\0", 4));
    }
}

TEST_F(PeResources, ListsNamesInDirectoryOrder) {
    // Named entries come before numbered ones, each sorted, as the directory stores them.
    auto names = ResourceNames(dll, {10, ""});
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0].name, "SECOND");
    EXPECT_EQ(names[1].number, 3);
    EXPECT_EQ(names[2].number, 7);
    EXPECT_TRUE(ResourceNames(dll, {99, ""}).empty());
}

TEST_F(PeResources, AProgramWithoutResourcesOrNotAProgramYieldsNothing) {
    std::string plain = HostFile("plain.exe");
    ASSERT_FALSE(plain.empty());
    // A program without resources, empty data, a bare "MZ" and a zero-filled page must all give
    // nothing.
    for (const std::string& image : {plain, std::string(), std::string("MZ"), std::string(4096, '\0')}) {
        EXPECT_FALSE(FindResource(image, {sim::pe::kTypeVersion, ""}, {1, ""}));
        EXPECT_TRUE(ResourceNames(image, {10, ""}).empty());
    }
}

TEST_F(PeResources, PointersOutsideTheFileYieldNothing) {
    auto block = FindResource(dll, {10, ""}, {7, ""});
    ASSERT_TRUE(block);
    // dataEnd is the offset just past resource 7's data; cutting one byte off leaves that data
    // incomplete.
    std::size_t dataEnd = block->data() + block->size() - dll.data();
    std::string cut = dll.substr(0, dataEnd - 1);
    EXPECT_FALSE(FindResource(cut, {10, ""}, {7, ""})) << "data cut short";
    std::string farHeader = dll;
    Put32(farHeader, 0x3C, 0xFFFFFFF0u);
    EXPECT_FALSE(FindResource(farHeader, {10, ""}, {7, ""}));
    std::string nearEnd = dll;
    // These two header offsets point past the file or 2 bytes before its end, where no header
    // fits.
    Put32(nearEnd, 0x3C, static_cast<std::uint32_t>(dll.size() - 2));
    EXPECT_FALSE(FindResource(nearEnd, {10, ""}, {7, ""}));
}

// Every truncation, and every byte of the file overwritten with hostile values: never a crash
// (the sanitizers watch), and whatever is found lies inside the data.
TEST_F(PeResources, DamagedCopiesNeverReadOutsideTheData) {
    auto check = [&](const std::string& image) {
        for (const ResourceId& type : {ResourceId{10, ""}, ResourceId{16, ""}, ResourceId{0, "CUSTOM"}}) {
            for (const ResourceId& name : ResourceNames(image, type)) {
                auto found = FindResource(image, type, name);
                if (found) {
                    ASSERT_TRUE(Inside(*found, image));
                }
            }
        }
    };
    // Every seventh length is tried as a cut, and every byte is overwritten with each of three
    // values; only the names the damaged copy lists are looked up.
    for (std::size_t size = 0; size < dll.size(); size += 7) check(dll.substr(0, size));
    for (unsigned char value : {0xFF, 0x7F, 0x80}) {
        for (std::size_t at = 0; at < dll.size(); ++at) {
            std::string damaged = dll;
            damaged[at] = static_cast<char>(value);
            check(damaged);
        }
    }
}

// A PE image made by hand: one section at file offset 0x200, address 0x1000, holding `tree`.
std::string ImageWithTree(const std::string& tree) {
    // The headers fill 0x200 bytes: the PE header at 0x40, then the optional header at 0x58.
    // Directory 2, the resources, holds address 0x1000 and the tree's size, and the single section
    // maps 0x1000 to file offset 0x200.
    std::string image(0x200, '\0');
    image[0] = 'M';
    image[1] = 'Z';
    Put32(image, 0x3C, 0x40);
    image.replace(0x40, 4, std::string("PE\0\0", 4));
    image[0x46] = 1;     // one section
    image[0x54] = 0xE0;  // optional header size
    image[0x58] = 0x0B;  // PE32
    image[0x59] = 0x01;
    Put32(image, 0x58 + 92, 16);  // data directories
    Put32(image, 0x58 + 112, 0x1000);
    Put32(image, 0x58 + 116, static_cast<std::uint32_t>(tree.size()));
    const std::size_t section = 0x58 + 0xE0;
    Put32(image, section + 8, static_cast<std::uint32_t>(tree.size()));
    Put32(image, section + 12, 0x1000);
    Put32(image, section + 16, static_cast<std::uint32_t>(tree.size()));
    Put32(image, section + 20, 0x200);
    return image + tree;
}

TEST(PeResourceNames, ManyEntriesSharingOneLongNameStayCheap) {
    // Type 10 leads to a table of 60000 named entries that all share one 30000-character name.
    const std::uint32_t entries = 60000, nameLength = 30000;
    // The root directory is a 16-byte header and one entry, so the type's table starts at byte 24.
    // After its 16-byte header come 8 bytes per entry, and the shared name follows at nameAt =
    // 24+16+480000.
    const std::uint32_t names = 16 + 8, nameAt = names + 16 + 8 * entries;
    std::string tree(nameAt + 2 + 2 * nameLength, 'a');
    std::fill(tree.begin(), tree.begin() + nameAt, '\0');
    // Byte 14 of a directory header counts numbered entries, and bytes 12 and 13 count named ones.
    tree[14] = 1;  // one numbered entry
    Put32(tree, 16, 10);
    Put32(tree, 20, 0x80000000u | names);
    tree[names + 12] = static_cast<char>(entries & 0xFF);
    tree[names + 13] = static_cast<char>(entries >> 8);
    for (std::uint32_t i = 0; i < entries; ++i) {
        // The high bit marks a name offset and a subdirectory offset; every entry names the same
        // string.
        Put32(tree, names + 16 + 8 * i, 0x80000000u | nameAt);
        Put32(tree, names + 20 + 8 * i, 0x80000000u);
    }
    tree[nameAt] = static_cast<char>(nameLength & 0xFF);
    tree[nameAt + 1] = static_cast<char>(nameLength >> 8);
    // The 'a' fill gives each UTF-16 character its low byte, and this clears the high byte.
    for (std::uint32_t i = 0; i < nameLength; ++i) tree[nameAt + 3 + 2 * i] = '\0';
    const std::string image = ImageWithTree(tree);

    auto listed = ResourceNames(image, {10, ""});
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed[0].name, std::string(nameLength, 'a'));
    std::size_t total = 0;
    for (const ResourceId& id : listed) total += id.name.size();
    // 60000 full copies of a 30000-character name would be 1.8 billion characters, so the listed
    // names together may hold no more text than the image's size.
    EXPECT_LE(total, image.size()) << "no more text than the image holds";
    EXPECT_FALSE(FindResource(image, {10, ""}, {0, "short"}));
}

}  // namespace
