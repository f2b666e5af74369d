// Feeds the item file loader edited item files through the simulated file system. After every
// input: a refused file leaves the store and both files as they were; a loaded one gives a store
// of sound shape, and saving it then loading it again gives the same store.
#include <string>

#include "fuzz_store.h"
#include "platform/sim/sim.h"
#include "store/item_file.h"
#include "store/item_records.h"

namespace {

std::string baseline;  // a valid item file with something in every kind of place

void FillStore() {
    using namespace vyr;
    Items[5].Kind = kKindGroup;
    Items[5].IconFile.Set("C:\\icons\\tools.png");
    for (int member : {129, 130, 1024}) {
        Items[member].Kind = kKindGroupMember;
        Items[member].ImageIndex = member;
        Items[member].Link.Set("C:\\Tools\\tool" + std::to_string(member) + ".exe");
        AppendMember(member == 1024 ? 3 : 5, member);
    }
    Items[70].CustomIcon.Set("C:\\mine.png");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::FreshMachine();
    FillStore();
    vyr::AppendItemRecords(baseline);
    sim::WriteFile(vyr::MenuFile, baseline);
    fuzz::Require(vyr::LoadItems());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vyr;
    fuzz::Input in(data, size);
    const std::uint8_t mode = in.Byte();
    std::string file = fuzz::InputFile(mode, in, baseline);
    sim::WriteFile(MenuFile, file);
    // The safety copy: absent, or the same edits' file (a save cut short leaves a copy beside it).
    if (mode & 2)
        sim::WriteFile(MenuFileBak, file);
    else if (sim::Exists(MenuFileBak))
        platform::RemoveFile(MenuFileBak);

    const std::vector<ItemData> itemsBefore = Items;
    const std::vector<GroupList> listsBefore = GroupLists;
    const auto filesBefore = fuzz::FilesUnder(DataPath);
    if (!LoadItems()) {
        fuzz::Require(Items == itemsBefore && fuzz::SameLists(GroupLists, listsBefore));
        fuzz::Require(fuzz::FilesUnder(DataPath) == filesBefore);
        return 0;
    }
    fuzz::RequireStoreShape();
    const std::vector<ItemData> loaded = Items;
    const std::vector<GroupList> loadedLists = GroupLists;
    fuzz::Require(SaveItems().ok());
    fuzz::Require(LoadItems());
    fuzz::Require(Items == loaded && fuzz::SameLists(GroupLists, loadedLists));
    return 0;
}
