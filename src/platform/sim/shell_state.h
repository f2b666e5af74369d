// The simulated shell's state, part of the simulated machine; tests use sim_shell.h instead.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/sim/sim_shell.h"

namespace sim::detail {

struct DriveEntry {
    std::uint32_t type = 0;
    bool mediumPresent = false;
};

struct ShellWindow {
    platform::WindowHandle handle = 0;
    platform::WindowHandle parent = 0;
    std::string className;
    std::string title;
    bool visible = true;
};

struct TrayWindow {
    platform::TrayEvents* events = nullptr;
    std::uint32_t callbackMessage = 0;
};

struct AtomEntry {
    std::string name;  // upper case
    int references = 0;
};

struct HeldKey {
    std::uint32_t modifiers = 0;
    std::uint32_t virtualKey = 0;
};

struct ShellMachine {
    std::vector<CallRecord> calls;
    std::vector<platform::ShellExecuteRequest> executions;
    std::map<std::string, int> executeResults;  // by upper-case file
    int recycleStatus = 0;

    std::map<char, DriveEntry> drives{{'C', {3, true}}};
    std::uint32_t errorMode = 0;
    int criticalErrorBoxes = 0;

    std::vector<ShellWindow> windows;
    platform::WindowHandle nextWindow = 0x5000;

    bool powerAccepted = true;
    long threadPrivilegeStatus = static_cast<long>(0xC000007Cu);
    long processPrivilegeStatus = 0;

    std::vector<TrayIconState> icons;
    std::vector<NotifyCall> notifyCalls;
    bool notifyFails = false;
    std::map<platform::WindowHandle, TrayWindow> trayWindows;

    std::map<platform::Atom, AtomEntry> atoms;
    platform::Atom nextAtom = 0xC000;
    std::vector<HotKeyRegistration> hotKeys;
    std::vector<HeldKey> heldElsewhere;

    std::deque<std::uint32_t> menuAnswers;
    std::vector<platform::PopupMenuRequest> menus;
};

// False for a path on a drive that has no medium; testing one with critical-error boxes allowed
// counts a box the system would have shown.
bool DriveReadable(const std::string& path);

}  // namespace sim::detail
