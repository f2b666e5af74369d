/*
 * Pins how DescribeRecycleBin words a bin's size and item count, and whether it offers to empty
 * the bin. It then drives RecycleBinStatus, EmptyRecycleBin, IsRecycleBinFull and RecycleFile on
 * the simulated machine and reads back the message boxes shown and the system calls made. A box
 * with no queued answer counts as No, so each emptying is checked first without an answer and then
 * with a queued Yes.
 */
#include "shell/recycle_bin.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sim/sim.h"
#include "platform/ui.h"
#include "sim_fixture.h"

using namespace vyr;
using sim::CallRecord;

namespace {

using RecycleBinTest = SimTest;

// Appended to the size text whenever the report asks to empty; its leading line break puts the
// question on a line of its own.
const std::string kAsk = "\r\nDo you want to empty Recycle Bin?";
// The exact calls an accepted emptying leaves, in this order: the bin is emptied, then its icon is
// refreshed.
const std::vector<CallRecord> kEmptied = {{"EmptyRecycleBin", {"1"}}, {"UpdateRecycleBinIcon", {}}};

// Sizes below 1024 are whole bytes, from 1024 kilobytes, and from 1048576 megabytes, rounded to
// two decimals with trailing zeros dropped and thousands separated by a comma: 1234567890 /
// 1048576 = 1177.376 gives 1,177.38, and 2 GiB - 1 gives 2047.9999, which rounds to 2,048. From 2
// GiB up the item count is left out. Only a zero size reads Byte and only zero items read Item.
// The report asks to empty unless both counts are zero.
TEST_F(RecycleBinTest, TheSizeIsToldInBytesKilobytesOrMegabytes) {
    const std::int64_t kGiB = 1024 * 1024 * 1024;
    struct Case {
        std::int64_t size, items;
        const char* text;
        bool asks;
    } const cases[] = {
        {0, 0, "Your Recycle Bin consumes 0 Byte (0 Item) right now.", false},
        {0, 2, "Your Recycle Bin consumes 0 Byte (2 Items) right now.", true},
        {1, 1, "Your Recycle Bin consumes 1 Bytes (1 Items) right now.", true},
        {1023, 3, "Your Recycle Bin consumes 1023 Bytes (3 Items) right now.", true},
        {1024, 3, "Your Recycle Bin consumes 1KB (3 Items) right now.", true},
        {1029, 3, "Your Recycle Bin consumes 1KB (3 Items) right now.", true},     // 1.0049
        {1030, 3, "Your Recycle Bin consumes 1.01KB (3 Items) right now.", true},  // 1.0059
        {1126, 3, "Your Recycle Bin consumes 1.1KB (3 Items) right now.", true},   // 1.0996
        {1048575, 4, "Your Recycle Bin consumes 1024KB (4 Items) right now.", true},
        {1048576, 4, "Your Recycle Bin consumes 1MB (4 Items) right now.", true},
        {1310720, 4, "Your Recycle Bin consumes 1.25MB (4 Items) right now.", true},
        {1234567890, 9, "Your Recycle Bin consumes 1,177.38MB (9 Items) right now.", true},
        {2 * kGiB - 1, 9, "Your Recycle Bin consumes 2,048MB (9 Items) right now.", true},
        {2 * kGiB, 9, "Your Recycle Bin consumes over 2GB right now!", true},
        {2 * kGiB, 0, "Your Recycle Bin consumes over 2GB right now!", true},
        {4 * kGiB, 9, "Your Recycle Bin consumes over 2GB right now!", true},
    };
    for (const Case& c : cases) {
        RecycleBinReport report = DescribeRecycleBin(c.size, c.items);
        EXPECT_EQ(report.text, c.text + std::string(c.asks ? kAsk : "")) << c.size;
        EXPECT_EQ(report.asksToEmpty, c.asks) << c.size;
    }
}

TEST_F(RecycleBinTest, TheStatusOffersToEmptyAndEmptiesOnlyOnYes) {
    sim::SetRecycleBin(2048, 2);
    RecycleBinStatus();  // no answer queued: No
    ASSERT_EQ(sim::MessageBoxes().size(), 1u);
    EXPECT_EQ(sim::MessageBoxes()[0].text, "Your Recycle Bin consumes 2KB (2 Items) right now." + kAsk);
    EXPECT_EQ(sim::MessageBoxes()[0].caption, "Recycle Bin");
    EXPECT_EQ(sim::MessageBoxes()[0].style, platform::kMbYesNo | platform::kMbIconQuestion);
    EXPECT_TRUE(sim::SystemCalls().empty());

    sim::QueueMessageBoxAnswer(platform::kIdYes);
    RecycleBinStatus();
    EXPECT_EQ(sim::SystemCalls(), kEmptied);
}

// A failed size query is reported exactly like an empty bin: an information box with OK and the
// program's caption, and no question.
TEST_F(RecycleBinTest, AnEmptyBinIsOnlyReported) {
    for (bool queryFails : {false, true}) {
        sim::Reset();
        sim::SetRecycleBin(0, 0, queryFails);
        RecycleBinStatus();
        ASSERT_EQ(sim::MessageBoxes().size(), 1u);
        EXPECT_EQ(sim::MessageBoxes()[0].text, "Your Recycle Bin consumes 0 Byte (0 Item) right now.");
        EXPECT_EQ(sim::MessageBoxes()[0].caption, "VYR Zevarev");
        EXPECT_EQ(sim::MessageBoxes()[0].style, platform::kMbOk | platform::kMbIconInformation);
        EXPECT_TRUE(sim::SystemCalls().empty());

        // With nothing in the bin no confirmation is shown, so the box count stays at one.
        EmptyRecycleBin();
        EXPECT_EQ(sim::MessageBoxes().size(), 1u) << "nothing to ask about";
        EXPECT_FALSE(IsRecycleBinFull());
    }
}

TEST_F(RecycleBinTest, EmptyingAsksWithNoAsTheDefault) {
    sim::SetRecycleBin(0, 1);
    // Either count being non-zero makes the bin full: one item of zero bytes here, and one byte
    // with no items at the end.
    EXPECT_TRUE(IsRecycleBinFull());
    EmptyRecycleBin();
    ASSERT_EQ(sim::MessageBoxes().size(), 1u);
    EXPECT_EQ(sim::MessageBoxes()[0].text, "Are you sure you want to empty the Recycle Bin?");
    EXPECT_EQ(sim::MessageBoxes()[0].caption, "Empty Recycle Bin");
    // The second button, No, is preselected.
    EXPECT_EQ(sim::MessageBoxes()[0].style, platform::kMbYesNo | platform::kMbIconQuestion | platform::kMbDefButton2);
    EXPECT_TRUE(sim::SystemCalls().empty());

    sim::QueueMessageBoxAnswer(platform::kIdYes);
    EmptyRecycleBin();
    EXPECT_EQ(sim::SystemCalls(), kEmptied);

    sim::SetRecycleBin(1, 0);
    EXPECT_TRUE(IsRecycleBinFull());
}

TEST_F(RecycleBinTest, AFileGoesToTheBinWithoutAQuestion) {
    sim::WriteFile("C:\\Drop\\a b.txt", "x");
    // No question is asked, and the status of the delete call is returned unchanged; the path,
    // space included, is passed as given.
    EXPECT_EQ(RecycleFile("C:\\Drop\\a b.txt"), 0);
    EXPECT_EQ(sim::SystemCalls(), (std::vector<CallRecord>{{"DeleteToRecycleBin", {"80", "C:\\Drop\\a b.txt"}}}));
    EXPECT_TRUE(sim::MessageBoxes().empty());

    sim::SetRecycleStatus(1223);
    EXPECT_EQ(RecycleFile("C:\\Drop\\c.txt"), 1223);
}

}  // namespace
