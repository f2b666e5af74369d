// Writes the item file of the ring's end-to-end test: every ring slot and the centre show a
// picture of one solid colour of their own, which a screenshot can tell apart. Each further group
// of four arguments, SLOT FILE RUNSTYLE ARGUMENTS, makes that slot open FILE with those arguments
// and that run style.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/graphics.h"
#include "app/reload.h"
#include "startup/startup.h"
#include "base/globals.h"
#include "store/item_file.h"
#include "store/settings_file.h"
#include "store/item_store.h"

namespace {

// The same colours as ring_test.sh expects: red 40 + 5 i, green 250 - 6 i, blue 7 i.
std::uint32_t SlotColour(int slot) {
    return 0xFF000000u | std::uint32_t(40 + slot * 5) << 16 | std::uint32_t(250 - slot * 6) << 8 | std::uint32_t(slot * 7);
}
constexpr std::uint32_t kCentreColour = 0xFF0000FFu;

bool SolidPicture(const std::string& path, int side, std::uint32_t argb) {
    platform::Image image = platform::CreateBitmapFromPixels(side, side, std::vector<std::uint32_t>(side * side, argb));
    return image && platform::SavePngFile(*image, path) == platform::kStatusOk;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vyr;
    if ((argc - 1) % 4 != 0) return std::puts("usage: ring_store [SLOT FILE RUNSTYLE ARGUMENTS]..."), 2;
    SetUpFolders();
    DimensionItemStore();
    InitData({.firstTime = true});
    // Outside the icon cache folder, which a first start empties of pictures.
    std::string folder = DataPath + "ring-fixture\\";
    platform::MakeFolder(folder);
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        std::string path = folder + "slot" + std::to_string(slot) + ".png";
        if (!SolidPicture(path, 48, SlotColour(slot))) return std::puts("FAIL: cannot write a picture"), 1;
        Items[slot].Kind = kKindShortcut;
        Items[slot].IconFile.Set(path);
        Items[slot].ImageIndex = slot;
        Items[slot].Title.Set("Slot " + std::to_string(slot));
    }
    for (int arg = 1; arg + 3 < argc; arg += 4) {
        int slot = std::atoi(argv[arg]);
        if (slot < 1 || slot > kLastSlot) return std::puts("FAIL: no such slot"), 2;
        Items[slot].Link.Set(argv[arg + 1]);
        Items[slot].Target.Set(argv[arg + 1]);
        Items[slot].RunStyle = std::atoi(argv[arg + 2]);
        Items[slot].Arguments.Set(argv[arg + 3]);
    }
    std::string centre = folder + "centre.png";
    if (!SolidPicture(centre, 128, kCentreColour)) return std::puts("FAIL: cannot write the centre picture"), 1;
    Items[kCentreItem].Kind = kKindCentre;
    Items[kCentreItem].IconFile.Set(centre);
    Items[kCentreItem].Title.Set("Owner");
    if (!SaveItems()) return std::puts("FAIL: cannot write the item file"), 1;
    // The first-run tour would stand over the ring's centre in the screenshots.
    StartedPage = -1;
    if (!SaveSettings()) return std::puts("FAIL: cannot write the settings file"), 1;
    std::puts("ok");
    return 0;
}
