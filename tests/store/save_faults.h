// The write-then-copy saves must survive a failure at any of their steps. This makes a save
// fail at each of its writes, copies and deletes in turn.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>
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

// A settings or item file that is missing, damaged or unreadable beside a complete safety copy.
struct DamagedFile {
    const char* what;
    std::optional<std::string> bytes;  // nothing: no file
    bool failRead = false;
};

// For every case: `reset` sets the machine up, the file and its complete copy `good` are written,
// `load` must succeed from the copy, `check` looks at what was loaded, and the copy must be the
// file again.
inline void ExpectFallBackToCopy(const std::vector<DamagedFile>& cases, const std::string& file,
                                 const std::string& copy, const std::string& good, const std::function<void()>& reset,
                                 const std::function<bool()>& load, const std::function<void(const char* what)>& check) {
    for (const DamagedFile& c : cases) {
        reset();
        if (c.bytes) sim::WriteFile(file, *c.bytes);
        sim::WriteFile(copy, good);
        if (c.failRead) sim::FailNth(sim::FileOp::Read, 1);
        EXPECT_TRUE(load()) << c.what;
        check(c.what);
        EXPECT_EQ(sim::ReadFile(file), good) << c.what << ": the copy becomes the file again";
    }
}
