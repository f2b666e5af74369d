// The write-then-copy saves must survive a failure at any of their steps. This makes a save
// fail at each of its writes, copies and deletes in turn.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/sim/sim.h"
#include "platform/ui.h"

// For every step: `prepare` sets the machine up, `save` runs with that step failing and must
// report the failure with `message`, then `check` looks at what the next start would find.
inline void FailEachSaveStep(const std::function<void()>& prepare, const std::function<bool()>& save,
                             const std::string& message, const std::function<void(const std::string& step)>& check) {
    for (sim::FileOp op : {sim::FileOp::Write, sim::FileOp::Copy, sim::FileOp::Delete}) {
        for (int step = 1;; ++step) {
            prepare();
            int before = sim::OperationCount(op);
            sim::FailNth(op, step);
            bool saved = save();
            bool reached = sim::OperationCount(op) - before >= step;
            sim::FailNth(op, 0);
            if (!reached) {
                EXPECT_TRUE(saved);
                break;
            }
            EXPECT_FALSE(saved);
            ASSERT_FALSE(sim::MessageBoxes().empty());
            EXPECT_EQ(sim::MessageBoxes().back().text, message);
            EXPECT_EQ(sim::MessageBoxes().back().caption, "VYR Zevarev");
            EXPECT_EQ(sim::MessageBoxes().back().style, platform::kMbIconExclamation);
            check("operation " + std::to_string(static_cast<int>(op)) + ", step " + std::to_string(step));
        }
    }
}
