// Feeds the restore of a shortcuts backup edited backups through the simulated file system.
// After every input: a refused backup leaves the store and every file as they were; a restored
// one gives a store of sound shape, writes nothing but plain pictures directly in the icon cache
// folder besides the item files, and touches no file elsewhere.
#include <set>
#include <string>

#include "fuzz_store.h"
#include "platform/sim/sim.h"
#include "store/item_backup.h"
#include "store/item_file.h"
#include "store/item_records.h"
#include "base/text.h"

namespace {

const std::string kBackup = "C:\\Backups\\rings.vbk";
const std::string kUserPicture = "C:\\Pictures\\mine.png";
std::string baseline;  // a backup of a store with pictures in the cache, outside it and built in

void FillStore() {
    using namespace vyr;
    const std::pair<int, std::string> pictures[] = {{5, "0.png"}, {129, "1.png"}, {1024, "2.png"}};
    for (const auto& [item, name] : pictures) {
        Items[item].Kind = item == 5 ? kKindGroup : kKindGroupMember;
        Items[item].ImageIndex = item;
        Items[item].IconFile.Set(IconCachePath + name);
        sim::WriteFile(IconCachePath + name, "picture " + name);
        if (item != 5) AppendMember(5, item);
    }
    Items[129].CustomIcon.Set(kUserPicture);
    sim::WriteFile(kUserPicture, "the user's own picture");
    Items[130].Kind = kKindGroupMember;
    Items[130].IconFile.Set(SysIconPath + "Problem.png");
    AppendMember(5, 130);
}

bool PlainCachedPicture(const std::string& path) {
    using namespace vyr;
    if (!StartsWithNoCase(path, IconCachePath)) return false;
    std::string name = path.substr(IconCachePath.size());
    return EndsWithNoCase(name, ".png") && name.find_first_of("\\/:") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::FreshMachine();
    sim::MakeFolders("C:\\Backups");
    FillStore();
    fuzz::Require(vyr::BackupItems(kBackup).ok());
    baseline = *sim::ReadFile(kBackup);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vyr;
    fuzz::Input in(data, size);
    const std::uint8_t mode = in.Byte();
    std::string file = fuzz::InputFile(mode, in, baseline);
    sim::WriteFile(kBackup, file);

    const std::vector<ItemData> itemsBefore = Items;
    const std::vector<GroupList> listsBefore = GroupLists;
    const auto dataBefore = fuzz::FilesUnder(DataPath);
    const std::string userPicture = *sim::ReadFile(kUserPicture);
    const auto everyPathBefore = sim::ListTree("C:\\");
    const bool restored = RestoreItems(kBackup).ok();
    fuzz::Require(sim::ReadFile(kUserPicture) == userPicture);
    if (!restored) {
        fuzz::Require(Items == itemsBefore && fuzz::SameLists(GroupLists, listsBefore));
        fuzz::Require(fuzz::FilesUnder(DataPath) == dataBefore);
        return 0;
    }
    fuzz::RequireStoreShape();
    std::set<std::string> before;
    for (const std::string& path : everyPathBefore) before.insert(LowerAscii(path));
    for (const std::string& path : sim::ListTree("C:\\")) {
        if (before.count(LowerAscii(path))) continue;
        fuzz::Require(PlainCachedPicture(path) || LowerAscii(path) == LowerAscii(MenuFile) ||
                      LowerAscii(path) == LowerAscii(MenuFileBak));
    }
    return 0;
}
