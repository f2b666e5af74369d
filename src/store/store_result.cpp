/*
 * Runs WriteThroughCopy's four steps in order: remove the old copy, write the copy, remove the
 * file, copy over. It returns the first step that fails, or an empty result when all four succeed.
 */
#include "store/store_result.h"

#include "base/paths.h"
#include "platform/files.h"

namespace vyr {

StoreResult WriteThroughCopy(const std::string& file, const std::string& copy, std::string_view bytes) {
    if (PathIsPresent(copy) && !platform::RemoveFile(copy)) return {StoreStep::kRemoveCopy};
    if (!platform::WriteWholeFile(copy, bytes)) return {StoreStep::kWriteCopy};
    if (PathIsPresent(file) && !platform::RemoveFile(file)) return {StoreStep::kRemoveFile};
    if (!platform::CopyFileTo(copy, file, false)) return {StoreStep::kCopyToFile};
    return {};
}

}  // namespace vyr
