// A fresh simulated machine and a blank item store for every test.
#pragma once
#include <gtest/gtest.h>

#include "app/reload.h"
#include "base/globals.h"
#include "platform/sim/sim.h"
#include "startup/startup.h"
#include "store/item_store.h"

class SimTest : public ::testing::Test {
protected:
    void SetUp() override {
        sim::Reset();
        vyr::ReleaseItemImages = nullptr;
        vyr::SetUpFolders();
        vyr::DimensionItemStore();
        vyr::InitData({.firstTime = true});
        // Without an item file the start fills the default groups; tests begin from nothing.
        vyr::DimensionItemStore();
    }
};
