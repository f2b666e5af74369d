// The backup file of shortcuts and icons: the item file's records followed by the picture files
// the items name, so that a backup carries the user's pictures with it.
#pragma once
#include <string>

#include "store/store_result.h"

namespace vyr {

// Writes a backup to `path`.
StoreResult BackupItems(const std::string& path);
// Reads a backup back into the arrays, the item file and the icon cache folder. The whole
// backup is read and checked first: a missing or damaged one changes nothing. Pictures are
// written only into the icon cache folder; one whose path lies elsewhere gets a new name there.
// A failure to write the item file is one of the write-through steps.
StoreResult RestoreItems(const std::string& path);

}  // namespace vyr
