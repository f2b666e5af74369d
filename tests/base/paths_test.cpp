/*
 * Exercises path normalisation, environment-variable expansion, existence checks, special folders,
 * the user name and file reads, all against the simulator, which SimTest resets for each test.
 * Most cases compare an input with the exact text expected back, so they pin letter case, quoting
 * and the order in which bare names are looked up.
 */
#include <string>

#include "base/paths.h"
#include "platform/sim/sim.h"
#include "sim_fixture.h"

using namespace vyr;

namespace {

using PathsTest = SimTest;

TEST_F(PathsTest, NormalizePathRules) {
    sim::SetEnv("TOOLS", "D:\\Tools");
    sim::WriteFile("C:\\WINDOWS\\system32\\Drivers\\etc.sys", "x");
    sim::WriteFile("C:\\WINDOWS\\system32\\calc.exe", "x");
    sim::WriteFile("C:\\WINDOWS\\notepad.exe", "x");
    sim::WriteFile("C:\\WINDOWS\\SysWOW64\\notepad.exe", "x");
    // Bare-name lookup takes only files, so a folder with an executable's name stays unresolved.
    sim::MakeFolders("C:\\WINDOWS\\system32\\folder.exe");  // a folder never resolves a bare name

    struct Case {
        const char* in;
        bool resolveBare;
        const char* out;
    } const cases[] = {
        {"\"C:\\\\Program Files\\\\App\\\\app.exe\"", false, "C:\\Program Files\\App\\app.exe"},
        {"%TOOLS%\\x.exe", false, "D:\\Tools\\x.exe"},
        {"%TOOLS%\\%TOOLS%.txt", false, "D:\\Tools\\D:\\Tools.txt"},
        {"%MISSING%\\windows\\x.exe", false, "%MISSING%C:\\WINDOWS\\x.exe"},
        {"%TOOLS%\\%MISSING%\\x", false, "D:\\Tools\\%MISSING%\\x"},
        {"\\SystemRoot\\System32\\x.dll", false, "\\SystemRoot\\System32\\x.dll"},
        {"\\systemroot\\system32\\x.dll", false, "C:\\WINDOWS\\system32\\x.dll"},
        {"\\??\\C:\\WINDOWS\\x.sys", false, "C:\\WINDOWS\\x.sys"},
        {"C:\\winnt\\x.exe", false, "C:C:\\WINDOWS\\x.exe"},
        {"@shell32.dll,-4", false, "shell32.dll,-4"},
        {"@@a@b", true, "ab"},
        {"calc.exe", true, "C:\\WINDOWS\\system32\\calc.exe"},
        {"etc.sys", true, "C:\\WINDOWS\\system32\\Drivers\\etc.sys"},
        {"notepad.exe", true, "C:\\WINDOWS\\SysWOW64\\notepad.exe"},
        {"folder.exe", true, "folder.exe"},
        {"nowhere.exe", true, "nowhere.exe"},
        {"calc.exe", false, "calc.exe"},
    };
    for (const Case& c : cases) EXPECT_EQ(NormalizePath(c.in, c.resolveBare), c.out) << c.in;
}

// A variable whose expansion leads back to itself is left as written, while the rest of the path
// is still rewritten, as the "\windows" part of the PING case shows.
TEST_F(PathsTest, SelfReferencingVariablesComeBackUnexpanded) {
    sim::SetEnv("LOOP", "%LOOP%");
    sim::SetEnv("GROW", "%GROW%%GROW%");
    sim::SetEnv("PING", "%PONG%");
    sim::SetEnv("PONG", "x%PING%");
    EXPECT_EQ(NormalizePath("%LOOP%\\a.exe", false), "%LOOP%\\a.exe");
    EXPECT_EQ(NormalizePath("%GROW%\\a.exe", false), "%GROW%\\a.exe");
    EXPECT_EQ(NormalizePath("%PING%\\windows\\a.exe", false), "%PING%C:\\WINDOWS\\a.exe");
}

// Returns true only when every reference could be replaced; A is replaced at both places. An
// unmatched "%" and an empty name "%%" both give false.
TEST_F(PathsTest, ExpandEnvVarsReplacesOneReferenceEverywhere) {
    sim::SetEnv("A", "1");
    std::string path = "%A%-%B%-%A%";
    EXPECT_TRUE(ExpandEnvVars(path));
    EXPECT_EQ(path, "1-%B%-1");
    EXPECT_FALSE(ExpandEnvVars(path)) << "B is unknown";
    std::string unmatched = "100%";
    EXPECT_FALSE(ExpandEnvVars(unmatched));
    std::string empty = "%%";
    EXPECT_FALSE(ExpandEnvVars(empty));
}

// ExistingPath trims spaces and cuts at the first NUL before it checks, and a folder counts as
// existing. ExistingNonFolder refuses folders, but a hidden folder passes it.
TEST_F(PathsTest, ExistingPathsComeBackNormalised) {
    sim::WriteFile("C:\\WINDOWS\\system32\\calc.exe", "x");
    EXPECT_EQ(ExpandedPath("calc.exe"), "C:\\WINDOWS\\system32\\calc.exe");
    EXPECT_EQ(ExpandedPath(" \"C:\\gone.exe\" "), "C:\\gone.exe") << "normalised whether it exists or not";

    std::string padded = std::string("  c:\\windows  ") + '\0' + "junk";
    EXPECT_EQ(ExistingPath(padded), "c:\\windows") << "a folder exists, in any letter case";
    EXPECT_EQ(ExistingNonFolder(padded), std::nullopt);
    EXPECT_EQ(ExistingPath("C:\\gone.exe"), std::nullopt);

    std::string hidden = "C:\\secret";
    sim::MakeFolders(hidden);
    sim::SetAttributes(hidden, platform::kAttrHidden);
    EXPECT_EQ(ExistingNonFolder(hidden), hidden) << "only a plain folder is refused";

    EXPECT_EQ(ExistingPath(ExpandedPath("")), std::nullopt);
    EXPECT_FALSE(PathIsPresent(""));
}

// A special folder comes back with a trailing backslash, but an empty one stays empty. A user name
// is cut to 32 characters.
TEST_F(PathsTest, SpecialFoldersAndUserName) {
    EXPECT_EQ(SpecialFolder(platform::kCsidlWindows), "C:\\WINDOWS\\");
    sim::SetSpecialFolder(platform::kCsidlMyMusic, "");
    EXPECT_EQ(SpecialFolder(platform::kCsidlMyMusic), "");
    sim::SetUserName(std::string(40, 'u'));
    EXPECT_EQ(UserName(), std::string(32, 'u'));
}

// ReadFileChunk's start is 1-based. For a 10-byte file, start 8 with count 3 reads the last three
// bytes and start 9 runs past the end. Start 0 is refused, while a zero-length read at 11, just
// past the end, gives an empty text.
TEST_F(PathsTest, WholeFilesAndChunks) {
    sim::WriteFile("C:\\data.bin", "0123456789");
    EXPECT_EQ(FileLength("C:\\data.bin"), 10u);
    EXPECT_EQ(FileLength(""), 0u);
    EXPECT_EQ(FileLength("C:\\none.bin"), 0u);
    EXPECT_EQ(ReadFileChunk("C:\\data.bin", 1, 3), "012");
    EXPECT_EQ(ReadFileChunk("C:\\data.bin", 8, 3), "789");
    EXPECT_EQ(ReadFileChunk("C:\\data.bin", 9, 3), std::nullopt) << "past the end";
    EXPECT_EQ(ReadFileChunk("C:\\data.bin", 0, 1), std::nullopt);
    EXPECT_EQ(ReadFileChunk("C:\\data.bin", 11, 0), "");
    EXPECT_EQ(ReadFileChunk("C:\\data.bin", 12, 0), std::nullopt);
}

}  // namespace
