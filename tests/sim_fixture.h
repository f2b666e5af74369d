// A fresh simulated machine and a blank item store for every test.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "app/reload.h"
#include "base/globals.h"
#include "platform/sim/sim.h"
#include "startup/startup.h"
#include "store/item_store.h"

class SimTest : public ::testing::Test {
protected:
    void SetUp() override {
        sim::Reset();
        vyr::BeginRun();
        vyr::ReleaseItemImages = nullptr;
        vyr::SetUpFolders();
        vyr::DimensionItemStore();
        vyr::InitData({.firstTime = true});
        // Without an item file the start fills the default groups; tests begin from nothing.
        vyr::DimensionItemStore();
    }
};

#include "dock/frm_main.h"
#include "platform/window.h"

// Asks the running program to close every `milliseconds` of virtual time, as a close request
// from outside does (or ends the session), so that a test of the whole program ends.
class ProgramCloser : public platform::WindowEvents {
public:
    enum class How { CloseRequest, SessionEnd };
    explicit ProgramCloser(unsigned milliseconds = 100, How how = How::CloseRequest) : how_(how) {
        window_ = platform::CreateLayeredWindow({0, 0, 1, 1}, "closer", *this);
        if (window_) platform::SetWindowTimer(*window_, 1, milliseconds);
    }
    void Timer(int) override {
        if (!vyr::MainForm) return;
        if (how_ == How::SessionEnd)
            sim::EndSession();
        else
            sim::RequestClose(vyr::MainForm->Handle());
    }

private:
    How how_;
    platform::Window window_;
};

// A fresh machine on which the whole program may run: it is closed after a tenth of a second.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        sim::Reset();
        closer = std::make_unique<ProgramCloser>();
    }
    void TearDown() override { closer.reset(); }
    std::unique_ptr<ProgramCloser> closer;
};
