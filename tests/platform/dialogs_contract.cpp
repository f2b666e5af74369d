// Dialogs from templates and the drop target's posted work: what the real system and the
// simulated desktop agree on. The template "CONTRACT" (contract_dialogs.rc) has an edit box (10),
// a check box (11) and a button (12).
#include <string>
#include <vector>

#include "contract.h"
#include "platform/dialogs.h"
#include "platform/drop_target.h"
#include "platform/window.h"

namespace {

// Form records each callback it receives in log, so the tests can check their order and count.
// Init also puts a non-ASCII text into control 10, so the dialog opens already holding it.
class Form : public platform::DialogEvents {
public:
    std::vector<std::string> log;
    void Init(platform::DialogObject& dialog) override {
        log.push_back("init");
        platform::SetControlText(dialog, 10, "B\xC3\xA4ume");  // "Bäume": one character above ASCII
    }
    void Destroyed() override { log.push_back("destroyed"); }
};

TEST(DialogsContract, ControlsAnswerWhatWasSet) {
    Form form;
    // Init has run by the time OpenModelessDialog returns, as the log check right after expects.
    platform::ModelessDialog dialog = platform::OpenModelessDialog("CONTRACT", 0, form);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(form.log, std::vector<std::string>{"init"});
    EXPECT_TRUE(platform::DialogOpen(*dialog));
    EXPECT_EQ(platform::ControlText(*dialog, 10), "B\xC3\xA4ume");

    // The 3-character limit is set and then exceeded by text set from the program. The full
    // 17-character text is expected to remain.
    platform::LimitControlText(*dialog, 10, 3);
    platform::SetControlText(*dialog, 10, "longer than three");
    EXPECT_EQ(platform::ControlText(*dialog, 10), "longer than three") << "the limit binds typing only";

    EXPECT_TRUE(platform::ControlEnabled(*dialog, 12));
    platform::EnableControl(*dialog, 12, false);
    EXPECT_FALSE(platform::ControlEnabled(*dialog, 12));
    EXPECT_TRUE(platform::ControlVisible(*dialog, 12));
    platform::ShowControl(*dialog, 12, false);
    EXPECT_FALSE(platform::ControlVisible(*dialog, 12));
    EXPECT_FALSE(platform::ButtonChecked(*dialog, 11));

    // Ending the dialog reports Destroyed at once. Resetting the handle afterwards is expected to
    // add nothing further to the log.
    platform::EndDialog(*dialog);
    EXPECT_FALSE(platform::DialogOpen(*dialog));
    EXPECT_EQ(form.log, (std::vector<std::string>{"init", "destroyed"}));
    dialog.reset();
    EXPECT_EQ(form.log.size(), 2u) << "an ended dialog's handle going says nothing more";
}

TEST(DialogsContract, ReleasingAnOpenDialogTellsTheFormNothing) {
    Form form;
    platform::ModelessDialog dialog = platform::OpenModelessDialog("CONTRACT", 0, form);
    ASSERT_NE(dialog, nullptr);
    // Releasing the handle of a dialog that is still open is expected not to call Destroyed, so
    // log keeps only "init".
    dialog.reset();
    EXPECT_EQ(form.log, std::vector<std::string>{"init"});
}

// One object serves as both the window's events and the drop target's events, so the same instance
// can be passed to both calls.
class PostedWork : public platform::DropEvents, public platform::WindowEvents {
public:
    int posted = 0;
    void DropPosted() override { ++posted; }
};

TEST(DropTargetContract, PostedWorkRunsFromTheMessageQueue) {
    PostedWork events;
    platform::Window window = platform::CreateLayeredWindow({300, 200, 340, 240}, "drop", events);
    ASSERT_NE(window, nullptr);
    platform::DropTarget target = platform::RegisterDropTarget(*window, events);
    ASSERT_NE(target, nullptr);
    // Two posts are expected to give two separate calls, and none of them runs inside PostDropWork
    // itself.
    platform::PostDropWork(*target);
    platform::PostDropWork(*target);
    EXPECT_EQ(events.posted, 0) << "not inside the call that posts";
    platform::PumpPendingEvents();
    EXPECT_EQ(events.posted, 2);
    target.reset();
}

TEST(DropTargetContract, OnlyAnOfferedEffectIsTold) {
    using namespace platform;
    // With link and copy in the first set, the expected result is link when the second set has
    // link, copy when it has copy but not link, and none when it has neither. An empty first set
    // always gives none.
    EXPECT_EQ(OfferedEffect(kDropEffectLink | kDropEffectCopy, kDropEffectCopy | kDropEffectMove | kDropEffectLink), kDropEffectLink);
    EXPECT_EQ(OfferedEffect(kDropEffectLink | kDropEffectCopy, kDropEffectCopy | kDropEffectMove), kDropEffectCopy);
    EXPECT_EQ(OfferedEffect(kDropEffectLink | kDropEffectCopy, kDropEffectMove), kDropEffectNone);
    EXPECT_EQ(OfferedEffect(kDropEffectNone, kDropEffectCopy), kDropEffectNone);
}

}  // namespace
