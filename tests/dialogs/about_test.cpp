/*
 * Drives the about box through a scripted dialog and then inspects what the simulated platform
 * recorded. It checks the recorded dialog's owner, its OS and version labels, and which link label
 * is left underlined after hovering. It also checks that clicking each link hands an open request
 * to the shell.
 */
#include <gtest/gtest.h>

#include "dialogs/dialog_ids.h"
#include "dialogs/frm_about.h"
#include "platform/sim/sim_dialogs.h"
#include "platform/sim/sim_shell.h"
#include "sim_fixture.h"

using namespace vyr;
using Step = sim::DialogStep;

namespace {

class AboutTest : public SimTest {};

TEST_F(AboutTest, LinksOpenThroughTheShell) {
    OsDescription = "Microsoft Windows XP Service Pack 2 (Build 2600)";
    // The hover leaves the second link underlined. The two clicks then open the web site first and
    // the support mail second, matching opened[0] and opened[1].
    sim::QueueDialogScript("ABOUT", {{Step::Hover, IDC_LAB_HOME + 1},
                                     {Step::Click, IDC_LAB_HOME},
                                     {Step::Click, IDC_LAB_HOME + 1},
                                     {Step::Click, platform::kIdOk}});
    ShowAboutBox(0x1234);
    const sim::DialogRecord& box = sim::FinishedDialogs().back();
    EXPECT_EQ(box.owner, 0x1234u);
    EXPECT_EQ(box.controls.at(IDC_LAB_OS).text, OsDescription);
    EXPECT_EQ(box.controls.at(IDC_LAB_ABOUT).text.rfind("VYR Zevarev ", 0), 0u);
    EXPECT_TRUE(box.controls.at(IDC_LAB_HOME + 1).underlined);
    EXPECT_FALSE(box.controls.at(IDC_LAB_HOME).underlined);
    const auto& opened = sim::ShellExecutions();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].verb, "open");
    EXPECT_EQ(opened[0].file, kMakerWebSite);
    EXPECT_EQ(opened[1].file, kMakerSupportMail);
    EXPECT_NE(opened[1].file.find("subject=Help"), std::string::npos);
    EXPECT_EQ(opened[1].showCommand, platform::kSwShowNormal);
}

TEST_F(AboutTest, PointerOnTheBodyRemovesTheUnderline) {
    // Hovering id 0 puts the pointer on the box body, so neither link stays underlined and nothing
    // reaches the shell.
    sim::QueueDialogScript("ABOUT", {{Step::Hover, IDC_LAB_HOME}, {Step::Hover, 0}, {Step::Click, platform::kIdOk}});
    ShowAboutBox(0);
    const sim::DialogRecord& box = sim::FinishedDialogs().back();
    EXPECT_FALSE(box.controls.at(IDC_LAB_HOME).underlined);
    EXPECT_FALSE(box.controls.at(IDC_LAB_HOME + 1).underlined);
    EXPECT_TRUE(sim::ShellExecutions().empty());
}

}  // namespace
