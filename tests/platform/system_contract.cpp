/*
 * Checks that environment, folder, screen, code-page and single-instance calls answer as the core
 * expects, with the same tests run against each backend.
 */
#include "contract.h"
#include "platform/text.h"

namespace {

TEST(SystemContract, AMissingVariableIsEmpty) {
    EXPECT_EQ(platform::EnvironmentVariable("VYR_SURELY_NOT_SET_12345"), "");
    // The name is given in lower case; Windows defines it as WINDIR.
    EXPECT_FALSE(platform::EnvironmentVariable("windir").empty()) << "names ignore letter case";
}

TEST(SystemContract, FoldersAndScreenAreKnown) {
    std::string windows = platform::SpecialFolderPath(platform::kCsidlWindows);
    ASSERT_FALSE(windows.empty());
    // The path has no trailing backslash, so callers can append one before a file name.
    EXPECT_NE(windows.back(), '\\');
    EXPECT_EQ(platform::FileAttributes(windows) & platform::kAttrDirectory, platform::kAttrDirectory);
    EXPECT_FALSE(platform::SpecialFolderPath(platform::kCsidlAppData).empty());
    EXPECT_GT(platform::SystemMetric(platform::kSmCxFullScreen), 0);
    EXPECT_GT(platform::SystemMetric(platform::kSmCyFullScreen), 0);
    platform::Rect area = platform::WorkArea();
    EXPECT_GT(area.right - area.left, 0);
    EXPECT_GT(platform::TwipsPerPixelX(), 0);
    EXPECT_EQ(platform::OsVersion().platformId, 2u);
    EXPECT_FALSE(platform::LogonUserName().empty());
    std::string program = platform::ProgramFilePath();
    EXPECT_GT(program.size(), 4u);
}

TEST(SystemContract, AnsiTextOfTheWesternCodePage) {
    // Both the simulated desktop and the test prefix use code page 1252.
    EXPECT_EQ(platform::ToAnsi(u"Caf\u00E9 \u20AC"), "Caf\xE9 \x80");
    EXPECT_EQ(platform::FromAnsi("Caf\xE9 \x80"), u"Caf\u00E9 \u20AC");
    // A character outside the code page becomes '?'.
    EXPECT_EQ(platform::ToAnsi(u"\u4E2D"), "?");
    // An embedded NUL is kept, so lengths come from the string, not from a terminator.
    EXPECT_EQ(platform::FromAnsi(std::string("a\0b", 3)), std::u16string(u"a\0b", 3));
}

// The settings and item files are written back byte for byte only because every byte of a
// single-byte code page comes back from a trip through UTF-16.
TEST(SystemContract, EveryByteOfTheCodePageSurvivesARoundTrip) {
    std::string all;
    // Byte 0 is left out; none of bytes 1 to 255 may be a lead byte, or a byte could pair with the
    // next.
    for (int byte = 1; byte < 256; ++byte) {
        all += static_cast<char>(byte);
        EXPECT_FALSE(platform::IsAnsiLeadByte(static_cast<std::uint8_t>(byte))) << byte;
    }
    std::u16string wide = platform::FromAnsi(all);
    // One UTF-16 unit per byte, so the trip back gives the same bytes.
    EXPECT_EQ(wide.size(), all.size());
    EXPECT_EQ(platform::ToAnsi(wide), all);
}

TEST(SystemContract, TheFirstInstanceHoldsTheMark) {
    // Both calls return false: the process's own mark does not count as another instance.
    EXPECT_FALSE(platform::AnotherInstanceRunning());
    EXPECT_FALSE(platform::AnotherInstanceRunning()) << "asking again does not see itself";
}

}  // namespace
