/*
 * Checks the text input box through scripted dialogs. Each case queues the user's steps for the
 * "INPUT" template, calls AskText and compares the answer. A second test inspects the recorded
 * dialog for its caption, prompt, focus and length limit, and for how a long default is shown.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/frm_input.h"
#include "platform/sim/sim_dialogs.h"
#include "sim_fixture.h"

using namespace vyr;
using Step = sim::DialogStep;

namespace {

class InputBoxTest : public SimTest {};

// Typing always targets the input field; a click step carries no text.
Step Type(const std::string& text) { return {Step::Type, IDC_TXT_INPUT, text}; }
Step Click(int id) { return {Step::Click, id, {}}; }

TEST_F(InputBoxTest, AnswersByWhatTheUserDid) {
    const std::string longName(200, 'x');
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::string expected;
    } cases[] = {
        {"typing replaces the whole default", {Type("Tools"), Click(platform::kIdOk)}, "Tools"},
        {"blanks keep the default", {Type("   "), Click(platform::kIdOk)}, "New Group"},
        {"blanks around a name stay", {Type("  Games "), Click(platform::kIdOk)}, "  Games "},
        {"accepting untouched", {Click(platform::kIdOk)}, "New Group"},
        {"cancel", {Type("Tools"), Click(platform::kIdCancel)}, "New Group"},
        {"close box", {Type("Tools"), {Step::Close}}, "New Group"},
        {"no answer at all", {}, "New Group"},
        {"at most the width of a title", {Type(longName), Click(platform::kIdOk)}, longName.substr(0, 128)},
    };
    // A script is queued before every AskText call so that each showing of the box plays its own
    // steps. The description is streamed so that a failing case names itself.
    for (const Case& c : cases) {
        sim::QueueDialogScript("INPUT", c.steps);
        EXPECT_EQ(AskText("Name?", "Add Shortcut Group", "New Group"), c.expected) << c.what;
    }
}

TEST_F(InputBoxTest, ShowsPromptCaptionAndDefaultOnTop) {
    sim::QueueDialogScript("INPUT", {Click(platform::kIdOk)});
    AskText("Enter the name.", "Add Shortcut Group", "New Group");
    ASSERT_EQ(sim::FinishedDialogs().size(), 1u);
    const sim::DialogRecord& box = sim::FinishedDialogs().back();
    EXPECT_TRUE(box.modal);
    EXPECT_TRUE(box.topmost);
    EXPECT_EQ(box.caption, "Add Shortcut Group");
    EXPECT_EQ(box.controls.at(IDC_LAB_INPUT).text, "Enter the name.");
    EXPECT_EQ(box.focus, IDC_TXT_INPUT);
    EXPECT_EQ(box.controls.at(IDC_TXT_INPUT).limit, 128u);

    // A default longer than the box: shown cut between characters, given back whole.
    std::string longDefault;
    // Each repetition takes three UTF-16 units, one for the letter and two for the emoji. 42
    // repetitions fill 126 units and the next letter makes 127. The following emoji would need
    // units 128 and 129, so it is dropped, and the bytes kept are 42 × 6 + 2.
    for (int i = 0; i < 70; ++i) longDefault += "\xD0\x96\xF0\x9F\x98\x80";  // a Cyrillic letter and an emoji (two units)
    for (int button : {platform::kIdOk, platform::kIdCancel}) {
        sim::QueueDialogScript("INPUT", {Click(button)});
        EXPECT_EQ(AskText("Name?", "", longDefault), longDefault) << button;
        std::u16string shown = Utf16(sim::FinishedDialogs().back().controls.at(IDC_TXT_INPUT).text);
        EXPECT_EQ(shown.size(), 127u) << "the emoji that would not fit whole is left out";
        EXPECT_EQ(Utf8(shown), longDefault.substr(0, 42 * 6 + 2));
    }

    // An empty caption keeps the template's own.
    AskText("Enter the name.", "", "x");
    EXPECT_EQ(sim::FinishedDialogs().back().caption, "");
}

}  // namespace
