/*
 * Exercises the shell actions: the autorun value under the current user's Run key, hiding and
 * showing the desktop icon view and the taskbar, enabling a privilege, and changing the centre
 * item's picture and name. Each test reads the effect back from the simulated registry, shell
 * windows, files and recorded system calls. The DockLogTest fixture's log shows whether the dock
 * was redrawn afterwards.
 */
#include "shell/system_actions.h"

#include <string>
#include <vector>

#include "base/globals.h"
#include "base/registry_access.h"
#include "dock_log.h"
#include "items/pictures.h"
#include "platform/power.h"
#include "platform/sim/sim.h"
#include "platform/system.h"
#include "store/item_store.h"

using namespace vyr;
using sim::CallRecord;

namespace {

const std::string kRunKey = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const std::string kProgram = "C:\\Program Files\\VYR Zevarev\\VYRZevarev.exe";
// The form SetAutoRun writes when it sets the value: the program path in double quotes.
const std::string kQuoted = "\"" + kProgram + "\"";

using SystemActionsTest = DockLogTest;

// Enabling returns 1 and disabling 0, whatever was stored. Enabling overwrites a value naming
// another program but leaves one naming this program, quoted or not, untouched. Disabling deletes
// the value only when it names this program, so another program's entry survives.
TEST_F(SystemActionsTest, TheRunEntryIsPutInPlaceQuotedOrTakenAwayOnlyWhenItIsOurs) {
    struct Case {
        const char* stored;  // nullptr: no value
        bool enable;
        int result;
        const char* after;
    } const cases[] = {
        {nullptr, true, 1, kQuoted.c_str()},
        {"C:\\Other\\other.exe", true, 1, kQuoted.c_str()},
        {nullptr, false, 0, nullptr},
        {"C:\\Other\\other.exe", false, 0, "C:\\Other\\other.exe"},
        {kQuoted.c_str(), false, 0, nullptr},
        {kQuoted.c_str(), true, 1, kQuoted.c_str()},
        // An unquoted entry from an earlier version names this program too: kept as it is.
        {kProgram.c_str(), true, 1, kProgram.c_str()},
        {kProgram.c_str(), false, 0, nullptr},
    };
    for (const Case& c : cases) {
        // Each case starts from no value, so one case's result cannot carry into the next.
        DeleteRegValue(kRunKey, "VYR Zevarev");
        if (c.stored) RegWriteValue(kRunKey, "VYR Zevarev", c.stored, platform::kRegSz);
        EXPECT_EQ(SetAutoRun(c.enable), c.result) << (c.stored ? c.stored : "none") << " " << c.enable;
        RegResult after = RegReadValue(kRunKey, "VYR Zevarev");
        if (c.after)
            EXPECT_EQ(ResultText(after), c.after);
        else
            EXPECT_TRUE(IsEmpty(after));
    }
}

TEST_F(SystemActionsTest, AnEntryWrittenByAnotherProgramWithItsNulStillCounts) {
    platform::RegKey key = 0;
    ASSERT_EQ(platform::RegKeyCreate(platform::kHkeyCurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\Run", &key), 0);
    // The data is stored raw with its terminating NUL counted in the size, as a caller of the
    // registry functions may write it.
    std::string data = kQuoted + '\0';
    platform::RegValueSet(key, "VYR Zevarev", platform::kRegSz, reinterpret_cast<const std::uint8_t*>(data.data()),
                          static_cast<std::uint32_t>(data.size()));
    platform::RegKeyClose(key);
    EXPECT_EQ(SetAutoRun(true), 1);
    // The trailing NUL does not stop the entry from matching, and the data read back still ends
    // with it.
    EXPECT_EQ(ResultText(RegReadValue(kRunKey, "VYR Zevarev")), data) << "already in place: not written again";
}

// Hiding sets both flags and turns item 72's title into the action that undoes it; after showing,
// only ZevarevIconsHidden and the title are checked.
TEST_F(SystemActionsTest, DesktopIconsAreFoundUnderProgmanOrAWorkerWindow) {
    sim::StandardShellWindows shell = sim::AddStandardShellWindows();
    SetZevarevIcons(true);
    EXPECT_FALSE(sim::ShellWindowVisible(shell.listView));
    EXPECT_TRUE(DesktopIconsHidden);
    EXPECT_TRUE(ZevarevIconsHidden);
    EXPECT_EQ(Items[72].Title.Get(), "Always Show Zevarev Icons");
    SetZevarevIcons(false);
    EXPECT_TRUE(sim::ShellWindowVisible(shell.listView));
    EXPECT_FALSE(ZevarevIconsHidden);
    EXPECT_EQ(Items[72].Title.Get(), "Always Hide Zevarev Icons");

    // This layout has nothing under Progman and two WorkerW windows. The icon view is found under
    // the WorkerW that holds SHELLDLL_DefView, and of its two list views only the one titled
    // FolderView is hidden.
    sim::Reset();
    sim::AddShellWindow(0, "Progman");
    sim::AddShellWindow(0, "WorkerW");
    platform::WindowHandle worker = sim::AddShellWindow(0, "WorkerW");
    platform::WindowHandle view = sim::AddShellWindow(worker, "SHELLDLL_DefView");
    platform::WindowHandle other = sim::AddShellWindow(view, "SysListView32", "Other");
    platform::WindowHandle icons = sim::AddShellWindow(view, "SysListView32", "FolderView");
    SetZevarevIcons(true);
    EXPECT_FALSE(sim::ShellWindowVisible(icons));
    EXPECT_TRUE(sim::ShellWindowVisible(other));
}

// With no list view anywhere, the flags, the title and the system are all left as they were.
TEST_F(SystemActionsTest, WithoutAnIconViewNothingChanges) {
    sim::AddShellWindow(0, "Progman");
    sim::AddShellWindow(0, "WorkerW");
    Items[72].Title.Set("Always Hide Zevarev Icons");
    SetZevarevIcons(true);
    EXPECT_FALSE(ZevarevIconsHidden);
    EXPECT_FALSE(DesktopIconsHidden);
    EXPECT_EQ(Items[72].Title.Get(), "Always Hide Zevarev Icons");
    EXPECT_TRUE(sim::SystemCalls().empty());
}

// The taskbar, a top-level Button window and the desktop icon view are hidden together and all
// shown again together.
TEST_F(SystemActionsTest, TheTaskbarAndAStartButtonHideAndComeBack) {
    sim::StandardShellWindows shell = sim::AddStandardShellWindows();
    platform::WindowHandle start = sim::AddShellWindow(0, "Button");
    SetZevarevAndTaskbar(true);
    EXPECT_FALSE(sim::ShellWindowVisible(shell.taskbar));
    EXPECT_FALSE(sim::ShellWindowVisible(start));
    EXPECT_FALSE(sim::ShellWindowVisible(shell.listView));
    SetZevarevAndTaskbar(false);
    EXPECT_TRUE(sim::ShellWindowVisible(shell.taskbar));
    EXPECT_TRUE(sim::ShellWindowVisible(start));
    EXPECT_TRUE(sim::ShellWindowVisible(shell.listView));
}

// With the simulator's default status, the thread attempt is followed by a process attempt and the
// result is true.
TEST_F(SystemActionsTest, ThePrivilegeFallsBackToTheProcessTokenOnlyWithoutAThreadToken) {
    const std::string shutdown = std::to_string(platform::kSeShutdownPrivilege);
    EXPECT_TRUE(EnablePrivilege(platform::kSeShutdownPrivilege, true));
    EXPECT_EQ(sim::SystemCalls(), (std::vector<CallRecord>{{"AdjustPrivilege", {shutdown, "1", "thread"}},
                                                          {"AdjustPrivilege", {shutdown, "1", "process"}}}));

    sim::Reset();
    // With the first argument true, the thread attempt's status alone decides. Success takes one
    // call, and the failure status below gives false with no process attempt.
    sim::SetPrivilegeStatus(true, platform::kStatusSuccess);
    EXPECT_TRUE(EnablePrivilege(platform::kSeShutdownPrivilege, true));
    EXPECT_EQ(sim::SystemCalls().size(), 1u);

    sim::Reset();
    sim::SetPrivilegeStatus(true, static_cast<long>(0xC0000061u));
    EXPECT_FALSE(EnablePrivilege(platform::kSeShutdownPrivilege, true)) << "a refusal is not retried";
    EXPECT_EQ(sim::SystemCalls().size(), 1u);

    sim::Reset();
    // With the first argument false, the same status still ends in false.
    sim::SetPrivilegeStatus(false, static_cast<long>(0xC0000061u));
    EXPECT_FALSE(EnablePrivilege(platform::kSeShutdownPrivilege, true));
}

// The chosen 300 by 200 picture is stored as a 128 by 128 icon at UserIconFile. The empty item 0
// becomes the centre item pointing at it, the settings file is written, and the dock redraw is
// logged last.
TEST_F(SystemActionsTest, ANewUserPictureReplacesTheCentrePicture) {
    sim::WriteFile("C:\\Pictures\\me.png", pictures::SolidPng(300, 200, 0xFF336699));
    sim::QueueFileDialogAnswer("C:\\Pictures\\me.png");
    Items[0].Kind = kKindEmpty;
    ChangeUserIcon();
    ASSERT_EQ(sim::FileDialogs().size(), 1u);
    const platform::FileDialogRequest& dialog = sim::FileDialogs()[0];
    EXPECT_EQ(dialog.owner, kDockWindow);
    EXPECT_FALSE(dialog.isSave);
    EXPECT_EQ(dialog.title, "VYR Zevarev - Change User Icon");
    // The filter gives the same pattern list as both description and pattern, separated by a bar.
    EXPECT_EQ(dialog.filter, "*.bmp;*.jpg;*.png;*.gif|*.bmp;*.jpg;*.png;*.gif");
    EXPECT_EQ(dialog.proposedName, "");
    EXPECT_EQ(Items[0].Kind, kKindCentre);
    EXPECT_EQ(Items[0].IconFile.Get(), UserIconFile);
    pictures::Picture saved = pictures::Read(UserIconFile);
    EXPECT_EQ(saved.width, 128);
    EXPECT_EQ(saved.height, 128);
    EXPECT_TRUE(sim::Exists(CfgFile));
    EXPECT_EQ(log.back(), "DockNormal");
}

TEST_F(SystemActionsTest, ACancelledOrUnreadablePictureLeavesTheCentreAlone) {
    Items[0].Kind = kKindCentre;
    Items[0].IconFile.Set("C:\\old.png");
    // With no answer queued, the file dialog counts as cancelled.
    ChangeUserIcon();  // cancelled
    sim::WriteFile("C:\\Pictures\\broken.png", "not a picture");
    sim::QueueFileDialogAnswer("C:\\Pictures\\broken.png");
    ChangeUserIcon();
    EXPECT_EQ(Items[0].IconFile.Get(), "C:\\old.png");
    EXPECT_FALSE(sim::Exists(UserIconFile));
}

TEST_F(SystemActionsTest, TheUserNameIsAskedEvenWithoutANewPictureAndKeptUnlessChanged) {
    Items[0].Kind = kKindCentre;
    Items[0].Title.Set("Owner");
    std::string answer;  // empty: the box cancelled, which gives back the text it showed
    int asked = 0;
    ShellHooks.AskText = [&](const std::string& prompt, const std::string& caption, const std::string& text) {
        ++asked;
        EXPECT_EQ(prompt, "Enter the new user name. To discard changes, please click 'Cancel'.");
        EXPECT_EQ(caption, "Change User Name");
        EXPECT_EQ(text, "Owner");
        return answer.empty() ? text : answer;
    };
    // A name that differs only by surrounding spaces counts as unchanged, so neither pass writes
    // the menu file.
    for (const char* kept : {"", " Owner "}) {
        answer = kept;
        ChangeUserIcon();  // the picture dialog is cancelled too
        EXPECT_EQ(Items[0].Title.Get(), "Owner");
        EXPECT_FALSE(sim::Exists(MenuFile)) << "an unchanged name is not saved";
    }
    answer = "Ann Lee";
    ChangeUserIcon();
    // The name is asked on every call, including the two where the picture dialog was cancelled.
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(Items[0].Title.Get(), "Ann Lee");
    EXPECT_TRUE(sim::Exists(MenuFile));
    EXPECT_EQ(log.back(), "DockNormal");
}

}  // namespace
