// The backup file of shortcuts and icons: the item file's records followed by the picture files
// the items name, so that a backup carries the user's pictures with it.
#pragma once
#include <string>

namespace vyr {

// Writes a backup to `path`; false after "Backup all shortcuts & icons failed! ".
bool BackupItems(const std::string& path);
// Reads a backup back into the arrays, the item file and the icon cache folder. The whole
// backup is read and checked first: a missing or damaged one changes nothing. Pictures are
// written only into the icon cache folder; one whose path lies elsewhere gets a new name there.
// False after "Restore all shortcuts & icons failed! ".
bool RestoreItems(const std::string& path);

}  // namespace vyr
