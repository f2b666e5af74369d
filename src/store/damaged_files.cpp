/*
 * Copies files the program refused to read to a free ".damaged" name beside them before a save
 * replaces them. KeepRefusedFiles runs each one through KeepDamagedCopy and stops at the first
 * copy that fails.
 */
#include "store/damaged_files.h"

#include "base/paths.h"
#include "platform/files.h"

namespace vyr {

std::string KeepDamagedCopy(const std::string& file) {
    for (int n = 1; n < 1000; ++n) {
        std::string kept = file;
        kept.append(".damaged");
        // Here n = 1 gives "x.damaged" and n = 3 gives "x.damaged 3"; once 999 such names are
        // taken, the result is empty.
        if (n > 1) kept.append(" ").append(std::to_string(n));
        if (PathIsPresent(kept)) continue;
        return platform::CopyFileTo(file, kept, true) ? kept : std::string();
    }
    return {};
}

StoreResult KeepRefusedFiles(std::vector<std::string>& refused) {
    StoreResult result;
    for (const std::string& file : refused) {
        if (!PathIsPresent(file)) continue;
        std::string copy = KeepDamagedCopy(file);
        if (copy.empty()) return {StoreStep::kKeepDamaged};
        result.keptDamagedCopy += (result.keptDamagedCopy.empty() ? "" : ", ") + copy;
    }
    refused.clear();
    return result;
}

}  // namespace vyr
