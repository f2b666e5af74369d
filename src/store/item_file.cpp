#include "store/item_file.h"

#include <string>
#include <vector>

#include "base/globals.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/files.h"
#include "store/damaged_files.h"
#include "store/item_records.h"

namespace vyr {

namespace {

// The item files present at a refused load, kept before the next save overwrites them.
std::vector<std::string> refusedFiles;

// True when the file is a complete item file and now in the arrays.
bool LoadItemFile(const std::string& path) {
    auto bytes = ReadFileOfSize(path, kItemRecordsSize);
    return bytes && LoadItemRecords(*bytes);
}

}  // namespace

bool LoadItems() {
    refusedFiles.clear();
    if (LoadItemFile(MenuFile)) return true;
    if (!LoadItemFile(MenuFileBak)) {
        for (const std::string* file : {&MenuFile, &MenuFileBak})
            if (PathIsPresent(*file)) refusedFiles.push_back(*file);
        return false;
    }
    // What a save cut short leaves behind: the copy is whole, the item file is not.
    platform::CopyFileTo(MenuFileBak, MenuFile, false);
    return true;
}

StoreResult SaveItems() {
    StoreResult kept = KeepRefusedFiles(refusedFiles);
    if (!kept) return kept;
    std::string bytes;
    AppendItemRecords(bytes);
    StoreResult written = WriteThroughCopy(MenuFile, MenuFileBak, bytes);
    written.keptDamagedCopy = kept.keptDamagedCopy;
    return written;
}

void DeleteCachedPictures() {
    if (IconCachePath.empty()) return;
    for (const auto& entry : platform::ListFolder(IconCachePath + "*.png")) {
        // The system also matches short names, so "x.pngx" can answer "*.png".
        if ((entry.attributes & platform::kAttrDirectory) || !EndsWithNoCase(entry.name, ".png")) continue;
        platform::RemoveFile(IconCachePath + entry.name);
    }
}

}  // namespace vyr
