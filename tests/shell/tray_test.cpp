/*
 * Checks the tray form. Load adds one notification icon and registers three hot keys, each under
 * its own atom, and Unload gives back the icon, keys, atoms and tray windows. Messages reach the
 * form through a ProcedureChain, newest procedure first, where each procedure decides whether to
 * pass a message on. The tests show that doing things twice, a restarted shell or a key held
 * elsewhere still leaves one icon, one set of keys and a chain that answers. The tip is cut to 63
 * bytes, and choosing Exit only ends the message loop.
 */
#include "shell/frm_tray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim.h"
#include "platform/window.h"
#include "sim_fixture.h"
#include "startup/startup.h"

using namespace vyr;

namespace {

class TrayTest : public SimTest {
protected:
    // The version is set to 2.5.41; the tip shows only 2.5.
    void SetUp() override {
        SimTest::SetUp();
        sim::SetProgramVersion({2, 5, 41});
    }
    // Several tests already call Unload, so this second Unload must be harmless.
    void TearDown() override { tray.Unload(); }

    static std::vector<std::string> MenuTexts(const platform::PopupMenuRequest& menu) {
        std::vector<std::string> texts;
        for (const platform::MenuEntry& entry : menu.entries) texts.push_back(entry.separator ? "-" : entry.text);
        return texts;
    }

    FrmTray tray;
};

TEST_F(TrayTest, LoadShowsTheIconAndTakesTheHotKeysUnloadGivesEverythingBack) {
    ASSERT_TRUE(tray.Load());
    ASSERT_EQ(sim::TrayIcons().size(), 1u);
    const sim::TrayIconState& icon = sim::TrayIcons().front();
    EXPECT_EQ(icon.window, tray.Handle());
    // The restart test checks that this callback message survives each re-add.
    EXPECT_EQ(icon.callbackMessage, 2025u);
    EXPECT_EQ(icon.icon, platform::ProgramIconHandle());
    EXPECT_EQ(icon.tipBytes, "VYR Zevarev 2.5\r\nhttp://www.quenmar.example/");

    // The order and ids follow HotKeyAtoms(): Alt+Space, Shift+Tab, Ctrl+Tab.
    const std::vector<sim::HotKeyRegistration> expected = {
        {tray.Handle(), HotKeyAtoms()[0], platform::kModAlt, platform::kVkSpace},
        {tray.Handle(), HotKeyAtoms()[1], platform::kModShift, platform::kVkTab},
        {tray.Handle(), HotKeyAtoms()[2], platform::kModControl, platform::kVkTab},
    };
    ASSERT_EQ(sim::HotKeys().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sim::HotKeys()[i].window, expected[i].window) << i;
        EXPECT_EQ(sim::HotKeys()[i].id, expected[i].id) << i;
        EXPECT_EQ(sim::HotKeys()[i].modifiers, expected[i].modifiers) << i;
        EXPECT_EQ(sim::HotKeys()[i].virtualKey, expected[i].virtualKey) << i;
    }
    // One reference per atom name shows each was added only once.
    for (const char* name : {"NewMacroForGetFocus", "NewMacroForSwitch", "NewMacroForMin"})
        EXPECT_EQ(sim::AtomReferences(name), 1) << name;

    tray.Unload();
    EXPECT_TRUE(sim::TrayIcons().empty());
    EXPECT_TRUE(sim::HotKeys().empty());
    EXPECT_EQ(sim::AtomCount(), 0);
    EXPECT_TRUE(sim::TrayWindows().empty());
}

TEST_F(TrayTest, AKeyHeldByAnotherProgramStaysUnregisteredAndItsAtomIsStillReleased) {
    // The Alt+Space registration fails. Load still succeeds and shows no box, keeps that key's
    // atom, and Unload releases it.
    sim::HoldHotKeyElsewhere(platform::kModAlt, platform::kVkSpace);
    ASSERT_TRUE(tray.Load());
    ASSERT_EQ(sim::HotKeys().size(), 2u);
    EXPECT_FALSE(sim::PressHotKey(platform::kModAlt, platform::kVkSpace));
    EXPECT_TRUE(sim::PressHotKey(platform::kModShift, platform::kVkTab));
    EXPECT_EQ(sim::AtomReferences("NewMacroForGetFocus"), 1);
    EXPECT_TRUE(sim::MessageBoxes().empty());
    tray.Unload();
    EXPECT_EQ(sim::AtomCount(), 0);
}

