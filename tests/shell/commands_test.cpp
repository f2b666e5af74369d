/*
 * Drives RunCommand with command codes. The fixture records ring hooks (EscCancel, MinWindows,
 * Fade, Settings, About) in `log`, while the simulator records system calls, shell executions,
 * message boxes and files. Each table command logs EscCancel, performs its action, then runs the
 * closing steps: another EscCancel, plus MinWindows 2 when AutoHide is set. Codes outside the
 * table run only the closing steps. Exit defers its work until after the message loop, and the
 * switching, icon-hiding and drag-lock entries change the ring or desktop and save settings.
 */
#include <climits>
#include <string>
#include <vector>

#include "base/globals.h"
#include "dock_log.h"
#include "items/pictures.h"
#include "platform/sim/sim.h"
#include "platform/window.h"
#include "shell/launch.h"
#include "shell/system_actions.h"
#include "startup/startup.h"
#include "store/item_store.h"
#include "store/settings_file.h"

using namespace vyr;
using sim::CallRecord;

namespace {

using CommandsTest = DockLogTest;

// Builds the expected record of a shell execution: verb, file and parameters, then an empty
// directory and "1" as the last field.
CallRecord Shell(const std::string& file, const std::string& parameters, const std::string& verb = "open") {
    return {"ShellExecute", {verb, file, parameters, "", "1"}};
}

TEST_F(CommandsTest, EachCommandMakesItsSystemCall) {
    // The decimal text of 2^32 − 1; like every recorded argument, it is compared as a string.
    const std::string any = "4294967295";
    // MonitorPower is recorded with the dock window's number, as text, as its first argument.
    const std::string dock = std::to_string(kDockWindow);
    // Codes 82, 86 and 88 appear twice because the OS major version picks the call. Codes 95 and
    // 100 fall in gaps of the table and make no call.
    struct Case {
        int code;
        int osMajor;
        std::vector<CallRecord> calls;
    } const cases[] = {
        {65, 5, {Shell("C:\\Documents and Settings\\User\\", "")}},
        {75, 5, {{"SetSystemPowerState", {"0", "-1"}}}},
        {76, 5, {{"ExitWindowsEx", {"1", any}}}},
        {77, 5, {{"ExitWindowsEx", {"2", any}}}},
        {78, 5, {{"ExitWindowsEx", {"0", any}}}},
        {79, 5, {{"LockWorkStation", {}}}},
        {80, 5, {{"MonitorPower", {dock, "2"}}}},
        {81, 5, {Shell("explorer", "::{20D04FE0-3AEA-1069-A2D8-08002B30309D}")}},
        {82, 5, {Shell("rundll32.exe", "shell32.dll,Control_RunDLL sysdm.cpl")}},
        {82, 6,
         {Shell("explorer",
                "::{26EE0668-A00A-44D7-9371-BEB064C98683}\\0\\::{BB06C0E4-D293-4F75-8A90-CB05B6477EEE}")}},
        {83, 6, {Shell("rundll32.exe", "shell32.dll,Control_RunDLL desk.cpl,,2")}},
        {84, 6, {Shell("rundll32.exe", "shell32.dll,Control_RunDLL desk.cpl,,3")}},
        {85, 6, {Shell("rundll32.exe", "shell32.dll,Control_RunDLL appwiz.cpl")}},
        {86, 5, {Shell("rundll32.exe", "shell32.dll, Control_RunDLL Ncpa.cpl")}},
        {86, 6, {Shell("explorer", "::{F02C1A0D-BE21-4350-88B0-7367FC96EF3C}")}},
        {87, 6, {Shell("rundll32.exe", "shell32.dll, Control_RunDLL Inetcpl.cpl")}},
        {88, 5, {Shell("rundll32.exe", "shell32.dll, Control_RunDLL")}},
        {88, 7, {Shell("explorer", "::{26EE0668-A00A-44D7-9371-BEB064C98683}")}},
        {89, 5, {Shell("explorer", "::{208D2C60-3AEA-1069-A2D7-08002B30309D}")}},
        {90, 5, {Shell("explorer", "::{2227A280-3AEA-1069-A2DE-08002B30309D}")}},
        {91, 5, {Shell("devmgmt.msc", "")}},
        {92, 5, {Shell("", "", "find")}},
        {93, 5, {{"RunDialog", {}}}},
        {94, 5, {Shell("rasphone.exe", "")}},
        {95, 5, {}},
        {100, 5, {}},
        {101, 5, {}},  // an empty bin: nothing to ask
        {102, 5, {Shell("explorer", "::{645FF040-5081-101B-9F08-00AA002F954E}")}},
    };
    // The simulator and folders are reset for every case, so each expected list holds only that
    // case's own calls.
    for (const Case& c : cases) {
        sim::Reset();
        SetUpFolders();
        OsMajorVersion = c.osMajor;
        log.clear();
        RunCommand(c.code);
        EXPECT_EQ(sim::SystemCalls(), c.calls) << "command " << c.code << " on " << c.osMajor;
        // AutoHide is not set here, so each command logs only the opening and closing EscCancel.
        EXPECT_EQ(log, (std::vector<std::string>{"EscCancel", "EscCancel"})) << "command " << c.code;
    }
}

// The "\\0\\" in the source is backslash, zero, backslash, not a NUL, so nothing cuts the text
// short: 40 characters per folder identifier plus 3 gives 83.
TEST_F(CommandsTest, PropertiesOnNewerSystemsKeepBothFolderIdentifiers) {
    OsMajorVersion = 6;
    RunCommand(82);
    ASSERT_EQ(sim::ShellExecutions().size(), 1u);
    const std::string& parameters = sim::ShellExecutions()[0].parameters;
    EXPECT_EQ(parameters.size(), 83u);
    EXPECT_EQ(parameters.find('\0'), std::string::npos);
    EXPECT_NE(parameters.find("}\\0\\::{BB06C0E4"), std::string::npos);
}

// Commands 67–70 and 73 call the ring's own hooks between the two EscCancel entries; 73 logs Fade
// off, MinWindows 2, then Fade on.
TEST_F(CommandsTest, CommandsThatActOnTheRingGoThroughItsHooks) {
    struct Case {
        int code;
        std::vector<std::string> log;
    } const cases[] = {
        {67, {"EscCancel", "Settings", "EscCancel"}},
        {68, {"EscCancel", "About", "EscCancel"}},
        {69, {"EscCancel", "MinWindows 1", "EscCancel"}},
        {70, {"EscCancel", "MinWindows 2", "EscCancel"}},
        {73, {"EscCancel", "Fade off", "MinWindows 2", "Fade on", "EscCancel"}},
    };
    for (const Case& c : cases) {
        log.clear();
        RunCommand(c.code);
        EXPECT_EQ(log, c.log) << "command " << c.code;
    }
}

// INT_MIN, INT_MAX, 0, −1 and the gaps 64, 104 and 128 must not call out. With AutoHide set, they
// log only EscCancel and MinWindows 2.
TEST_F(CommandsTest, CodesOutsideTheTableOnlyRunTheClosingSteps) {
    AutoHide = true;
    for (int code : {INT_MIN, -1, 0, 64, 104, 128, INT_MAX}) {
        log.clear();
        RunCommand(code);
        EXPECT_EQ(log, (std::vector<std::string>{"EscCancel", "MinWindows 2"})) << code;
    }
    // Checked once after the loop, so no code in the list may have made any call or shown any box.
    EXPECT_TRUE(sim::SystemCalls().empty());
    EXPECT_TRUE(sim::MessageBoxes().empty());
}

TEST_F(CommandsTest, WithAutoHideACommandEndsWithTheRingHidden) {
    AutoHide = true;
    RunCommand(81);
    EXPECT_EQ(log, (std::vector<std::string>{"EscCancel", "EscCancel", "MinWindows 2"}));
}

// Exit only asks the message loop to end; the settings file is written later, by ExitProgram.
TEST_F(CommandsTest, ExitEndsTheMessageLoopAndLeavesTheExitToAfterIt) {
    struct Ticks : platform::WindowEvents {
        int count = 0;
        void Timer(int) override { ++count; }
    } ticks;
    // A window with a 100 ms timer shows whether RunMessageLoop waited: had it run long enough for
    // a tick, count would be at least 1.
    platform::Window window = platform::CreateLayeredWindow({0, 0, 10, 10}, "ticks", ticks);
    ASSERT_TRUE(window);
    platform::SetWindowTimer(*window, 1, 100);

    AutoHide = true;
    RunCommand(71);
    RunCommand(71);  // a second click before the loop ends
    // Even with AutoHide on, the two Exit clicks log two EscCancel entries and no MinWindows 2.
    EXPECT_EQ(log, (std::vector<std::string>{"EscCancel", "EscCancel"})) << "no closing steps";
    EXPECT_FALSE(sim::Exists(CfgFile)) << "nothing is saved inside the click";
    platform::RunMessageLoop();
    EXPECT_EQ(ticks.count, 0) << "the loop ends at once";
    platform::KillWindowTimer(*window, 1);
    // The timer is killed first; ExitProgram then saves, producing CfgFile.
    ExitProgram();
    EXPECT_TRUE(sim::Exists(CfgFile));
}

// SwitchZevarev shows a hidden ring and hides the desktop's icon list, or hides a shown ring and
// shows the list again. The MinWindows argument is 0 in the first case and 2 in the second.
TEST_F(CommandsTest, SwitchingBringsAHiddenRingBackAndHidesTheDesktopIcons) {
    sim::StandardShellWindows shell = sim::AddStandardShellWindows();
    // hidden and fade are the fixture's own state, which SwitchZevarev reads.
    hidden = true;
    fade = false;
    SwitchZevarev();
    EXPECT_EQ(log, (std::vector<std::string>{"Fade off", "MinWindows 0", "Fade off"}));
    EXPECT_FALSE(sim::ShellWindowVisible(shell.listView));

    log.clear();
    hidden = false;
    SwitchZevarev();
    EXPECT_EQ(log, (std::vector<std::string>{"Fade off", "MinWindows 2", "Fade off"}));
    EXPECT_TRUE(sim::ShellWindowVisible(shell.listView));
}

// Command 72 flips the desktop icon list, relabels its entry and writes the setting. LoadSettings
// reads the value back from the file, so the check proves it was saved, not just set in memory.
TEST_F(CommandsTest, TheDesktopIconsEntryFlipsTheIconsAndSavesTheSetting) {
    sim::StandardShellWindows shell = sim::AddStandardShellWindows();
    RunCommand(72);
    EXPECT_FALSE(sim::ShellWindowVisible(shell.listView));
    EXPECT_EQ(Items[72].Title.Get(), "Always Show Zevarev Icons");
    ASSERT_TRUE(LoadSettings());
    EXPECT_TRUE(ZevarevIconsHidden);

    RunCommand(72);
    EXPECT_TRUE(sim::ShellWindowVisible(shell.listView));
    EXPECT_EQ(Items[72].Title.Get(), "Always Hide Zevarev Icons");
    ASSERT_TRUE(LoadSettings());
    EXPECT_FALSE(ZevarevIconsHidden);
}

// Both face pictures are written as 16 × 16 solid images so that each redress can load its
// picture.
TEST_F(CommandsTest, TwoClicksOnTheDraggingEntryBringBackItsFirstFaceAndSaveEachChange) {
    for (const char* face : {"Allow Dragging.png", "Lock Dragging.png"})
        sim::WriteFile(SysIconPath + face, pictures::SolidPng(16, 16, 0xFF00FF00));
    // Dressed from the current DragLocked value, the entry starts with the "Lock Dragging" face,
    // and it is copied once its kind is set so the second click can be compared against it.
    DressDragLockEntry(DragLocked);
    Items[74].Kind = kKindCommand;
    const ItemData first = Items[74];
    EXPECT_EQ(first.Title.Get(), "Lock Dragging");

    RunCommand(74);
    EXPECT_TRUE(DragLocked);
    EXPECT_EQ(Items[74].Title.Get(), "Allow Dragging");
    EXPECT_EQ(Items[74].IconFile.Get(), SysIconPath + "Allow Dragging.png");
    // A click changes only the face; the command id, built-in flag and image index all stay 74.
    EXPECT_EQ(Items[74].CommandId, 74);
    EXPECT_TRUE(Items[74].BuiltIn);
    EXPECT_EQ(Items[74].ImageIndex, 74);
    ASSERT_TRUE(LoadSettings());
    EXPECT_TRUE(DragLocked) << "saved";
    // A click also writes MenuFile.
    EXPECT_TRUE(sim::Exists(MenuFile));

    // The second click must restore the first face exactly.
    RunCommand(74);
    EXPECT_FALSE(DragLocked);
    EXPECT_EQ(Items[74].Title.Get(), first.Title.Get());
    EXPECT_EQ(Items[74].IconFile.Get(), first.IconFile.Get());
    ASSERT_TRUE(LoadSettings());
    EXPECT_FALSE(DragLocked);
}

}  // namespace
