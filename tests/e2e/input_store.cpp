// The end-to-end tests' helper, built on the program's own store code:
//   settings POSITION AUTOHIDE  writes a settings file with the minimised ring's place and auto-hide
//   kind SLOT, title SLOT       print the kind or the title the item file stores for a slot
//   members SLOT                prints the titles of the slot's group members, one per line
//   items                       prints each ring slot of the item file and the members of its list,
//                               one per line: "slot|member <TAB> slot <TAB> kind <TAB> title <TAB> link"
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/reload.h"
#include "base/globals.h"
#include "base/paths.h"
#include "base/text.h"
#include "startup/startup.h"
#include "store/item_file.h"
#include "store/item_store.h"
#include "store/settings_file.h"

namespace {

using namespace vyr;

void PrintItem(const char* what, int slot, int item) {
    const ItemData& data = Items[item];
    std::printf("%s\t%d\t%d\t%s\t%s\n", what, slot, static_cast<int>(data.Kind), TrimNull(data.Title.Get()).c_str(),
                TrimNull(data.Link.Get()).c_str());
}

int PrintItems() {
    if (!LoadItems()) return std::puts("FAIL: no item file"), 1;
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        PrintItem("slot", slot, slot);
        const GroupList& list = GroupLists[slot];
        for (int position = 1; position <= HeldMembers(list); ++position)
            if (IsValidItem(list.Members[position])) PrintItem("member", slot, list.Members[position]);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return std::puts("usage: input_store settings POSITION AUTOHIDE | kind SLOT | title SLOT | members SLOT | items"), 2;
    const std::string mode = argv[1];
    SetUpFolders();
    DimensionItemStore();
    // The readers load the item file at once: building the default groups would write pictures
    // into the program's icon cache while it runs.
    InitData({.firstTime = true, .loadItems = mode != "settings"});
    if (mode == "settings" && argc == 4) {
        MinimizedPosition = static_cast<std::uint8_t>(std::atoi(argv[2]));
        AutoHide = std::atoi(argv[3]) != 0;
        StartedPage = -1;  // the tour would stand over the ring in the screenshots
        if (!SaveSettings()) return std::puts("FAIL: cannot write the settings file"), 1;
        return std::puts("ok"), 0;
    }
    if ((mode == "kind" || mode == "title" || mode == "members") && argc == 3) {
        int slot = std::atoi(argv[2]);
        if (!LoadItems() || !IsSlot(slot)) return std::puts("FAIL: no item file"), 1;
        if (mode == "kind") {
            std::printf("%d\n", static_cast<int>(Items[slot].Kind));
            return 0;
        }
        if (mode == "title") {
            std::printf("%s\n", TrimNull(Items[slot].Title.Get()).c_str());
            return 0;
        }
        const GroupList& group = GroupLists[slot];
        for (int p = 1; p <= HeldMembers(group); ++p)
            if (IsValidItem(group.Members[p])) std::printf("%s\n", TrimNull(Items[group.Members[p]].Title.Get()).c_str());
        return 0;
    }
    if (mode == "items" && argc == 2) return PrintItems();
    return 2;
}
