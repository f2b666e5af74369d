// The backup, restore and reset actions behind the settings dialog's buttons. Each asks what it
// needs, reports its outcome in a message box and reports success only when it succeeded.
#pragma once

namespace vyr {

void BackupConfiguration();
void RestoreConfiguration();
void ResetSettings();
void BackupShortcutsAction();
void RestoreShortcutsAction();
void ResetShortcuts();

}  // namespace vyr
