/*
 * Builds drop-file blocks by hand and checks ReadDropFileList: 8-bit and UTF-16 name lists, blocks
 * whose offset or names run outside the data, and the cap on names. Block writes the names' offset
 * into the first 4 bytes, low byte first, and the wide flag at byte 16, so offset 20 puts the
 * names right after the header.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/drop_file_list.h"

namespace {

// A DROPFILES block: the header with the names' offset and the wide flag, then the name bytes.
std::string Block(std::uint32_t offset, bool wide, const std::string& names) {
    std::string block(platform::kDropFilesHeaderSize, '\0');
    for (int i = 0; i < 4; ++i) block[i] = static_cast<char>(offset >> (8 * i));
    block[16] = wide ? 1 : 0;
    return block + names;
}

// Widens ASCII text to UTF-16 low byte first by adding a zero byte after each character.
std::string Wide(const std::string& ascii) {
    std::string out;
    for (char c : ascii) out += std::string{c, '\0'};
    return out;
}

platform::DropFileList Read(const std::string& block, std::size_t maxNames = 1024) {
    return platform::ReadDropFileList(reinterpret_cast<const std::uint8_t*>(block.data()), block.size(), maxNames);
}

TEST(DropFileList, ReadsBothForms) {
    // Sixteen bytes hold both names and the empty name that ends the list.
    auto ansi = Read(Block(20, false, std::string("C:\\a.txt\0C:\\b\0\0", 16)));
    EXPECT_FALSE(ansi.wide);
    EXPECT_EQ(ansi.ansi, (std::vector<std::string>{"C:\\a.txt", "C:\\b"}));

    auto wide = Read(Block(20, true, Wide(std::string("C:\\x\0D:\\\0\0", 10))));
    EXPECT_TRUE(wide.wide);
    EXPECT_EQ(wide.utf16, (std::vector<std::u16string>{u"C:\\x", u"D:\\"}));
}

// "offset at the end" is 20 header bytes plus 6 name bytes = 26, the block's size, so no names
// remain. A name cut off by the end of the block is dropped, and any names before it are kept.
TEST(DropFileList, HostileBlocksReadOnlyWhatLiesInside) {
    struct Case {
        const char* what;
        std::string block;
        std::size_t count;
    } cases[] = {
        {"short header", std::string(12, '\0'), 0},
        {"offset inside the header", Block(8, false, std::string("C:\\a\0\0", 6)), 0},
        {"offset past the end", Block(4000, false, std::string("C:\\a\0\0", 6)), 0},
        {"offset at the end", Block(26, false, std::string("C:\\a\0\0", 6)), 0},
        {"last name unterminated", Block(20, false, std::string("C:\\a\0C:\\b", 9)), 1},
        {"no final empty name", Block(20, false, std::string("C:\\a\0", 5)), 1},
        {"odd byte after wide names", Block(20, true, Wide(std::string("C:\\a\0", 5)) + "C"), 1},
        {"names further in", Block(24, false, std::string("????C:\\a\0\0", 10)), 1},
        {"empty list", Block(20, false, std::string("\0\0", 2)), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Read(c.block).Count(), c.count) << c.what;
}

TEST(DropFileList, StopsAtTheLimit) {
    std::string names;
    for (int i = 0; i < 30; ++i) names += "C:\\f" + std::to_string(i) + std::string(1, '\0');
    // Thirty names with a cap of 25 keep f0 through f24.
    auto list = Read(Block(20, false, names + '\0'), 25);
    ASSERT_EQ(list.Count(), 25u);
    EXPECT_EQ(list.ansi.back(), "C:\\f24");
}

}  // namespace
