/*
 * Tests the settings-page actions that back up, restore and reset the configuration and shortcut
 * files. Each test queues the answers a user would give to the file dialog and message boxes, runs
 * one action, and then checks four things: the recorded dialog requests, the files left on the
 * simulated disk, the globals the action changed and the last message box. Most actions are also
 * expected to hide the wait cursor again before returning.
 */
#include "dialogs/settings_actions.h"

#include <string>

#include "platform/sim/sim.h"
#include "platform/ui.h"
#include "sim_fixture.h"
#include "store/item_file.h"
#include "store/settings_file.h"

using namespace vyr;

namespace {

// The backup target used throughout; SetUp creates its folder so that a save there can succeed.
const std::string kChosen = "C:\\Backups\\chosen.bak";

class SettingsActionsTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        sim::MakeFolders("C:\\Backups");
    }
    // Callers must have seen at least one box, since back() on an empty list is undefined.
    static const sim::MessageBoxRecord& LastBox() { return sim::MessageBoxes().back(); }
    // The cursor must have changed at least once and be hidden again when the action returns.
    static void ExpectCursorBack() {
        EXPECT_FALSE(sim::WaitCursorChanges().empty());
        EXPECT_FALSE(sim::WaitCursorShown());
    }
};

TEST_F(SettingsActionsTest, BackupConfigurationCopiesTheSavedSettings) {
    NormalIconSize = 40;
    sim::QueueFileDialogAnswer(kChosen);
    // The action saves the current settings and copies CfgFile to the chosen path, so the backup
    // must match CfgFile byte for byte.
    BackupConfiguration();
    ASSERT_EQ(sim::FileDialogs().size(), 1u);
    const platform::FileDialogRequest& dialog = sim::FileDialogs()[0];
    EXPECT_TRUE(dialog.isSave);
    EXPECT_EQ(dialog.title, "VYR Zevarev - Backup Configuration");
    EXPECT_EQ(dialog.filter, "*.bak|*.bak|*.*|*.*");
    EXPECT_EQ(dialog.proposedName, "VYR Zevarev Cfg.bak");
    auto backup = sim::ReadFile(kChosen);
    ASSERT_TRUE(backup);
    EXPECT_EQ(backup, sim::ReadFile(CfgFile));
    EXPECT_EQ(backup->substr(0, 1), "\x28");
    EXPECT_EQ(LastBox().text, "Backup Configuration File Successfully!");
    EXPECT_EQ(LastBox().caption, "VYR Zevarev");
}

TEST_F(SettingsActionsTest, AnExistingTargetIsReplacedOnlyAfterYes) {
    sim::WriteFile(kChosen, "keep me");
    sim::QueueFileDialogAnswer(kChosen);
    // Answering No to the overwrite question must leave the existing contents untouched, with that
    // question as the only box shown.
    sim::QueueMessageBoxAnswer(platform::kIdNo);
    BackupConfiguration();
    EXPECT_EQ(sim::ReadFile(kChosen), "keep me");
    ASSERT_EQ(sim::MessageBoxes().size(), 1u);
    EXPECT_EQ(LastBox().text, "The target file already exists. Are you sure to replace?");
    EXPECT_EQ(LastBox().style, platform::kMbYesNo | platform::kMbIconQuestion);

    sim::QueueFileDialogAnswer(kChosen);
    sim::QueueMessageBoxAnswer(platform::kIdYes);
    BackupShortcutsAction();
    // After Yes, the size check shows that the shortcuts backup replaced the old seven-byte file.
    EXPECT_EQ(sim::ReadFile(kChosen)->size(), 1'338'885u + 4);
    EXPECT_EQ(LastBox().text, "Backup Shortcuts & Icons Successfully!");
    ExpectCursorBack();
}

