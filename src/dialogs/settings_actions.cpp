/*
 * Carries out the settings dialog's backup, restore and reset actions: each asks for a file or a
 * confirmation, does its work through the settings and item stores with the longer steps under the
 * hourglass, reloads the program's state where files changed, and tells the outcome; store
 * failures are announced by the Report functions, so the success box here comes only after
 * success.
 */
#include "dialogs/settings_actions.h"

#include <string>

#include "app/reload.h"
#include "base/globals.h"
#include "base/paths.h"
#include "dialogs/store_messages.h"
#include "platform/files.h"
#include "platform/ui.h"
#include "shell/file_dialog.h"
#include "store/item_backup.h"
#include "store/item_file.h"
#include "store/settings_file.h"

namespace vyr {

namespace {

const std::string kBackupFilter = "*.bak|*.bak|*.*|*.*";
const std::string kSettingsBackupName = "VYR Zevarev Cfg.bak";
const std::string kItemsBackupName = "VYR Zevarev Icons.bak";
// FIXME: The settings dialog owns these dialogs once it exists.
constexpr platform::WindowHandle kNoOwner = 0;

void Inform(const std::string& text) { platform::ShowMessageBox(text, ProgramTitle, platform::kMbIconInformation); }
void Warn(const std::string& text) { platform::ShowMessageBox(text, ProgramTitle, platform::kMbIconExclamation); }

// Yes is the only answer that returns true; callers pass kMbDefButton2 so that the default button
// is No.
bool Confirm(const std::string& question, std::uint32_t extraStyle = 0) {
    return platform::ShowMessageBox(question, ProgramTitle, platform::kMbYesNo | platform::kMbIconQuestion | extraStyle) ==
           platform::kIdYes;
}

// False when the user keeps an existing file. A file that cannot be deleted is left for the
// write that follows, which replaces it or fails.
bool MayReplace(const std::string& path) {
    if (!PathIsPresent(path)) return true;
    if (!Confirm("The target file already exists. Are you sure to replace?")) return false;
    platform::RemoveFile(path);
    return true;
}

// The hourglass for as long as an action works.
class WaitCursor {
public:
    // Copying is deleted so that exactly one destructor turns the hourglass off; the actions close
    // its scope before their success box, so the box shows with the normal cursor.
    WaitCursor() { platform::SetWaitCursor(true); }
    ~WaitCursor() { platform::SetWaitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

void BackupConfiguration() {
    std::string path = FileDialog(kNoOwner, true, "VYR Zevarev - Backup Configuration", kBackupFilter, kSettingsBackupName);
    if (path.empty() || !MayReplace(path)) return;
    // The settings are saved first, and the copy is made from CfgFileBak only when that save
    // succeeded; a failed save shows its own message and then this failure message too.
    if (ReportSettingsSave(SaveSettings()) && platform::CopyFileTo(CfgFileBak, path, false))
        Inform("Backup Configuration File Successfully!");
    else
        Warn("Backup Configuration File Failed!");
}

void RestoreConfiguration() {
    std::string path = FileDialog(kNoOwner, false, "VYR Zevarev - Restore Configuration", kBackupFilter, kSettingsBackupName);
    if (path.empty()) return;
    // Whatever is chosen becomes the settings file, so it has to be one.
    auto bytes = ReadFileOfSize(path, kCfgRecordSize);
    if (!bytes || !DecodeCfgRecord(*bytes)) {
        Warn("Restore Configuration Failed! The file is not a configuration file.");
        return;
    }
    {
        WaitCursor wait;
        if (!WriteFileBytes(CfgFile, *bytes)) {
            Warn("Restore Configuration Failed!");
            return;
        }
        // Reloads everything from the file just written, so the program runs on the restored
        // settings.
        ReloadAll({});
        // FIXME: Refresh the settings dialog from the variables once it exists.
    }
    Inform("Restore Configuration Successfully!");
}

void ResetSettings() {
    if (!Confirm("WARNING: This procedure will reset all program settings to their default values but all currently "
                 "used shortcuts and icons will be maintained intact. "
                 "It is recommended to backup the configuration (Settings --> General tab --> Backup section) before "
                 "proceeding.\r\n\r\nProceed anyway with resetting all default program settings?",
                 platform::kMbDefButton2))
        return;
    bool saved = false;
    {
        WaitCursor wait;
        // Defaults replace the settings in memory and are then saved; a failed save shows its own
        // message, so no success box follows.
        ReloadAll({.defaultSettings = true});
        // FIXME: Refresh the settings dialog from the variables once it exists.
        saved = ReportSettingsSave(SaveSettings());
    }
    if (saved) Inform("Reset all default program settings successfully!");
}

void BackupShortcutsAction() {
    std::string path =
        FileDialog(kNoOwner, true, "VYR Zevarev - Backup Shortcuts & Icons", kBackupFilter, kItemsBackupName);
    // Cancelling the file dialog or declining to replace an existing file ends the action before
    // anything is written.
    if (path.empty() || !MayReplace(path)) return;
    bool done = false;
    {
        WaitCursor wait;
        done = ReportItemsBackup(BackupItems(path));
    }
    if (done) Inform("Backup Shortcuts & Icons Successfully!");
}

void RestoreShortcutsAction() {
    std::string path =
        FileDialog(kNoOwner, false, "VYR Zevarev - Restore Shortcuts & Icons", kBackupFilter, kItemsBackupName);
    if (path.empty()) return;
    bool done = false;
    {
        WaitCursor wait;
        done = ReportItemsRestore(RestoreItems(path));
        // The reload runs only after a successful restore, and it asks for the icons to be checked
        // again.
        if (done) ReloadAll({.recheckIcons = true});
    }
    if (done) Inform("Restore Shortcuts & Icons Successfully!");
}

void ResetShortcuts() {
    if (!Confirm("WARNING: This procedure will reset all default shortcuts and icons to their default values but all "
                 "currently used program settings will be maintained intact. "
                 "It is recommended to backup all shortcuts and icons (Settings --> General tab --> Backup section) "
                 "before proceeding.\r\n\r\nProceed anyway with resetting all default shortcuts and icons?",
                 platform::kMbDefButton2))
        return;
    bool saved = false;
    {
        WaitCursor wait;
        // The current settings are saved before the reload so they survive it, but their outcome
        // only shows a message; only the items save decides the success box, and cached pictures
        // are deleted before the default items are loaded.
        ReportSettingsSave(SaveSettings());
        DeleteCachedPictures();
        ReloadAll({.defaultItems = true});
        saved = ReportItemsSave(SaveItems());
    }
    if (saved) Inform("Reset all default shortcuts & icons successfully!");
}

}  // namespace vyr
