/*
 * Checks the tray window against the real shell through a fixture that creates the window with an
 * event log and destroys it afterwards. Each test registers icons, shell restarts or hot keys,
 * then uses the shell-support helpers to post the matching message and reads back what the
 * window's TrayEvents received.
 */
#include <vector>

#include "contract.h"
#include "platform/tray.h"
#include "shell_support.h"

namespace {

// One callback value goes both into the icon record and into the delivered message.
constexpr std::uint32_t kCallback = 2025;

class EventLog : public platform::TrayEvents {
public:
    void OnTrayMouse(std::uint32_t mouseMessage) override { events.push_back("mouse " + std::to_string(mouseMessage)); }
    void OnHotKey(int id) override { events.push_back("hot key " + std::to_string(id)); }
    void OnTaskbarCreated() override { events.push_back("taskbar created"); }
    std::vector<std::string> events;
};

class TrayContract : public ::testing::Test {
protected:
    void SetUp() override { window = platform::CreateTrayWindow(&log, kCallback, "VYR contract tray"); }
    // The window is destroyed only if SetUp created it; each test asserts that first.
    void TearDown() override {
        if (window) {
            EXPECT_TRUE(platform::DestroyTrayWindow(window));
        }
    }
    EventLog log;
    platform::WindowHandle window = 0;
};

TEST_F(TrayContract, TheIconIsAddedChangedAndDeletedOnce) {
    ASSERT_NE(window, 0u);
    platform::NotifyIconRecord icon{window, 7, platform::kNifMessage | platform::kNifIcon, kCallback,
                                    platform::ProgramIconHandle(), ""};
    ASSERT_NE(icon.icon, 0u);
    EXPECT_TRUE(platform::NotifyIcon(platform::kNimAdd, icon));
    icon.flags = platform::kNifTip;
    icon.tip = std::string(100, 'x');  // longer than the field: cut, never read past
    EXPECT_TRUE(platform::NotifyIcon(platform::kNimModify, icon));

    contract::DeliverTrayMouse(window, kCallback, platform::kWmRButtonUp);
    // kWmRButtonUp is logged as its number, 517.
    EXPECT_EQ(log.events, std::vector<std::string>{"mouse 517"});

    // A delete needs no flags; the icon is found by window and id.
    icon.flags = 0;
    EXPECT_TRUE(platform::NotifyIcon(platform::kNimDelete, icon));
    EXPECT_FALSE(platform::NotifyIcon(platform::kNimDelete, icon)) << "it is gone already";
    icon.flags = platform::kNifTip;
    // Once deleted, the icon can no longer be modified.
    EXPECT_FALSE(platform::NotifyIcon(platform::kNimModify, icon));
}

TEST_F(TrayContract, TheShellRestartReachesTheWindow) {
    ASSERT_NE(window, 0u);
    contract::DeliverTaskbarCreated(window);
    EXPECT_EQ(log.events, std::vector<std::string>{"taskbar created"});
}

TEST_F(TrayContract, AHotKeyIsRefusedWhileTakenAndItsAtomsAreReleased) {
    ASSERT_NE(window, 0u);
    platform::Atom first = platform::GlobalAtomAdd("VyrContractFirstKey");
    platform::Atom second = platform::GlobalAtomAdd("VyrContractSecondKey");
    // Atoms made from strings start at 0xC000.
    ASSERT_GE(first, 0xC000);
    ASSERT_GE(second, 0xC000);
    EXPECT_NE(first, second);
    // Adding the name again in another case returns the same atom and adds a reference, which is
    // why it is deleted twice below.
    EXPECT_EQ(platform::GlobalAtomAdd("vyrcontractfirstkey"), first) << "one atom per name, letter case ignored";

    // A combination nobody else is likely to hold: Ctrl+Alt+Shift+F11.
    const std::uint32_t modifiers = platform::kModControl | platform::kModAlt | platform::kModShift, key = 0x7A;
    EXPECT_TRUE(platform::HotKeyRegister(window, first, modifiers, key));
    EXPECT_FALSE(platform::HotKeyRegister(window, second, modifiers, key)) << "the combination is taken";
    // Another key is another combination, so the same modifiers succeed.
    EXPECT_TRUE(platform::HotKeyRegister(window, second, modifiers, key + 1));

    contract::DeliverHotKey(window, first, modifiers, key);
    // The hot-key id is the atom, and it arrives unchanged.
    EXPECT_EQ(log.events, std::vector<std::string>{"hot key " + std::to_string(first)});

    EXPECT_TRUE(platform::HotKeyUnregister(window, first));
    EXPECT_FALSE(platform::HotKeyUnregister(window, first)) << "nothing left under the id";
    EXPECT_TRUE(platform::HotKeyRegister(window, first, modifiers, key)) << "free again";
    EXPECT_TRUE(platform::HotKeyUnregister(window, first));
    EXPECT_TRUE(platform::HotKeyUnregister(window, second));

    // GlobalAtomDelete returns 0 on success and the atom itself when nothing is left to release.
    EXPECT_EQ(platform::GlobalAtomDelete(first), 0);
    EXPECT_EQ(platform::GlobalAtomDelete(first), 0) << "the second reference";
    EXPECT_EQ(platform::GlobalAtomDelete(second), 0);
    EXPECT_EQ(platform::GlobalAtomDelete(second), second) << "no reference is left to release";
}

}  // namespace