TEST_F(SettingsActionsTest, ACancelledDialogDoesNothing) {
    // With no file answer queued, no action may show a message box or create either settings file.
    // All four dialog requests are still recorded in order.
    for (void (*action)() : {BackupConfiguration, RestoreConfiguration, BackupShortcutsAction, RestoreShortcutsAction}) {
        action();
        EXPECT_TRUE(sim::MessageBoxes().empty());
        EXPECT_FALSE(sim::Exists(CfgFile));
        EXPECT_FALSE(sim::Exists(MenuFile));
    }
    EXPECT_EQ(sim::FileDialogs().size(), 4u);
    EXPECT_EQ(sim::FileDialogs()[1].title, "VYR Zevarev - Restore Configuration");
    EXPECT_FALSE(sim::FileDialogs()[1].isSave);
    EXPECT_EQ(sim::FileDialogs()[2].title, "VYR Zevarev - Backup Shortcuts & Icons");
    EXPECT_EQ(sim::FileDialogs()[2].proposedName, "VYR Zevarev Icons.bak");
    EXPECT_EQ(sim::FileDialogs()[3].title, "VYR Zevarev - Restore Shortcuts & Icons");
}

// Success is reported only when the copy or write happened.
TEST_F(SettingsActionsTest, FailedBackupsAreReportedAsFailures) {
    sim::QueueFileDialogAnswer(kChosen);
    // With the copy to the target failing, the target is never created and the failure text with
    // an exclamation icon is expected.
    sim::FailNth(sim::FileOp::Copy, 2);  // the save's own copy succeeds, the backup's does not
    BackupConfiguration();
    EXPECT_FALSE(sim::Exists(kChosen));
    EXPECT_EQ(LastBox().text, "Backup Configuration File Failed!");
    EXPECT_EQ(LastBox().style, platform::kMbIconExclamation);

    sim::QueueFileDialogAnswer(kChosen);
    // A failing first write makes the shortcuts backup report failure; the trailing space belongs
    // to the expected text.
    sim::FailNth(sim::FileOp::Write, 1);
    BackupShortcutsAction();
    EXPECT_EQ(LastBox().text, "Backup all shortcuts & icons failed! ");
    ExpectCursorBack();
}

TEST_F(SettingsActionsTest, RestoreConfigurationTakesOnlyASettingsRecord) {
    NormalIconSize = 32;
    ASSERT_TRUE(SaveSettings());
    std::string record = *sim::ReadFile(CfgFile);
    NormalIconSize = 48;
    ASSERT_TRUE(SaveSettings());
    const std::string current = *sim::ReadFile(CfgFile);

    // The wrong inputs are the record with one extra byte, its first 563 bytes and an empty file.
    // Each must be refused with the same message, leaving CfgFile and NormalIconSize as saved with
    // 48.
    for (const std::string& wrong : {record + "x", record.substr(0, 563), std::string()}) {
        sim::WriteFile(kChosen, wrong);
        sim::QueueFileDialogAnswer(kChosen);
        RestoreConfiguration();
        EXPECT_EQ(LastBox().text, "Restore Configuration Failed! The file is not a configuration file.");
        EXPECT_EQ(sim::ReadFile(CfgFile), current);
        EXPECT_EQ(NormalIconSize, 48);
    }

    // The record saved with size 32 is accepted whole: it replaces CfgFile and its values are
    // loaded into the running settings.
    sim::WriteFile(kChosen, record);
    sim::QueueFileDialogAnswer(kChosen);
    RestoreConfiguration();
    EXPECT_EQ(LastBox().text, "Restore Configuration Successfully!");
    EXPECT_EQ(sim::ReadFile(CfgFile), record);
    EXPECT_EQ(NormalIconSize, 32);
    ExpectCursorBack();
}

