// The input end-to-end test's helper: "settings POSITION AUTOHIDE" writes a settings file with the
// minimised ring's place and auto-hide; "kind SLOT" and "title SLOT" print the kind and the title
// the item file stores for a slot.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/reload.h"
#include "base/globals.h"
#include "startup/startup.h"
#include "store/item_file.h"
#include "store/item_store.h"
#include "store/settings_file.h"

int main(int argc, char** argv) {
    using namespace vyr;
    if (argc != 3 && argc != 4) return std::puts("usage: input_store settings POSITION AUTOHIDE | kind SLOT | title SLOT"), 2;
    SetUpFolders();
    DimensionItemStore();
    InitData({.firstTime = true});
    if (std::strcmp(argv[1], "settings") == 0 && argc == 4) {
        MinimizedPosition = static_cast<std::uint8_t>(std::atoi(argv[2]));
        AutoHide = std::atoi(argv[3]) != 0;
        StartedPage = -1;  // the tour would stand over the ring in the screenshots
        if (!SaveSettings()) return std::puts("FAIL: cannot write the settings file"), 1;
        return std::puts("ok"), 0;
    }
    const bool kind = std::strcmp(argv[1], "kind") == 0;
    if (kind || std::strcmp(argv[1], "title") == 0) {
        int slot = std::atoi(argv[2]);
        if (!LoadItems() || !IsValidItem(slot)) return std::puts("FAIL: no item file"), 1;
        if (kind)
            std::printf("%d\n", static_cast<int>(Items[slot].Kind));
        else
            std::printf("%s\n", Items[slot].Title.Get().c_str());
        return 0;
    }
    return 2;
}
