#include "store/item_file.h"

#include <string>

#include "base/globals.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/files.h"
#include "store/item_records.h"

namespace vyr {

namespace {

// True when the file is a complete item file and now in the arrays.
bool LoadItemFile(const std::string& path) {
    auto bytes = ReadFileOfSize(path, kItemRecordsSize);
    return bytes && LoadItemRecords(*bytes);
}

}  // namespace

bool LoadItems() {
    if (LoadItemFile(MenuFile)) return true;
    if (!LoadItemFile(MenuFileBak)) return false;
    // What a save cut short leaves behind: the copy is whole, the item file is not.
    platform::CopyFileTo(MenuFileBak, MenuFile, false);
    return true;
}

StoreResult SaveItems() {
    std::string bytes;
    AppendItemRecords(bytes);
    return WriteThroughCopy(MenuFile, MenuFileBak, bytes);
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
