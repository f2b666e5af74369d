// What a save, backup or restore of the program's files ends with: nothing, or the step that
// failed. The store never talks to the user; the layer that asked shows what went wrong.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vyr {

enum class StoreStep : std::uint8_t {
    kNone,
    // The write-through-copy scheme of the settings and item files.
    kRemoveCopy,
    kWriteCopy,
    kRemoveFile,
    kCopyToFile,
    // A backup of shortcuts and icons.
    kRemoveTarget,
    kReadPicture,
    kOutOfMemory,
    kWriteBackup,
    // A restore of one.
    kReadBackup,
    kDamagedBackup,
};

struct StoreResult {
    StoreStep failedStep = StoreStep::kNone;

    bool ok() const { return failedStep == StoreStep::kNone; }
    explicit operator bool() const { return ok(); }
};

// True for the steps of writing the settings or item file itself.
constexpr bool IsWriteThroughStep(StoreStep step) {
    return step == StoreStep::kRemoveCopy || step == StoreStep::kWriteCopy || step == StoreStep::kRemoveFile ||
           step == StoreStep::kCopyToFile;
}

// The write-then-copy scheme of the program's own files: the bytes go to `copy` first, then
// `copy` replaces `file`. Whenever this stops part-way, one of the two still holds a complete
// file (the old one or the new one).
StoreResult WriteThroughCopy(const std::string& file, const std::string& copy, std::string_view bytes);

}  // namespace vyr
