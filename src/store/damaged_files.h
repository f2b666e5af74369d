// Files the program could not read are kept before a save replaces them: one may hold the user's
// whole arrangement, and a later version or a person may still get it back.
#pragma once
#include <string>
#include <vector>

#include "store/store_result.h"

namespace vyr {

// Copies the file beside itself under a free name that says so ("VYRMenu.cfg.damaged", then
// "VYRMenu.cfg.damaged 2" ...). The kept path; empty when no copy could be made.
std::string KeepDamagedCopy(const std::string& file);
// Keeps each file of `refused` that is still there; the result names the kept copies, or fails
// with kKeepDamaged when a copy could not be made: the save that was to replace the file must
// not go on. Empties `refused` once every file is kept.
StoreResult KeepRefusedFiles(std::vector<std::string>& refused);

}  // namespace vyr
