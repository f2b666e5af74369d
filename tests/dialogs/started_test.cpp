/*
 * Tests the getting-started tour dialog. It covers which page the tour opens on for a stored
 * StartedPage and how the back and next buttons page through and disable at the ends. It also
 * checks that the don't-show-again tick is written to the settings file on close, and that Main
 * shows the tour only when the stored page is not -1.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "dialogs/dialog_ids.h"
#include "dialogs/frm_started.h"
#include "platform/sim/sim_dialogs.h"
#include "sim_fixture.h"
#include "store/settings_file.h"

using namespace vyr;
using Step = sim::DialogStep;

namespace {

class TourTest : public SimTest {
protected:
    // Unloads the form after each test so that a dialog left open cannot carry into the next.
    void TearDown() override { StartedForm().Unload(); }

    // Sets the stored page before showing, since the form picks its page when it opens. Returns
    // the live "STARTED" dialog for acting on.
    platform::DialogObject& Open(int page) {
        StartedPage = static_cast<std::int16_t>(page);
        StartedForm().Show();
        platform::DialogObject* tour = sim::OpenDialog("STARTED");
        EXPECT_NE(tour, nullptr);
        return *tour;
    }
    // Returns the index of the single visible page picture, or -1 if none; two visible pages fail
    // the test.
    static int ShownPage(const platform::DialogObject& tour) {
        int shown = -1;
        for (int page = 0; page < kStartedPages; ++page)
            if (platform::ControlVisible(tour, IDC_PIC_STARTED + page)) {
                EXPECT_EQ(shown, -1) << "one page at a time";
                shown = page;
            }
        return shown;
    }
};

TEST_F(TourTest, OpensAtAValidPage) {
    // Stored values outside 0 to 4 open page 0. Back is disabled only on page 0 and next only on
    // page 4.
    struct Case {
        int stored, page;
        bool last, next;
    } cases[] = {{0, 0, false, true}, {2, 2, true, true}, {4, 4, true, false},
                 {-1, 0, false, true}, {5, 0, false, true}, {-7, 0, false, true}, {300, 0, false, true}};
    for (const Case& c : cases) {
        platform::DialogObject& tour = Open(c.stored);
        EXPECT_EQ(ShownPage(tour), c.page) << c.stored;
        EXPECT_EQ(platform::ControlEnabled(tour, IDC_STARTED_LAST), c.last) << c.stored;
        EXPECT_EQ(platform::ControlEnabled(tour, IDC_STARTED_NEXT), c.next) << c.stored;
        StartedForm().Unload();
    }
}

TEST_F(TourTest, PagesForwardAndBack) {
    platform::DialogObject& tour = Open(3);
    sim::Act(tour, {Step::Click, IDC_STARTED_NEXT});
    EXPECT_EQ(ShownPage(tour), 4);
    EXPECT_FALSE(platform::ControlEnabled(tour, IDC_STARTED_NEXT));
    sim::Act(tour, {Step::Click, IDC_STARTED_NEXT});  // disabled: nothing happens
    EXPECT_EQ(StartedPage, 4);
    for (int i = 0; i < 4; ++i) sim::Act(tour, {Step::Click, IDC_STARTED_LAST});
    EXPECT_EQ(ShownPage(tour), 0);
    EXPECT_FALSE(platform::ControlEnabled(tour, IDC_STARTED_LAST));
    EXPECT_TRUE(platform::ControlEnabled(tour, IDC_STARTED_NEXT));
}

TEST_F(TourTest, DontShowAgainIsSavedOnClose) {
    for (bool tick : {false, true}) {
        platform::DialogObject& tour = Open(1);
        if (tick) sim::Act(tour, {Step::Click, IDC_CHK_STARTED});
        sim::Act(tour, {Step::Click, platform::kIdCancel});
        EXPECT_EQ(sim::OpenDialog("STARTED"), nullptr);
        auto file = sim::ReadFile(CfgFile);
        ASSERT_TRUE(file.has_value());
        ASSERT_GE(file->size(), 558u);
        // Bytes 556 and 557 are combined low byte first, with the second shifted by 8. The result
        // is cast to signed so that a ticked box reads back as -1.
        std::int16_t stored = static_cast<std::int16_t>(static_cast<std::uint8_t>((*file)[556]) |
                                                        static_cast<std::uint8_t>((*file)[557]) << 8);
        EXPECT_EQ(stored, tick ? -1 : 1);
    }
}

TEST_F(TourTest, StartShowsItUnlessTurnedOff) {
    for (int stored : {0, 3, -1}) {
        // The simulation and folders are reset for each value so that Main loads exactly the
        // settings saved here.
        sim::Reset();
        SetUpFolders();
        StartedPage = static_cast<std::int16_t>(stored);
        SaveSettings();
        ProgramCloser closer;  // the ring keeps the program running until it is asked to close
        Main();
        bool shown = std::any_of(sim::FinishedDialogs().begin(), sim::FinishedDialogs().end(),
                                 [](const sim::DialogRecord& d) { return d.templateName == "STARTED" && !d.modal; });
        EXPECT_EQ(shown, stored != -1) << stored;
    }
}

}  // namespace
