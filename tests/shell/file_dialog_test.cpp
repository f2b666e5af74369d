/*
 * Tests FileDialog's limit on the default name. A 260-character name opens the simulated dialog
 * and returns its queued answer, while 261 characters raise an exclamation box and return an empty
 * string without showing anything.
 */
#include "shell/file_dialog.h"

#include <string>

#include "platform/sim/sim.h"
#include "sim_fixture.h"

using namespace vyr;

namespace {

using FileDialogTest = SimTest;

TEST_F(FileDialogTest, ANameTheBufferCannotHoldIsRefused) {
    sim::QueueFileDialogAnswer("C:\\chosen.bak");
    EXPECT_EQ(FileDialog(0, true, "Title", "*.bak|*.bak", std::string(260, 'n')), "C:\\chosen.bak");
    ASSERT_EQ(sim::FileDialogs().size(), 1u);
    EXPECT_TRUE(sim::FileDialogs()[0].isSave);
    EXPECT_EQ(sim::FileDialogs()[0].title, "Title");
    EXPECT_EQ(sim::FileDialogs()[0].filter, "*.bak|*.bak");
    int trims = sim::WorkingSetTrims();

    sim::QueueFileDialogAnswer("C:\\never.bak");
    EXPECT_EQ(FileDialog(0, false, "Title", "*.*|*.*", std::string(261, 'n')), "");
    EXPECT_EQ(sim::FileDialogs().size(), 1u) << "no dialog is shown";
    ASSERT_EQ(sim::MessageBoxes().size(), 1u);
    EXPECT_EQ(sim::MessageBoxes()[0].text, "Filename Length Overflow");
    EXPECT_EQ(sim::MessageBoxes()[0].caption, "VYR Zevarev - FileDialog Function");
    EXPECT_EQ(sim::MessageBoxes()[0].style, platform::kMbIconExclamation);
    EXPECT_EQ(sim::WorkingSetTrims(), trims);

    // The first two bytes form one character, so this name is 261 bytes but 260 characters and is
    // accepted; it takes the answer left queued by the refusal, and the shown dialog trims the
    // working set once.
    EXPECT_EQ(FileDialog(0, false, "Title", "*.*|*.*", "\xC3\xA9" + std::string(259, 'n')), "C:\\never.bak")
        << "characters are counted, not bytes";
    EXPECT_EQ(sim::WorkingSetTrims(), trims + 1);
}

}  // namespace
