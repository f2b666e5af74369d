/*
 * Tests version-string lookup in two layers. FindVersionString is run on hand-built raw version
 * blocks, including truncated entries and entries whose length field is wrong. GetVersionString is
 * run on fixture executables placed on the simulated disk. Entry builds each string entry byte by
 * byte, so a case can cut it at a chosen offset or give it a false length. The fixture tests
 * import a real PE file before each test and are skipped when the build has no PE fixtures.
 */
#include "items/version_strings.h"

#include "base/text.h"
#include "platform/sim/sim.h"
#include "sim_fixture.h"

namespace {

using vyr::FindVersionString;
using vyr::GetVersionString;

// A string entry of a version block as resource compilers write it: length, value length, type 1,
// the key with its NUL, padding to 32 bits, the value with its NUL.
std::string Entry(std::string_view key, std::string_view value, int lengthOverride = -1) {
    // Turns UTF-16 text into little-endian bytes, low byte first, which is how the block stores
    // each unit.
    auto units = [](std::u16string_view text) {
        std::string bytes;
        for (char16_t c : text) {
            bytes += static_cast<char>(c & 0xFF);
            bytes += static_cast<char>(c >> 8);
        }
        return bytes;
    };
    std::string body = units(u"\x0001") + units(vyr::Utf16(key)) + std::string(2, '\0');
    while ((body.size() + 4) % 4) body += '\0';
    body += units(vyr::Utf16(value)) + std::string(2, '\0');
    // The header counts itself, so the real length is body plus 4. An override replaces it so that
    // a test can make the entry claim more or fewer bytes than it has; 0xFFFF still fits the
    // 16-bit field.
    auto length = static_cast<std::uint16_t>(lengthOverride >= 0 ? lengthOverride : body.size() + 4);
    // The value length is counted in characters including the NUL, not in bytes: "Viewer" gives 7.
    auto valueLength = static_cast<std::uint16_t>(value.size() + 1);
    std::string header{static_cast<char>(length & 0xFF), static_cast<char>(length >> 8),
                       static_cast<char>(valueLength & 0xFF), static_cast<char>(valueLength >> 8)};
    return header + body;
}

TEST(VersionBlock, HostileBlocksStayInsideTheirBytes) {
    // good is 54 bytes: header 4, type 2, key 30, NUL 2, padding 2, value 12, NUL 2. The cut cases
    // below are offsets into this layout; for example, length 44 leaves 4 value bytes, which is
    // "Vi".
    const std::string good = Entry("FileDescription", "Viewer");
    const std::size_t keyEnd = 4 + 2 + 2 * 15;  // header, type word, key
    struct Case {
        const char* label;
        std::string block;
        const char* expected;
    } const cases[] = {
        {"a well-formed entry", std::string(8, '\0') + good, "Viewer"},
        {"the entry at the very start", good, "Viewer"},
        {"an odd-sized block", good + "x", "Viewer"},
        {"empty", "", ""},
        {"a single byte", "\x01", ""},
        {"the key is only a prefix of a longer key", Entry("FileDescriptionX", "Other"), ""},
        {"the key ends the block without its NUL", good.substr(0, keyEnd), ""},
        {"the key and its NUL end the block", good.substr(0, keyEnd + 2), ""},
        {"the block ends inside the padding", good.substr(0, keyEnd + 3), ""},
        {"the value runs to the end without a NUL", good.substr(0, good.size() - 2), "Viewer"},
        {"the value is cut in an odd byte", good.substr(0, good.size() - 3), "Viewe"},
        {"the entry's length cuts the value", Entry("FileDescription", "Viewer", 44), "Vi"},
        {"the entry's length is shorter than its key", Entry("FileDescription", "Viewer", 6), ""},
        {"the entry's length is larger than the block", Entry("FileDescription", "Viewer", 0xFFFF).substr(0, 48), "View"},
        {"the key text without its type word", good.substr(6), ""},
    };
    // Each case looks up the same key, and the label names the failing case in the test output.
    for (const Case& c : cases) EXPECT_EQ(FindVersionString(c.block, "FileDescription"), c.expected) << c.label;
    // An entry with an empty value must give "" and not run on into the next entry's text.
    EXPECT_EQ(FindVersionString(Entry("Comments", "") + Entry("FileDescription", "Viewer"), "Comments"), "");
    EXPECT_EQ(FindVersionString(good, ""), "");
}

// Each test starts from versioned.exe copied onto the simulated disk at program.
class VersionStrings : public SimTest {
protected:
    const std::string program = "C:\\Program Files\\Viewer\\viewer.exe";
    void SetUp() override {
        SimTest::SetUp();
        if (!VYR_HAVE_PE_FIXTURES) GTEST_SKIP() << "no PE fixtures in this build";
        ASSERT_TRUE(sim::ImportHostFile(VYR_FIXTURE_DIR "versioned.exe", program));
    }
};

TEST_F(VersionStrings, ReadsEveryKeyOfARealVersionBlock) {
    // The expected texts follow VersionKeys order. The first one names other keys inside its
    // value, so a key must be matched as a key and not found as text inside a value.
    const char* expected[vyr::kVersionKeyCount] = {
        "Mentions FileDescription and ProductName in passing", "viewer", "Fixture Viewer Suite", "Fixture Works",
        "(c) Fixture Works", "2.0", "Caf\xC3\xA9 Viewer", "None", "p", "2.0.0.1", "viewer.exe", "odd"};
    for (int key = 0; key < vyr::kVersionKeyCount; ++key)
        EXPECT_EQ(GetVersionString(program, key), expected[key]) << vyr::VersionKeys()[key];
    EXPECT_EQ(vyr::VersionKeys()[vyr::kVersionKeyCount], "Ready");
}

TEST_F(VersionStrings, ASizeReportedByADamagedFileIsNotAllocated) {
    // The simulated file reports a size close to 2 GiB. The lookup is still expected to succeed,
    // while the buffer actually handed to the version call stays at most 64 KiB.
    sim::SetVersionInfoSize(program, 0x7FFFFFF0u);
    EXPECT_EQ(GetVersionString(program, vyr::kVersionFileDescription), "Caf\xC3\xA9 Viewer");
    EXPECT_LE(sim::LastVersionInfoBuffer(), 0x10000u);
}

TEST_F(VersionStrings, NoVersionInformationGivesEmptyText) {
    ASSERT_TRUE(sim::ImportHostFile(VYR_FIXTURE_DIR "plain.exe", "C:\\plain.exe"));
    ASSERT_TRUE(sim::WriteFile("C:\\notes.txt", "FileDescription"));
    EXPECT_EQ(GetVersionString("C:\\plain.exe", vyr::kVersionFileDescription), "");
    EXPECT_EQ(GetVersionString("C:\\notes.txt", vyr::kVersionFileDescription), "");
    EXPECT_EQ(GetVersionString("C:\\missing.exe", vyr::kVersionFileDescription), "");
    EXPECT_EQ(GetVersionString(program, -1), "");
    EXPECT_EQ(GetVersionString(program, vyr::kVersionKeyCount), "") << "the built mark is no key";
}

}  // namespace