TEST_F(SettingsActionsTest, ResetSettingsAsksWithNoAsTheDefault) {
    NormalIconSize = 32;
    // With no answer queued, only the warning is shown and NormalIconSize stays 32.
    ResetSettings();
    ASSERT_EQ(sim::MessageBoxes().size(), 1u);
    EXPECT_EQ(LastBox().text,
              "WARNING: This procedure will reset all program settings to their default values but all currently used "
              "shortcuts and icons will be maintained intact. It is recommended to backup the configuration (Settings "
              "--> General tab --> Backup section) before proceeding.\r\n\r\nProceed anyway with resetting all default "
              "program settings?");
    EXPECT_EQ(LastBox().caption, "VYR Zevarev");
    EXPECT_EQ(LastBox().style, platform::kMbYesNo | platform::kMbIconQuestion | platform::kMbDefButton2);
    EXPECT_EQ(NormalIconSize, 32);

    // After Yes, the defaults are applied in memory, where the icon size becomes 48, and then
    // written to CfgFile.
    NormalIconSize = 32;
    ASSERT_TRUE(SaveSettings());
    sim::QueueMessageBoxAnswer(platform::kIdYes);
    ResetSettings();
    EXPECT_EQ(NormalIconSize, 48);
    EXPECT_EQ(sim::ReadFile(CfgFile)->substr(0, 1), "\x30") << "the defaults are saved";
    EXPECT_EQ(LastBox().text, "Reset all default program settings successfully!");
    EXPECT_EQ(LastBox().style, platform::kMbIconInformation);
    ExpectCursorBack();
}

TEST_F(SettingsActionsTest, ResetShortcutsClearsItemsAndCachedPictures) {
    Items[5].Title.Set("mine");
    ASSERT_TRUE(SaveItems());
    sim::WriteFile(IconCachePath + "mine.png", "x");
    // Written so the test can show that the reset deletes cached pictures but leaves the user icon
    // file.
    sim::WriteFile(UserIconFile, "user");
    ResetShortcuts();
    EXPECT_EQ(LastBox().text,
              "WARNING: This procedure will reset all default shortcuts and icons to their default values but all "
              "currently used program settings will be maintained intact. It is recommended to backup all shortcuts "
              "and icons (Settings --> General tab --> Backup section) before proceeding.\r\n\r\nProceed anyway with "
              "resetting all default shortcuts and icons?");
    EXPECT_EQ(LastBox().style, platform::kMbYesNo | platform::kMbIconQuestion | platform::kMbDefButton2);
    EXPECT_TRUE(sim::Exists(IconCachePath + "mine.png"));

    sim::QueueMessageBoxAnswer(platform::kIdYes);
    ResetShortcuts();
    EXPECT_EQ(Items[5].Title.Get(), "Accessories Group") << "the default again";
    EXPECT_FALSE(sim::Exists(IconCachePath + "mine.png"));
    EXPECT_TRUE(sim::Exists(UserIconFile));
    EXPECT_TRUE(sim::Exists(CfgFile)) << "the settings are saved first";
    // The store is dimensioned again and reloaded, so the title check shows the defaults were
    // written out, not only set in memory.
    DimensionItemStore();
    ASSERT_TRUE(LoadItems());
    EXPECT_EQ(Items[5].Title.Get(), "Accessories Group") << "and the defaults";
    EXPECT_EQ(LastBox().text, "Reset all default shortcuts & icons successfully!");
    EXPECT_EQ(LastBox().style, platform::kMbIconInformation);
    ExpectCursorBack();
}

TEST_F(SettingsActionsTest, RestoreShortcutsReloadsWhatTheBackupHeld) {
    Items[5].Title.Set("backed up");
    sim::QueueFileDialogAnswer(kChosen);
    BackupShortcutsAction();
    Items[5].Title.Set("later");
    // Saving "later" makes the items on disk differ from the backup, so a successful restore must
    // bring back "backed up".
    ASSERT_TRUE(SaveItems());

    sim::QueueFileDialogAnswer(kChosen);
    RestoreShortcutsAction();
    EXPECT_EQ(Items[5].Title.Get(), "backed up");
    EXPECT_EQ(LastBox().text, "Restore Shortcuts & Icons Successfully!");
    ExpectCursorBack();

    // A damaged backup is refused, and the items loaded by the previous restore stay as they were.
    sim::WriteFile(kChosen, "damaged");
    sim::QueueFileDialogAnswer(kChosen);
    RestoreShortcutsAction();
    EXPECT_EQ(LastBox().text, "Restore all shortcuts & icons failed! ");
    EXPECT_EQ(Items[5].Title.Get(), "backed up");
    ExpectCursorBack();
}

}  // namespace
