// The simulated shell keeps the promises the core relies on and that the real system cannot be
// asked to show in a test: a disk prompt, a key held by another program, a shell restart.
#include <gtest/gtest.h>

#include "platform/desktop_windows.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "platform/menus.h"
#include "platform/power.h"
#include "platform/sim/sim.h"
#include "platform/tray.h"

namespace {

// SetUp calls sim::Reset before each test, so each TEST_F starts from the simulator's reset state;
// the exact SystemCalls() lists below depend on it.
class ShellSim : public ::testing::Test {
protected:
    void SetUp() override { sim::Reset(); }
};

// A double-byte code page: these lead bytes take the next byte with them.
bool EastAsianLead(std::uint8_t byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// The limit counts bytes, and a lead byte is kept only if its trail also fits: with two pairs and
// limit 3, the second lead sits at index 2 and its trail would need index 3, so two bytes remain.
TEST(CutAnsiText, NeverSplitsADoubleByteCharacter) {
    const std::string pair = "\x82\xA0";
    struct Case {
        std::string text;
        std::size_t limit;
        std::string expected;
    } cases[] = {
        {"abc", 63, "abc"},
        {std::string(70, 'a'), 63, std::string(63, 'a')},
        {std::string(62, 'a') + pair, 63, std::string(62, 'a')},  // the pair would end at byte 64
        {std::string(61, 'a') + pair + "b", 63, std::string(61, 'a') + pair},
        {"ab\x82", 63, "ab"},  // a lone lead byte at the end is no character
        {pair + pair, 3, pair},
    };
    // The lead-byte test is passed in, so these cases give the same cuts whatever code page the
    // machine uses.
    for (const Case& c : cases) EXPECT_EQ(platform::CutAnsiText(c.text, c.limit, EastAsianLead), c.expected) << c.limit;
}

// Records what the tray window delivers: mouse messages and hot-key ids in arrival order, and a
// count of shell restarts.
struct Log : platform::TrayEvents {
    void OnTrayMouse(std::uint32_t message) override { mouse.push_back(message); }
    void OnHotKey(int id) override { keys.push_back(id); }
    void OnTaskbarCreated() override { ++restarts; }
    std::vector<std::uint32_t> mouse;
    std::vector<int> keys;
    int restarts = 0;
};

TEST_F(ShellSim, TheIconKeepsItsTipInTheFieldAndGoesWithTheShell) {
    Log log;
    platform::WindowHandle window = platform::CreateTrayWindow(&log, 2025, "tray");
    // The add sets only the message and icon flags, with an empty tip; the tip arrives in a later
    // modify.
    platform::NotifyIconRecord record{window, 0, platform::kNifMessage | platform::kNifIcon, 2025, 0x99, ""};
    ASSERT_TRUE(platform::NotifyIcon(platform::kNimAdd, record));
    // A modify with only the tip flag leaves the icon alone, which is why the handle 0x99 is still
    // there at the end.
    record.flags = platform::kNifTip;
    // 17 bytes of text and line break plus 60 'x' make 77 bytes, and the shell keeps the first 63.
    record.tip = "VYR Zevarev 0.1\r\n" + std::string(60, 'x');
    ASSERT_TRUE(platform::NotifyIcon(platform::kNimModify, record));
    ASSERT_EQ(sim::TrayIcons().size(), 1u);
    EXPECT_EQ(sim::TrayIcons()[0].tipBytes, record.tip.substr(0, 63));
    record.tip = "Caf\xC3\xA9";  // the core's UTF-8 reaches the shell in the code page
    ASSERT_TRUE(platform::NotifyIcon(platform::kNimModify, record));
    // The two UTF-8 bytes of é become the single code-page byte 0xE9.
    EXPECT_EQ(sim::TrayIcons()[0].tipBytes, "Caf\xE9");
    EXPECT_EQ(sim::TrayIcons()[0].icon, 0x99u);

    // The click reaches OnTrayMouse while the icon exists; after the restart the list is empty, a
    // second click returns false and adds nothing, and one restart is counted.
    EXPECT_TRUE(sim::ClickTrayIcon(platform::kWmLButtonUp));
    sim::RestartShell();
    EXPECT_TRUE(sim::TrayIcons().empty());
    EXPECT_FALSE(sim::ClickTrayIcon(platform::kWmLButtonUp));
    EXPECT_EQ(log.mouse, std::vector<std::uint32_t>{platform::kWmLButtonUp});
    EXPECT_EQ(log.restarts, 1);
}

TEST_F(ShellSim, AKeyHeldByAnotherProgramIsRefusedAndNeverArrives) {
    Log log;
    platform::WindowHandle window = platform::CreateTrayWindow(&log, 2025, "tray");
    // Alt+Space now belongs to another program, so registering it fails and pressing it delivers
    // nothing, while Shift+Tab under id 2 arrives.
    sim::HoldHotKeyElsewhere(platform::kModAlt, platform::kVkSpace);
    EXPECT_FALSE(platform::HotKeyRegister(window, 1, platform::kModAlt, platform::kVkSpace));
    EXPECT_TRUE(platform::HotKeyRegister(window, 2, platform::kModShift, platform::kVkTab));
    EXPECT_FALSE(sim::PressHotKey(platform::kModAlt, platform::kVkSpace));
    EXPECT_TRUE(sim::PressHotKey(platform::kModShift, platform::kVkTab));
    EXPECT_EQ(log.keys, std::vector<int>{2});
    EXPECT_TRUE(platform::DestroyTrayWindow(window));
    EXPECT_TRUE(sim::HotKeys().empty()) << "a destroyed window's keys go with it";
}

TEST_F(ShellSim, AnEmptyDriveAsksForADiskUnlessBoxesAreOff) {
    // A is removable with no disk, D a CD-ROM with one; C is listed without being set, and roots
    // come back in letter order.
    sim::SetDrive('A', platform::kDriveRemovable, false);
    sim::SetDrive('D', platform::kDriveCdRom, true);
    EXPECT_EQ(platform::LogicalDriveRoots(), (std::vector<std::string>{"A:\\", "C:\\", "D:\\"}));
    EXPECT_EQ(platform::DriveType("A:\\"), platform::kDriveRemovable);
    EXPECT_EQ(platform::FileAttributes("A:\\"), platform::kInvalidFileAttributes);
    // Asking the empty drive with error boxes on fails and counts one critical-error box.
    EXPECT_EQ(sim::CriticalErrorBoxes(), 1);
    {
        // Inside this scope the empty drive fails without a box, so the count stays 1; leaving the
        // scope puts the error mode back to 0.
        platform::CriticalErrorBoxesOff quiet;
        EXPECT_EQ(platform::FileAttributes("A:\\"), platform::kInvalidFileAttributes);
        EXPECT_EQ(platform::FileAttributes("D:\\"), platform::kAttrDirectory);
    }
    EXPECT_EQ(sim::CriticalErrorBoxes(), 1);
    EXPECT_EQ(sim::ErrorMode(), 0u);
}

TEST_F(ShellSim, ShellExecuteAnswersFromItsTableAndRecordsTheCall) {
    // The table is matched without letter case: set as explorer, asked as EXPLORER.
    sim::SetShellExecuteResult("explorer", 31);
    EXPECT_EQ(platform::ShellExecuteFile({.verb = "open", .file = "EXPLORER", .parameters = "::{x}"}), 31);
    EXPECT_EQ(platform::ShellExecuteFile({.verb = "open", .file = "C:\\none\\a.exe"}),
              platform::kShellExecuteFileNotFound);
    // A file neither in the table nor on the simulated disk gives the not-found code; find with no
    // file succeeds above 32, the ShellExecute success range.
    EXPECT_GT(platform::ShellExecuteFile({.verb = "find"}), 32);
    const std::vector<sim::CallRecord> expected = {
        {"ShellExecute", {"open", "EXPLORER", "::{x}", "", "1"}},
        {"ShellExecute", {"open", "C:\\none\\a.exe", "", "", "1"}},
        {"ShellExecute", {"find", "", "", "", "1"}},
    };
    EXPECT_EQ(sim::SystemCalls(), expected);
}

TEST_F(ShellSim, RecyclingTakesTheFilesAndKeepsTheCallersFlags) {
    ASSERT_TRUE(sim::WriteFile("C:\\a.txt", "a"));
    // The record shows this flags word in decimal, 16448, exactly as passed.
    const std::uint16_t flags = platform::kFofAllowUndo | platform::kFofWantNukeWarning;
    EXPECT_EQ(platform::DeleteToRecycleBin({"C:\\a.txt"}, flags), 0);
    EXPECT_FALSE(sim::Exists("C:\\a.txt"));
    // An empty list fails with a nonzero result; front() is the first, successful call, with the
    // flags before the path.
    EXPECT_NE(platform::DeleteToRecycleBin({}, flags), 0);
    EXPECT_EQ(sim::SystemCalls().front(), (sim::CallRecord{"DeleteToRecycleBin", {"16448", "C:\\a.txt"}}));
}

TEST_F(ShellSim, TheDesktopViewIsFoundByClassAndHidden) {
    // The tree is a Progman window, a ShellDll_DefView child, and under that a SysListView32
    // titled FolderView.
    sim::StandardShellWindows shell = sim::AddStandardShellWindows();
    platform::WindowHandle defView = platform::FindWindowByClass(
        platform::FindWindowByClass(0, 0, "Progman"), 0, "ShellDll_DefView");
    EXPECT_EQ(defView, shell.defView);
    EXPECT_EQ(platform::FindWindowByClass(defView, 0, "SysListView32", "FolderView"), shell.listView);
    // The second argument is the window to search after, as with FindWindowEx; after the only
    // Progman nothing is found.
    EXPECT_EQ(platform::FindWindowByClass(0, shell.progman, "Progman"), 0u) << "no second one";
    // The result is whether the window was visible before, as with ShowWindow: 0 hides it and
    // returns true, 9 shows it and returns false.
    EXPECT_TRUE(platform::ShowWindowCommand(shell.listView, 0));
    EXPECT_FALSE(sim::ShellWindowVisible(shell.listView));
    EXPECT_FALSE(platform::ShowWindowCommand(shell.listView, 9));
    EXPECT_TRUE(sim::ShellWindowVisible(shell.listView));
}

TEST_F(ShellSim, PowerAndPrivilegeCallsAreOnlyRecorded) {
    // The third argument picks thread (true) or process (false): the thread form fails with no
    // token, the process form returns 0 and reports the privilege as previously off.
    EXPECT_EQ(platform::AdjustPrivilege(platform::kSeShutdownPrivilege, true, true, nullptr), platform::kStatusNoToken);
    bool wasEnabled = true;
    EXPECT_EQ(platform::AdjustPrivilege(platform::kSeShutdownPrivilege, true, false, &wasEnabled), 0);
    EXPECT_FALSE(wasEnabled);
    EXPECT_TRUE(platform::ExitSession(platform::kEwxLogoff, 0xFFFFFFFFu));
    // With power requests refused the call returns false, but it is still recorded.
    sim::SetPowerRequestsAccepted(false);
    EXPECT_FALSE(platform::SetPowerState(-1, -1));
    const std::vector<sim::CallRecord> expected = {
        {"AdjustPrivilege", {"19", "1", "thread"}},
        {"AdjustPrivilege", {"19", "1", "process"}},
        {"ExitWindowsEx", {"0", "4294967295"}},
        {"SetSystemPowerState", {"-1", "-1"}},
    };
    EXPECT_EQ(sim::SystemCalls(), expected);
}

TEST_F(ShellSim, AMenuAnswersOnlyWithAnEnabledEntry) {
    platform::PopupMenuRequest menu{7, {{"&Delete", 1}, {.separator = true}, {"Move &Up", 3, false}}, true};
    // Answers are used one per TrackPopup in queue order: the disabled id 3 gives 0, id 1 gives 1,
    // and an empty queue gives 0.
    sim::QueuePopupMenuAnswer(3);
    sim::QueuePopupMenuAnswer(1);
    EXPECT_EQ(platform::TrackPopup(menu), 0u) << "a grayed entry chooses nothing";
    EXPECT_EQ(platform::TrackPopup(menu), 1u);
    EXPECT_EQ(platform::TrackPopup(menu), 0u) << "closed without a choice";
    // Every call is recorded, including the two that chose nothing.
    ASSERT_EQ(sim::PopupMenus().size(), 3u);
    EXPECT_FALSE(sim::PopupMenus()[0].entries[2].enabled);
    EXPECT_TRUE(sim::PopupMenus()[0].fromNotificationIcon);
}

}  // namespace
