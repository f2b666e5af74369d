// Writes the item and settings files of the start-up timing: "full" fills all 36 slots and gives
// the All Programs group 500 members, each with a picture file of its own; "empty" keeps the
// first-start items. Both turn the first-run tour off so that nothing but the ring shows.
// Usage: start_store full|empty PICTURE-FOLDER (a folder of PNG files such as SysIcons\).
#include <cstdio>
#include <cstring>
#include <string>

#include "app/reload.h"
#include "base/globals.h"
#include "platform/files.h"
#include "startup/startup.h"
#include "store/item_file.h"
#include "store/item_store.h"
#include "store/settings_file.h"

namespace {

constexpr int kMembers = 500;
const char* const kPictures[] = {"Application", "Folder", "File", "Group", "Internet", "MusicFolder", "Printer"};

// A copy under a name of its own, so that no picture is decoded once for several items.
bool OwnPicture(const std::string& pictures, const std::string& folder, int item, std::string& path) {
    path = folder + "item" + std::to_string(item) + ".png";
    return platform::CopyFileTo(pictures + "\\" + kPictures[item % 7] + ".png", path, false);
}

bool FillStore(const std::string& pictures) {
    using namespace vyr;
    std::string folder = DataPath + "start-fixture\\";
    platform::MakeFolder(folder);
    std::string path;
    for (int slot = kAllProgramsSlot; slot <= kLastSlot; ++slot) {
        if (!OwnPicture(pictures, folder, slot, path)) return false;
        Items[slot].Kind = slot == kAllProgramsSlot ? kKindAllPrograms : kKindShortcut;
        Items[slot].IconFile.Set(path);
        Items[slot].ImageIndex = slot;
        Items[slot].Title.Set("Slot " + std::to_string(slot));
    }
    for (int item = kFirstPoolItem; item < kFirstPoolItem + kMembers; ++item) {
        if (!OwnPicture(pictures, folder, item, path)) return false;
        Items[item].Kind = kKindGroupMember;
        Items[item].IconFile.Set(path);
        Items[item].ImageIndex = item;
        Items[item].Title.Set("Member " + std::to_string(item));
        if (!AppendMember(kAllProgramsSlot, item)) return false;
    }
    IconQuantity = 36;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    bool full = argc == 3 && std::strcmp(argv[1], "full") == 0;
    if (argc != 3 || (!full && std::strcmp(argv[1], "empty") != 0))
        return std::puts("usage: start_store full|empty PICTURE-FOLDER"), 2;
    using namespace vyr;
    SetUpFolders();
    DimensionItemStore();
    InitData({.firstTime = true});
    if (full && !FillStore(argv[2])) return std::puts("FAIL: cannot fill the store"), 1;
    if (!SaveItems()) return std::puts("FAIL: cannot write the item file"), 1;
    StartedPage = -1;
    if (!SaveSettings()) return std::puts("FAIL: cannot write the settings file"), 1;
    std::puts("ok");
    return 0;
}
