// The messages that tell the user a save, backup or restore of the program's files failed. Each
// passes the outcome on as true (success) or false (after its message).
#pragma once
#include "store/store_result.h"

namespace vyr {

bool ReportSettingsSave(const StoreResult& result);
bool ReportItemsSave(const StoreResult& result);
bool ReportItemsBackup(const StoreResult& result);
// A restore that got as far as writing the item file names that failure first.
bool ReportItemsRestore(const StoreResult& result);

}  // namespace vyr
