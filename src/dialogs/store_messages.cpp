/*
 * Turns store outcomes into true or false for the caller, showing an exclamation box with the
 * failure's text when an outcome is not ok.
 */
#include "dialogs/store_messages.h"

#include <string>

#include "base/globals.h"
#include "platform/ui.h"

namespace vyr {

namespace {

bool Failed(const std::string& text) {
    platform::ShowMessageBox(text, ProgramTitle, platform::kMbIconExclamation);
    return false;
}

}  // namespace

bool ReportSettingsSave(const StoreResult& result) {
    // Failed always returns false, so the expression yields exactly result.ok().
    return result.ok() || Failed("Writing configuration file failed! ");
}

bool ReportItemsSave(const StoreResult& result) { return result.ok() || Failed("Writing icon file failed! "); }

bool ReportItemsBackup(const StoreResult& result) {
    return result.ok() || Failed("Backup all shortcuts & icons failed! ");
}

bool ReportItemsRestore(const StoreResult& result) {
    if (result.ok()) return true;
    // The result is not ok here, so ReportItemsSave shows the item file's write failure.
    if (IsWriteThroughStep(result.failedStep)) ReportItemsSave(result);
    return Failed("Restore all shortcuts & icons failed! ");
}

}  // namespace vyr
