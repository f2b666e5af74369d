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

// Told once, at the save that kept the copy: the user learns why the arrangement is gone and
// where it still is.
void TellKeptCopy(const StoreResult& result, const std::string& what) {
    if (result.keptDamagedCopy.empty()) return;
    platform::ShowMessageBox(what + " The damaged file was kept as " + result.keptDamagedCopy + ".", ProgramTitle,
                             platform::kMbIconExclamation);
}

}  // namespace

bool ReportSettingsSave(const StoreResult& result) {
    TellKeptCopy(result, "The configuration file could not be read, so VYR Zevarev started with its default settings.");
    return result.ok() || Failed("Writing configuration file failed! ");
}

bool ReportItemsSave(const StoreResult& result) {
    TellKeptCopy(result, "The icon file could not be read, so VYR Zevarev started without your shortcuts and icons.");
    return result.ok() || Failed("Writing icon file failed! ");
}

bool ReportItemsBackup(const StoreResult& result) {
    return result.ok() || Failed("Backup all shortcuts & icons failed! ");
}

bool ReportItemsRestore(const StoreResult& result) {
    if (result.ok()) return true;
    if (IsWriteThroughStep(result.failedStep)) ReportItemsSave(result);
    return Failed("Restore all shortcuts & icons failed! ");
}

}  // namespace vyr