TEST_F(TrayTest, ARestartedShellGetsTheIconBackWithItsTipAndEverythingStillAnswers) {
    ASSERT_TRUE(tray.Load());
    const std::string tip = sim::TrayIcons().front().tipBytes;
    // Two restarts in a row show that each re-add keeps the tip and the callback message, not just
    // the first.
    for (int restart = 0; restart < 2; ++restart) {
        sim::RestartShell();
        ASSERT_EQ(sim::TrayIcons().size(), 1u) << restart;
        EXPECT_EQ(sim::TrayIcons().front().tipBytes, tip);
        EXPECT_EQ(sim::TrayIcons().front().callbackMessage, 2025u);
    }
    EXPECT_EQ(sim::HotKeys().size(), 3u);
    // Both procedures are still chained: the icon's answers its clicks, the hot keys' its keys.
    ASSERT_TRUE(sim::ClickTrayIcon(platform::kWmRButtonUp));
    EXPECT_EQ(sim::PopupMenus().size(), 1u);
    EXPECT_TRUE(tray.Procedures().Installed(HotKeyWindowProc));
    EXPECT_TRUE(sim::PressHotKey(platform::kModControl, platform::kVkTab));

    tray.Unload();
    EXPECT_TRUE(sim::TrayIcons().empty());
    EXPECT_EQ(sim::AtomCount(), 0);
}

TEST_F(TrayTest, RightClickShowsTheNotificationMenuInFrontAndOtherMouseMessagesDoNothing) {
    ASSERT_TRUE(tray.Load());
    // Moves and the right button's press reach the form but show nothing; only the release opens
    // the menu.
    ASSERT_TRUE(sim::ClickTrayIcon(platform::kWmMouseMove));
    ASSERT_TRUE(sim::ClickTrayIcon(platform::kWmRButtonDown));
    EXPECT_TRUE(sim::PopupMenus().empty());

    ASSERT_TRUE(sim::ClickTrayIcon(platform::kWmRButtonUp));
    ASSERT_EQ(sim::PopupMenus().size(), 1u);
    const platform::PopupMenuRequest& menu = sim::PopupMenus().front();
    EXPECT_EQ(menu.owner, tray.Handle());
    EXPECT_TRUE(menu.fromNotificationIcon);
    EXPECT_EQ(MenuTexts(menu),
              (std::vector<std::string>{"Change User &Icon", "&Settings", "&About VYR Zevarev", "-", "&Exit"}));
}

// Stands for the ring's timers: it counts the events the message loop delivers and, on the
// first, has the user choose "Exit" from the notification menu.
class LoopProbe : public platform::WindowEvents {
public:
    // Runs on each tick. Only the first tick queues the answer kExitEntry + 1 and right-clicks the
    // icon, and it does so twice.
    void Timer(int) override {
        if (++ticks == 1) {
            // Chosen twice before the loop gets to end: still one request.
            for (int click = 0; click < 2; ++click) {
                sim::QueuePopupMenuAnswer(kExitEntry + 1);
                sim::ClickTrayIcon(platform::kWmRButtonUp);
            }
        }
    }
    int ticks = 0;
};

// The timer fires every 100 ms, so ticks staying at 1 shows the loop ended right after the first
// tick's clicks.
TEST_F(TrayTest, ExitFromTheMenuEndsTheMessageLoopAfterTheClickAndLeavesTheRestToTheExit) {
    ASSERT_TRUE(tray.Load());
    LoopProbe probe;
    platform::Window window = platform::CreateLayeredWindow({0, 0, 10, 10}, "probe", probe);
    ASSERT_TRUE(window);
    ASSERT_TRUE(platform::SetWindowTimer(*window, 1, 100));

    // Without the request the timer would go on for the loop's whole day of virtual time.
    platform::RunMessageLoop();
    EXPECT_EQ(probe.ticks, 1);
    // Nothing of the exit ran inside the click: the icon is still there, nothing is saved yet.
    EXPECT_EQ(sim::TrayIcons().size(), 1u);
    EXPECT_FALSE(sim::Exists(CfgFile));
    platform::KillWindowTimer(*window, 1);
    // What the start routine does after its loop; it also spends the request.
    ExitProgram();
}

