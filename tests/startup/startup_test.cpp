/*
 * Runs the whole program through Main on a fresh simulated machine, which the ProgramTest fixture
 * closes after a tenth of a second of virtual time. It checks what a run leaves: path globals,
 * folders and files, message boxes, system calls, and the tray, hot keys, atoms and GDI+ it gives
 * back. Other tests cover the early exits: another instance, an unsupported system, a missing data
 * folder, and a GDI+ or drawing-surface failure. One test covers how DetectOs describes each
 * version.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/registry_access.h"
#include "items/image_cache.h"
#include "shell/shell_hooks.h"
#include "dock/dock_drop.h"
#include "platform/sim/sim.h"
#include "platform/sim/sim_dialogs.h"
#include "platform/ui.h"
#include "sim_fixture.h"
#include "store/settings_file.h"

using namespace vyr;

namespace {

// Inherits ProgramTest, so every Main here is ended by the closer's close request.
class StartupTest : public ProgramTest {};

// Platform id 2 always runs. Its description joins the version name, the service pack and the
// build, and versions missing from the table get an empty description but still run. Platform id 1
// is refused with a warning box ending in the description. OsMajorVersion is set in every case.
TEST_F(StartupTest, DetectOsDescribesTheSystem) {
    struct Case {
        std::uint32_t platformId, major, minor;
        const char* description;
        bool runs;
    } const cases[] = {
        {2, 5, 1, "Microsoft Windows XP Service Pack 3 (Build 2600)", true},
        {2, 6, 1, "Microsoft Windows 7 Service Pack 3 (Build 2600)", true},
        {2, 4, 0, "Microsoft Windows NT 4.0 Service Pack 3 (Build 2600)", true},
        {2, 6, 3, "", true},
        {2, 10, 0, "", true},
        {1, 4, 10, "Microsoft Windows 98 ", false},
        {1, 4, 90, "Microsoft Windows Mellennium ", false},
        {1, 4, 3, "", false},
    };
    for (const Case& c : cases) {
        // Reset per case so the message boxes counted belong to this case alone.
        sim::Reset();
        sim::SetOsVersion({c.major, c.minor, 2600, c.platformId, "Service Pack 3"});
        EXPECT_EQ(DetectOs(), c.runs);
        EXPECT_EQ(OsDescription, c.description);
        EXPECT_EQ(OsMajorVersion, c.major);
        if (c.runs) {
            EXPECT_TRUE(sim::MessageBoxes().empty());
        } else {
            ASSERT_EQ(sim::MessageBoxes().size(), 1u);
            EXPECT_EQ(sim::MessageBoxes()[0].text, std::string("Sorry! VYR Zevarev doesn't support ") + c.description);
            EXPECT_EQ(sim::MessageBoxes()[0].caption, "Warning !");
            EXPECT_EQ(sim::MessageBoxes()[0].style, platform::kMbIconExclamation);
        }
    }
}

const char* const kDataPath = "C:\\Documents and Settings\\User\\Application Data\\Quenmar\\VYR Zevarev\\";

// A full run returns 0, creates the icon folder under the data path and fills every path global.
// With no font value written, the font is Verdana.
TEST_F(StartupTest, MainPreparesFoldersAndEndsCleanly) {
    EXPECT_EQ(Main(), 0);
    EXPECT_TRUE(sim::Exists(std::string(kDataPath) + "VyrIcons"));
    EXPECT_EQ(DataPath, kDataPath);
    EXPECT_EQ(IconCachePath, std::string(kDataPath) + "VyrIcons\\");
    EXPECT_EQ(UserIconFile, std::string(kDataPath) + "VyrIcons\\User Icon.ico");
    EXPECT_EQ(CfgFileBak, std::string(kDataPath) + "VYRCfg.cfg.bak");
    EXPECT_EQ(MenuFile, std::string(kDataPath) + "VYRMenu.cfg");
    EXPECT_EQ(AppPath, "C:\\Program Files\\VYR Zevarev\\");
    EXPECT_EQ(AppFileName, "VYRZevarev");
    EXPECT_EQ(SysIconPath, "C:\\Program Files\\VYR Zevarev\\SysIcons\\");
    EXPECT_EQ(WindowsPath, "C:\\WINDOWS\\");
    EXPECT_EQ(Items.size(), 1025u);
    EXPECT_EQ(GuiFontName, "Verdana");
    EXPECT_EQ(sim::CommonControlsClasses(), 0x200u);
    EXPECT_GE(sim::WorkingSetTrims(), 1);
    EXPECT_FALSE(sim::GdiplusRunning()) << "shut down on exit";
    EXPECT_TRUE(sim::MessageBoxes().empty());
    // The tray form came and went: its icon was added, and the exit gave back icon, keys and atoms.
    ASSERT_FALSE(sim::NotifyIconCalls().empty());
    EXPECT_EQ(sim::NotifyIconCalls().front().message, platform::kNimAdd);
    EXPECT_EQ(sim::NotifyIconCalls().back().message, platform::kNimDelete);
    EXPECT_TRUE(sim::TrayIcons().empty());
    EXPECT_TRUE(sim::HotKeys().empty());
    EXPECT_EQ(sim::AtomCount(), 0);
    EXPECT_TRUE(sim::TrayWindows().empty());
}

// The settings are saved with the icons hidden before Main runs, so the start hides the list view.
TEST_F(StartupTest, MainTakesTheShutdownPrivilegeAndLeavesTheDesktopAsItFoundIt) {
    SetUpFolders();
    ZevarevIconsHidden = true;
    ASSERT_TRUE(SaveSettings().ok());
    sim::StandardShellWindows shell = sim::AddStandardShellWindows();
    Main();
    // The privilege calls follow the thread-then-process order shown in the privilege test. The
    // list view is hidden at start from the saved state, and at exit the list view and the taskbar
    // are shown again.
    const std::vector<sim::CallRecord> expected = {
        {"AdjustPrivilege", {"19", "1", "thread"}},
        {"AdjustPrivilege", {"19", "1", "process"}},
        {"ShowWindow", {"SysListView32", "0"}},  // the saved state at start
        {"ShowWindow", {"SysListView32", "9"}},  // everything shown again at exit
        {"ShowWindow", {"Shell_TrayWnd", "9"}},
    };
    EXPECT_EQ(sim::SystemCalls(), expected);
    EXPECT_TRUE(sim::ShellWindowVisible(shell.listView));
    EXPECT_TRUE(sim::ShellWindowVisible(shell.taskbar));
    ASSERT_TRUE(LoadSettings());
    EXPECT_TRUE(ZevarevIconsHidden) << "saved before the icons came back";
}

TEST_F(StartupTest, MainReadsTheSystemFont) {
    // The face name is stored with surrounding spaces, and Main trims them.
    RegWriteValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\GRE_Initialize",
                  "GUIFont.Facename", " Tahoma ", 1);
    Main();
    EXPECT_EQ(GuiFontName, "Tahoma");
}

TEST_F(StartupTest, MainEndsEarlyWithoutTouchingTheDisk) {
    // A second instance returns 0 before any folder is made and shows nothing.
    sim::SetAnotherInstanceRunning(true);
    EXPECT_EQ(Main(), 0);
    EXPECT_FALSE(sim::Exists(std::string(kDataPath)));
    EXPECT_TRUE(sim::MessageBoxes().empty()) << "a second instance ends silently";

    sim::Reset();
    // Platform id 1 is refused by DetectOs: one warning box, and still no folder.
    sim::SetOsVersion({4, 10, 2222, 1, ""});
    Main();
    EXPECT_FALSE(sim::Exists(std::string(kDataPath)));
    EXPECT_EQ(sim::MessageBoxes().size(), 1u);
}

TEST_F(StartupTest, MainReportsGdiplusFailure) {
    // A failed GDI+ start shows one error box with its own caption, and Main still returns 0.
    sim::SetGdiplusFails(true);
    EXPECT_EQ(Main(), 0);
    ASSERT_EQ(sim::MessageBoxes().size(), 1u);
    EXPECT_EQ(sim::MessageBoxes()[0].text, "Load GDI+ Error!");
    EXPECT_EQ(sim::MessageBoxes()[0].caption, "Tessel Zevarev Error");
    EXPECT_EQ(sim::MessageBoxes()[0].style, platform::kMbIconError);
}

// A folder that cannot be made is passed over; the writes into it report their own failures.
TEST_F(StartupTest, AnApplicationDataFolderThatCannotBeMadeIsPassedOver) {
    const std::string blocker = "C:\\Documents and Settings\\User\\Application Data\\Quenmar";
    // A file sits where a folder on the data path must go. Main leaves it as it is, and the
    // configuration write and then the icon write each report their own failure.
    sim::WriteFile(blocker, "a file where the folder would go");
    EXPECT_EQ(Main(), 0);
    EXPECT_EQ(sim::ReadFile(blocker), "a file where the folder would go");
    std::vector<std::string> texts;
    for (const sim::MessageBoxRecord& box : sim::MessageBoxes()) texts.push_back(box.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Writing configuration file failed! ", "Writing icon file failed! "}));
}

TEST_F(StartupTest, WithoutAnApplicationDataFolderTheProgramRefusesToStart) {
    // An empty special folder, or one naming only Application Data, counts as no folder. Main
    // returns non-zero, shows one error box and writes nothing to the registry.
    for (const char* named : {"", "Application Data", "\\Application Data"}) {
        sim::Reset();
        sim::SetSpecialFolder(platform::kCsidlAppData, named);
        EXPECT_NE(Main(), 0) << named;
        ASSERT_EQ(sim::MessageBoxes().size(), 1u) << named;
        EXPECT_NE(sim::MessageBoxes()[0].text.find("no application data folder"), std::string::npos);
        EXPECT_EQ(sim::MessageBoxes()[0].style, platform::kMbIconError);
        EXPECT_TRUE(IsEmpty(RegReadValue("HKEY_CURRENT_USER\\SOFTWARE\\VYR Zevarev\\System", "APP_PATH")))
            << "nothing was written";
    }
}

TEST_F(StartupTest, TheRingStaysUpUntilAskedToCloseThenEverythingIsSavedAndReleasedOnce) {
    // The close arrives as a close message, or as the end of the session, whose exit runs at once
    // because the process may be ended as soon as the message returns.
    std::map<ProgramCloser::How, int> writes;
    // Runs once for each way of closing, each on a fresh machine, with the closer firing after
    // 1000 ms.
    for (auto how : {ProgramCloser::How::CloseRequest, ProgramCloser::How::SessionEnd}) {
        closer.reset();  // its window belongs to the machine about to be reset
        sim::Reset();
        closer = std::make_unique<ProgramCloser>(1000, how);
        std::uint32_t start = platform::TickCount();
        EXPECT_EQ(Main(), 0);
        // The virtual clock must pass the closer's 1000 ms, showing the run did not end on its
        // own.
        EXPECT_GE(platform::TickCount() - start, 1000u) << "the program ran until the request";
        EXPECT_TRUE(sim::Exists(CfgFile));
        EXPECT_TRUE(sim::Exists(MenuFile));
        // Everything the run made is released: the main form, the graphics, both caches and GDI+.
        EXPECT_EQ(MainForm, nullptr);
        EXPECT_EQ(DockGraphics, nullptr);
        EXPECT_TRUE(std::all_of(SkinCache.begin(), SkinCache.end(), [](const CacheColumn& c) { return c.Empty(); }));
        EXPECT_TRUE(std::all_of(IconCache.begin(), IconCache.end(), [](const CacheColumn& c) { return c.Empty(); }));
        EXPECT_FALSE(sim::GdiplusRunning());
        // Comparing the write counts shows the session-end path saves exactly as often as the
        // close request.
        writes[how] = sim::OperationCount(sim::FileOp::Write);
    }
    EXPECT_EQ(writes[ProgramCloser::How::CloseRequest], writes[ProgramCloser::How::SessionEnd])
        << "the files are written once either way";
}

TEST_F(StartupTest, TheRingIsShownWithThePicturesMadeForItsSurface) {
    struct Watch : platform::WindowEvents {
        // Samples only the first tick after MainForm exists: the last presented frame, visibility,
        // whether the form holds both foreground and focus, and whether DockGraphics is set.
        void Timer(int) override {
            if (!MainForm || seen) return;
            seen = true;
            frame = sim::LastFrame(MainForm->Handle());
            visible = platform::WindowVisible(*MainForm->Window());
            active = platform::ForegroundWindow() == MainForm->Handle() && sim::FocusWindow() == MainForm->Handle();
            graphicsIsTheSurfaces = DockGraphics != nullptr;
            // The questions the ring's commands and drops ask are owned by the ring.
            for (const auto& ask : {ShellHooks.AskText, DropCalls.AskText}) {
                ask("Name?", "", "x");
                // askedOverRing starts true and stays true only if both hooks' dialogs are owned
                // by the main form.
                askedOverRing = askedOverRing && sim::FinishedDialogs().back().owner == MainForm->Handle();
            }
        }
        bool seen = false, visible = false, active = false, graphicsIsTheSurfaces = false, askedOverRing = true;
        sim::PresentedFrame frame;
    } watch;
    platform::Window watcher = platform::CreateLayeredWindow({0, 0, 1, 1}, "watch", watch);
    platform::SetWindowTimer(*watcher, 1, 50);
    EXPECT_EQ(Main(), 0);
    ASSERT_TRUE(watch.seen);
    EXPECT_TRUE(watch.visible);
    EXPECT_TRUE(watch.active) << "the ring takes the keys from the start";
    EXPECT_TRUE(watch.graphicsIsTheSurfaces);
    EXPECT_TRUE(watch.askedOverRing);
    // Full constant alpha and the screen's width show the frame is presented opaque across the
    // whole width of the screen.
    EXPECT_EQ(watch.frame.constantAlpha, 255);
    EXPECT_EQ(watch.frame.width, ScreenWidthPx);
    EXPECT_GE(watch.frame.presents, 1);
}

TEST_F(StartupTest, WithoutADrawingSurfaceTheProgramSaysSoAndEndsWithItsFilesSaved) {
    // If no drawing surface can be made, Main returns 1 with an error box, yet the settings file
    // is still written and GDI+ is shut down.
    sim::SetSurfacesFail(true);
    EXPECT_EQ(Main(), 1);
    ASSERT_EQ(sim::MessageBoxes().size(), 1u);
    EXPECT_EQ(sim::MessageBoxes()[0].caption, "VYR Zevarev");
    EXPECT_EQ(sim::MessageBoxes()[0].style, platform::kMbIconError);
    EXPECT_TRUE(sim::Exists(CfgFile));
    EXPECT_FALSE(sim::GdiplusRunning());
}

}  // namespace
