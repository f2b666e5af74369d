/*
 * Checks the version-information calls on programs built for the test: a versioned one whose block
 * is read raw and through the string lookup, and a plain one, a text file and a missing file that
 * must all give no block.
 */
#include <cstring>
#include <fstream>
#include <iterator>

#include "contract.h"
#include "items/version_strings.h"
#include "platform/version_info.h"

namespace {

// A fixture program built by the test build, copied where the backend's own file calls see it.
std::string CopyFixture(const contract::ScratchFolder& scratch, const std::string& name) {
    // VYR_FIXTURE_DIR is joined directly to the name, so it must end with a separator.
    std::ifstream in(std::string(VYR_FIXTURE_DIR) + name, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Returns an empty path if the fixture is missing or empty or cannot be copied; callers assert
    // on that.
    if (bytes.empty() || !platform::WriteWholeFile(scratch.path() + name, bytes)) return {};
    return scratch.path() + name;
}

TEST(VersionInfoContract, TheBlockOfARealProgramStartsTheBuffer) {
    if (!VYR_HAVE_PE_FIXTURES) GTEST_SKIP() << "no PE fixtures in this build";
    contract::ScratchFolder scratch;
    const std::string program = CopyFixture(scratch, "versioned.exe");
    ASSERT_FALSE(program.empty());
    std::uint32_t size = platform::FileVersionInfoSize(program);
    auto buffer = platform::FileVersionInfo(program, size);
    ASSERT_TRUE(buffer);
    ASSERT_EQ(buffer->size(), size);
    std::uint16_t length = 0;
    // The block's first two bytes are its length, read in the host's byte order; the whole buffer
    // must hold at least that much.
    std::memcpy(&length, buffer->data(), 2);
    EXPECT_GE(size, length);
    // Six bytes after the start comes the block's key in UTF-16LE: 15 characters, 30 bytes.
    EXPECT_EQ(buffer->substr(6, 30), std::string("V\0S\0_\0V\0E\0R\0S\0I\0O\0N\0_\0I\0N\0F\0O\0", 30));
    // Asking for 36 bytes gives exactly the first 36 bytes of the full block.
    EXPECT_EQ(platform::FileVersionInfo(program, 36), buffer->substr(0, 36)) << "a smaller buffer cuts the block";
    // The lookup returns UTF-8, so é is two bytes.
    EXPECT_EQ(vyr::GetVersionString(program, vyr::kVersionFileDescription), "Caf\xC3\xA9 Viewer");
    EXPECT_EQ(vyr::GetVersionString(program, vyr::kVersionSpecialBuild), "odd");
}

TEST(VersionInfoContract, NoBlockGivesSizeZero) {
    if (!VYR_HAVE_PE_FIXTURES) GTEST_SKIP() << "no PE fixtures in this build";
    contract::ScratchFolder scratch;
    const std::string plain = CopyFixture(scratch, "plain.exe");
    ASSERT_FALSE(plain.empty());
    ASSERT_TRUE(platform::WriteWholeFile(scratch.path() + "notes.txt", "FileDescription"));
    // A plain program, a text file holding a key name, and a missing file all give size 0 and an
    // empty string.
    for (const std::string& file : {plain, scratch.path() + "notes.txt", scratch.path() + "missing.exe"}) {
        EXPECT_EQ(platform::FileVersionInfoSize(file), 0u) << file;
        EXPECT_EQ(vyr::GetVersionString(file, vyr::kVersionFileDescription), "") << file;
    }
}

}  // namespace
