/*
 * Tests LaunchItem, which runs an item's target or link through the simulated shell, and the
 * choosing and running of actions when a ring item or a group-menu row is used. The fixture
 * creates kTool on the simulated disk and builds item 129 as a member with a link, target and
 * arguments. Helpers read back the single shell execution or the shortcut warning. The dock hooks'
 * log shows EscCancel after a launch and, with AutoHide on after a failure, MinWindows 2.
 */
#include "shell/launch.h"

#include <climits>
#include <string>
#include <vector>

#include "base/globals.h"
#include "dock_log.h"
#include "platform/shell_links.h"
#include "platform/sim/sim.h"
#include "store/item_store.h"

using namespace vyr;

namespace {

// The space in the folder name checks that the directory passed to the shell keeps it.
const std::string kTool = "C:\\Tools\\My Tool\\tool.exe";
const std::string kShortcut = "C:\\Links\\tool.lnk";

class LaunchTest : public DockLogTest {
protected:
    void SetUp() override {
        DockLogTest::SetUp();
        sim::WriteFile(kTool, "MZ");
    }
    // Item 129 as classification leaves a dropped file.
    ItemData& Item(const std::string& link, const std::string& target, const std::string& arguments = {}) {
        ItemData& item = Items[129];
        item.Kind = kKindGroupMember;
        item.Link.Set(link);
        item.Target.Set(target);
        item.Arguments.Set(arguments);
        return item;
    }
    // Expects exactly one system call and returns the last shell execution, or an empty request if
    // none was made, so the checks fail instead of crashing.
    platform::ShellExecuteRequest OnlyExecution() {
        EXPECT_EQ(sim::SystemCalls().size(), 1u);
        return sim::ShellExecutions().empty() ? platform::ShellExecuteRequest{} : sim::ShellExecutions().back();
    }
    void ExpectWarningFor(const std::string& name) {
        ASSERT_EQ(sim::MessageBoxes().size(), 1u);
        EXPECT_EQ(sim::MessageBoxes()[0].text,
                  "The item '" + name +
                      "' that this shortcut refers to has been changed or removed, so this shortcut will no longer "
                      "work properly.\r\n\r\n");
        EXPECT_EQ(sim::MessageBoxes()[0].caption, "Problem with Shortcut");
        EXPECT_EQ(sim::MessageBoxes()[0].style, platform::kMbIconExclamation);
        EXPECT_TRUE(sim::ShellExecutions().empty());
    }
};

TEST_F(LaunchTest, TheTargetOpensInItsFolderWithTheItemsArgumentsApartFromTheFile) {
    // Text that a joined command line would turn into a second command stays one parameter text.
    const std::string arguments = "\"a b\" & del C:\\x.txt | calc";
    // Link and target carry spaces at both ends; the trimmed target is opened, and kRunMaximized
    // maps to show command 3.
    Item("  C:\\Links\\old link.lnk ", " " + kTool + " ", arguments).RunStyle = kRunMaximized;
    EXPECT_EQ(LaunchItem(129), 1);
    platform::ShellExecuteRequest run = OnlyExecution();
    EXPECT_EQ(run.verb, "open");
    EXPECT_EQ(run.file, kTool);
    EXPECT_EQ(run.parameters, arguments);
    EXPECT_EQ(run.directory, "C:\\Tools\\My Tool\\");
    EXPECT_EQ(run.showCommand, 3);
    EXPECT_EQ(run.owner, 0u);
    // The raw link starts at the C, so the two leading spaces were dropped when the value was
    // stored back.
    EXPECT_EQ(Items[129].Link.Raw().substr(0, 22), u"C:\\Links\\old link.lnk ") << "stored back trimmed";
    EXPECT_EQ(log, (std::vector<std::string>{"EscCancel"}));
}

TEST_F(LaunchTest, AMissingTargetFallsBackToTheLink) {
    // The target is missing but the link names kTool, which exists, so the link is opened.
    Item(kTool, "C:\\Gone\\tool.exe");
    EXPECT_EQ(LaunchItem(129), 1);
    EXPECT_EQ(OnlyExecution().file, kTool);
}

TEST_F(LaunchTest, NeitherTargetNorLinkWarnsAndLeavesTheItem) {
    AutoHide = true;
    Item("C:\\Gone\\tool.lnk", "C:\\Gone\\tool.exe");
    const ItemData before = Items[129];
    EXPECT_EQ(LaunchItem(129), 0);
    ExpectWarningFor("C:\\Gone\\tool.lnk");
    EXPECT_EQ(Items[129], before);
    // With AutoHide on, the failure also calls MinWindows with 2 after EscCancel.
    EXPECT_EQ(log, (std::vector<std::string>{"EscCancel", "MinWindows 2"}));
}

TEST_F(LaunchTest, OnlyTheThreeKnownRunStylesReachTheShell) {
    // Styles 0, 1 and 2 map to show commands 1, 2 and 3; every other value, including the int
    // extremes, gives 1.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 1}, {5, 1}, {-1, 1}, {INT_MAX, 1}, {INT_MIN, 1}};
    for (auto [style, show] : cases) {
        Item(kTool, "").RunStyle = style;
        LaunchItem(129);
        EXPECT_EQ(sim::ShellExecutions().back().showCommand, show) << style;
    }
}

TEST_F(LaunchTest, AShortcutStartsItsTargetWithItsOwnArgumentsAndFolder) {
    // The shortcut's own arguments and folder are used, trimmed, and the item's "ignored"
    // arguments are not.
    sim::SetShortcut(kShortcut, {.target = kTool, .arguments = " -x ", .workingDirectory = " C:\\Work\\ "});
    Item(kShortcut, "", "ignored").RunStyle = kRunMinimized;
    EXPECT_EQ(LaunchItem(129), 1);
    platform::ShellExecuteRequest run = sim::ShellExecutions().back();
    EXPECT_EQ(run.file, kTool);
    EXPECT_EQ(run.parameters, "-x");
    EXPECT_EQ(run.directory, "C:\\Work\\");
    EXPECT_EQ(run.showCommand, 2);

    // Without a working directory in the shortcut, the folder of its target is used.
    sim::SetShortcut(kShortcut, {.target = kTool});
    LaunchItem(129);
    EXPECT_EQ(sim::ShellExecutions().back().directory, "C:\\Tools\\My Tool\\") << "the target's folder";
}

TEST_F(LaunchTest, AnAdvertisedShortcutStartsTheInstalledFileWithoutArguments) {
    const std::string installed = "C:\\Program Files\\Suite\\suite.exe";
    sim::WriteFile(installed, "MZ");
    sim::SetShortcut(kShortcut, {.target = kTool, .arguments = "-x"});
    // Marked advertised and installed locally, the shortcut resolves to the installed path; that
    // path's folder is used and the shortcut's arguments are dropped.
    sim::SetAdvertisedShortcut(kShortcut, "{P}", "{C}", platform::kInstallStateLocal, installed);
    Item(kShortcut, "");
    EXPECT_EQ(LaunchItem(129), 1);
    platform::ShellExecuteRequest run = sim::ShellExecutions().back();
    EXPECT_EQ(run.file, installed);
    EXPECT_EQ(run.parameters, "");
    EXPECT_EQ(run.directory, "C:\\Program Files\\Suite\\");
}

TEST_F(LaunchTest, AShortcutToSomethingOutsideTheFileSystemOpensTheShortcutItself) {
    // With an empty target the .lnk itself is opened from its own folder, and no warning is shown.
    sim::SetShortcut(kShortcut, {.target = ""});
    Item(kShortcut, "");
    EXPECT_EQ(LaunchItem(129), 1);
    EXPECT_TRUE(sim::MessageBoxes().empty());
    platform::ShellExecuteRequest run = sim::ShellExecutions().back();
    EXPECT_EQ(run.file, kShortcut);
    EXPECT_EQ(run.parameters, "");
    EXPECT_EQ(run.directory, "C:\\Links\\");
}

TEST_F(LaunchTest, AShortcutWhoseTargetWasDeletedWarnsNamingTheShortcut) {
    sim::SetShortcut(kShortcut, {.target = "C:\\Gone\\tool.exe"});
    Item(kShortcut, "");
    EXPECT_EQ(LaunchItem(129), 0);
    ExpectWarningFor(kShortcut);
}

TEST_F(LaunchTest, AShellFailureIsNotReportedButCounts) {
    // The queued result makes the shell call for kTool fail; LaunchItem returns 0 and shows no
    // box.
    sim::SetShellExecuteResult(kTool, 31);
    Item(kTool, "");
    EXPECT_EQ(LaunchItem(129), 0);
    EXPECT_TRUE(sim::MessageBoxes().empty());
    // Item numbers -1 and 1025 are out of range and give 0.
    for (int item : {-1, 1025}) EXPECT_EQ(LaunchItem(item), 0);
}

TEST_F(LaunchTest, TheRingChoosesByKindBuiltInFlagLinkAndHowTheItemWasReached) {
    using enum ItemAction;
    using enum ItemClick;
    // left, other and key are the actions expected for a left click, another button and the
    // keyboard.
    struct Case {
        int kind;
        bool builtIn;
        const char* link;
        ItemAction left, other, key;
    } const cases[] = {
        {kKindEmpty, false, "x", None, None, None},
        {kKindBlankSlot, true, "x", None, None, None},
        {kKindShortcut, false, "x", Launch, None, Launch},
        {kKindShortcut, true, "", RunCommand, None, RunCommand},
        {kKindGroup, false, "", OpenMenu, OpenMenu, OpenMenu},
        {kKindGroup, false, "C:\\x", Launch, OpenMenu, OpenMenu},
        {kKindAllPrograms, true, "", RunCommand, OpenMenu, OpenMenu},
        {kKindRecycleBin, true, "", RunCommand, OpenMenu, OpenMenu},
        {kKindSystemFolder, false, "C:\\x", Launch, OpenMenu, OpenMenu},
        {kKindGroupMember, false, "C:\\x", None, OpenMenu, OpenMenu},
        {kKindCommand, true, "", None, OpenMenu, OpenMenu},
        {kKindCentre, false, "", OpenMenu, OpenMenu, OpenMenu},
    };
    for (const Case& c : cases) {
        Items[5] = {};
        Items[5].Kind = c.kind;
        Items[5].BuiltIn = c.builtIn;
        Items[5].Link.Set(c.link);
        EXPECT_EQ(ChooseDockAction(5, Left), c.left) << c.kind << c.builtIn << c.link;
        EXPECT_EQ(ChooseDockAction(5, OtherButton), c.other) << c.kind << c.builtIn << c.link;
        EXPECT_EQ(ChooseDockAction(5, Key), c.key) << c.kind << c.builtIn << c.link;
    }
    // Slot 1025 lies outside the items and gets None.
    EXPECT_EQ(ChooseDockAction(1025, Left), None);
}

TEST_F(LaunchTest, ChosenActionsRunAndAMenuIsLeftToTheCaller) {
    Items[1].Kind = kKindSystemFolder;
    Items[1].BuiltIn = true;
    Items[1].CommandId = 81;
    // A built-in item runs its CommandId through the shell, seen in the parameters of the
    // execution.
    EXPECT_EQ(ActivateDockItem(1, ItemClick::Left), ItemAction::RunCommand);
    EXPECT_EQ(sim::ShellExecutions().back().parameters, "::{20D04FE0-3AEA-1069-A2D8-08002B30309D}");

    Items[6].Kind = kKindGroup;
    EXPECT_EQ(ActivateDockItem(6, ItemClick::Left), ItemAction::OpenMenu);
    // OpenMenu runs nothing: the execution count stays at one, and opening the menu is left to the
    // caller.
    EXPECT_EQ(sim::ShellExecutions().size(), 1u);

    // A group-menu row runs the command recorded for the row.
    ActivateMenuRow(1, 102);
    EXPECT_EQ(sim::ShellExecutions().back().parameters, "::{645FF040-5081-101B-9F08-00AA002F954E}");
    Item(kTool, "");
    // For the non-built-in member 129, the row launches the item itself and opens kTool.
    ActivateMenuRow(129, 81);
    EXPECT_EQ(sim::ShellExecutions().back().file, kTool);
}

}  // namespace
