/*
 * Checks the shell and drive calls: starting a program through the shell, a missing file's error
 * code, listing drive roots and their kinds, the size rule of the root list, and the scope object
 * that turns critical-error boxes off. The launch test starts a recorder program, which writes its
 * command line, folder and show command to a file that the test then reads.
 */
#include <algorithm>

#include "contract.h"
#include "platform/drives.h"
#include "platform/shell_actions.h"
#include "shell_support.h"

namespace {

// The cast to unsigned char keeps toupper from getting a negative value for bytes above 127.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

TEST(ShellContract, AProgramStartsWithItsParametersFolderAndShowCommand) {
    contract::ScratchFolder scratch;
    ASSERT_FALSE(scratch.path().empty());
    // The scratch path ends in a separator, so a file name joins it directly.
    const std::string record = scratch.path() + "record.txt";
    contract::SetRecordFile(record);
    // Quotes, doubled spaces and a trailing backslash reach the program exactly as given.
    const std::string parameters = "one \"two  three\" %PATH% C:\\dir\\";
    int result = platform::ShellExecuteFile({.verb = "open",
                                             .file = contract::RecorderProgram(),
                                             .parameters = parameters,
                                             .directory = scratch.path(),
                                             .showCommand = platform::kSwShowMinimized});
    // Shell starts report success as a value above 32.
    EXPECT_GT(result, 32);
    auto launch = contract::ReadLaunchRecord(record);
    ASSERT_TRUE(launch.has_value());
    const std::string& line = launch->commandLine;
    ASSERT_GE(line.size(), parameters.size() + 1);
    // Only the tail is compared, because the program's own name leads the line in whatever form
    // the shell gives it. The parameters are 31 characters, so the last 32 must be a space and
    // then the parameters exactly.
    EXPECT_EQ(line.substr(line.size() - parameters.size() - 1), " " + parameters) << line;
    std::string folder = scratch.path();
    // The recorded folder has no trailing separator, so it is dropped here before the case-blind
    // compare.
    folder.pop_back();
    EXPECT_EQ(Upper(launch->folder), Upper(folder));
    EXPECT_EQ(launch->showCommand, platform::kSwShowMinimized);
}

TEST(ShellContract, AMissingFileGivesFileNotFound) {
    contract::ScratchFolder scratch;
    int result = platform::ShellExecuteFile({.verb = "open", .file = scratch.path() + "missing.exe"});
    EXPECT_EQ(result, platform::kShellExecuteFileNotFound);
}

TEST(DrivesContract, RootsAndTheirKinds) {
    EXPECT_EQ(platform::DriveType("C:\\"), platform::kDriveFixed);
    std::vector<std::string> roots = platform::LogicalDriveRoots();
    ASSERT_NE(std::find(roots.begin(), roots.end(), "C:\\"), roots.end());
    std::string unused;
    // Letters are tried from Y down to D, and the search stops at the first one that is not in the
    // root list.
    for (char letter = 'Y'; letter > 'C' && unused.empty(); --letter) {
        std::string root = std::string(1, letter) + ":\\";
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) unused = root;
    }
    ASSERT_FALSE(unused.empty());
    EXPECT_EQ(platform::DriveType(unused), platform::kDriveNoRootDir);
    for (const std::string& root : roots) {
        EXPECT_EQ(root.size(), 3u) << root;
        EXPECT_NE(platform::DriveType(root), platform::kDriveNoRootDir) << root;
    }
}

TEST(DrivesContract, TheRootListIsTakenOnlyWhenItFits) {
    std::vector<std::string> roots = platform::LogicalDriveRoots();
    ASSERT_FALSE(roots.empty());
    // Four characters per root and the list's own NUL.
    auto exact = static_cast<std::uint32_t>(4 * roots.size() + 1);
    EXPECT_EQ(platform::LogicalDriveRoots(exact), roots);
    EXPECT_TRUE(platform::LogicalDriveRoots(exact - 1).empty());
    EXPECT_TRUE(platform::LogicalDriveRoots(3).empty());
}

TEST(DrivesContract, CriticalErrorBoxesStayOffOnlyInsideTheScope) {
    // The call returns the flags it replaces, and it sets 0 first so that the state before the
    // scope is known.
    std::uint32_t original = platform::SetErrorModeFlags(0);
    {
        platform::CriticalErrorBoxesOff quiet;
        std::uint32_t inside = platform::SetErrorModeFlags(platform::kSemFailCriticalErrors);
        EXPECT_EQ(inside & platform::kSemFailCriticalErrors, platform::kSemFailCriticalErrors);
    }
    // After the scope the flags are back to the 0 set above; the original flags are then put back
    // as well.
    EXPECT_EQ(platform::SetErrorModeFlags(original) & platform::kSemFailCriticalErrors, 0u);
}

}  // namespace