TEST_F(TrayTest, TheTipIsCutToTheFieldWithItsNulNeverInsideATwoByteCharacter) {
    // 0xE0 stands for a lead byte here; in code page 1252 it is "à".
    auto leadE0 = [](std::uint8_t byte) { return byte == 0xE0; };
    // The field keeps 63 bytes before its NUL: 63 x's pass whole, while 64 or 200 are cut to 63.
    const std::string a61(61, 'a'), a62(62, 'a');
    struct Case {
        std::string text;
        std::string expected;
    } const cases[] = {
        {"short", "short"},
        {std::string(63, 'x'), std::string(63, 'x')},
        {std::string(64, 'x'), std::string(63, 'x')},
        {std::string(200, 'x'), std::string(63, 'x')},
        {a61 + "\xC3\xA0" "b", a61 + "\xC3\xA0" "b"},  // the pair ends at byte 63: kept
        {a62 + "\xC3\xA0" "b", a62},                    // the pair would straddle the end: dropped whole
    };
    for (const Case& c : cases) EXPECT_EQ(CutTipText(c.text, leadE0), c.expected) << c.text.size();

    ASSERT_TRUE(tray.Load());
    // A 70-byte tip is cut to 63 bytes, both in the stored record and in what the shell received.
    SetTrayTip(std::string(70, 'y'));
    EXPECT_EQ(TrayIconRecord().tip, std::string(63, 'y'));
    EXPECT_EQ(sim::TrayIcons().front().tipBytes, std::string(63, 'y'));
}

// Records, in order, which procedure heard which value during the chain test.
std::vector<std::string> heard;
// Always passes the message on to the procedure installed before it.
void Older(const WindowMessage& message, const std::function<void()>& callPrevious) {
    heard.push_back("older " + std::to_string(message.value));
    callPrevious();
}
// Stops a message whose value is 0, so older procedures never hear it.
void Newer(const WindowMessage& message, const std::function<void()>& callPrevious) {
    heard.push_back("newer " + std::to_string(message.value));
    if (message.value != 0) callPrevious();
}

TEST(ProcedureChainTest, InstallingTwiceChangesNothingAndOnlyTheNewestComesOff) {
    heard.clear();
    ProcedureChain chain;
    ASSERT_TRUE(chain.Install(Older));
    ASSERT_TRUE(chain.Install(Newer));
    // A procedure already in the chain is refused, and the order stays Newer above Older.
    EXPECT_FALSE(chain.Install(Older));
    EXPECT_FALSE(chain.Install(Newer));
    // Dispatch starts at the newest: value 7 runs Newer, then Older, while value 0 stops at Newer.
    chain.Dispatch({.value = 7});
    chain.Dispatch({.value = 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"newer 7", "older 7", "newer 0"}));

    // Older cannot come off while Newer is above it; the failed Remove leaves it installed.
    EXPECT_FALSE(chain.Remove(Older));
    EXPECT_TRUE(chain.Installed(Older));
    EXPECT_TRUE(chain.Remove(Newer));
    // A second Remove of a procedure already taken off fails.
    EXPECT_FALSE(chain.Remove(Newer));
    EXPECT_TRUE(chain.Remove(Older));
    heard.clear();
    chain.Dispatch({.value = 7});
    EXPECT_TRUE(heard.empty());
}

TEST_F(TrayTest, AddingAndRemovingTwiceKeepsOneIconOneSetOfKeysAndASoundChain) {
    ASSERT_TRUE(tray.Load());
    // Load already installed the keys and the icon, so these repeat calls must not add a second
    // copy of either.
    InstallHotKeys(tray);
    AddTrayIcon(tray);
    EXPECT_EQ(sim::HotKeys().size(), 3u);
    EXPECT_EQ(sim::AtomReferences("NewMacroForMin"), 1);
    EXPECT_EQ(sim::TrayIcons().size(), 1u);
    // Each message still reaches each procedure once.
    ASSERT_TRUE(sim::ClickTrayIcon(platform::kWmRButtonUp));
    EXPECT_EQ(sim::PopupMenus().size(), 1u);

    RemoveTrayIcon();
    RemoveTrayIcon();
    RemoveHotKeys();
    RemoveHotKeys();
    EXPECT_TRUE(sim::TrayIcons().empty());
    EXPECT_TRUE(sim::HotKeys().empty());
    EXPECT_EQ(sim::AtomCount(), 0);
    EXPECT_FALSE(tray.Procedures().Installed(TrayWindowProc));
    EXPECT_FALSE(tray.Procedures().Installed(HotKeyWindowProc));
    int deletes = 0;
    // Two removals send the shell only one delete.
    for (const sim::NotifyCall& call : sim::NotifyIconCalls()) deletes += call.message == platform::kNimDelete;
    EXPECT_EQ(deletes, 1);
}

}  // namespace
