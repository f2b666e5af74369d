// A ring stand-in for the shell tests: each hook call lands in a log, in order.
#pragma once
#include <string>
#include <vector>

#include "base/globals.h"
#include "shell/dock_hooks.h"
#include "shell/system_actions.h"
#include "sim_fixture.h"

// Fixture whose dock hooks record each action as a line in log, in call order, so a test can
// compare the whole sequence; the query hooks answer from hidden and fade.
class DockLogTest : public SimTest {
protected:
    static constexpr platform::WindowHandle kDockWindow = 0x5150;

    void SetUp() override {
        SimTest::SetUp();
        // These flags are globals, so each is reset here or a value set by an earlier test would
        // carry over.
        vyr::AutoHide = false;
        vyr::DragLocked = false;
        vyr::ZevarevIconsHidden = false;
        vyr::DesktopIconsHidden = false;
        vyr::DockHooks = {
            .EscCancel = [this] { log.push_back("EscCancel"); },
            .MinWindows = [this](int state) { log.push_back("MinWindows " + std::to_string(state)); },
            .DockNormal = [this] { log.push_back("DockNormal"); },
            .IsHidden = [this] { return hidden; },
            .AnimateFade = [this] { return fade; },
            .SetAnimateFade = [this](bool on) { log.push_back(on ? "Fade on" : "Fade off"); },
            .Window = [] { return kDockWindow; },
            .ShowSettingsDialog = [this] { log.push_back("Settings"); },
            .ShowAboutBox = [this] { log.push_back("About"); },
        };
    }
    // The hooks are cleared because their lambdas capture this and would dangle once the fixture
    // is gone.
    void TearDown() override { vyr::DockHooks = {}; }

    std::vector<std::string> log;
    bool hidden = false;
    bool fade = true;
};
