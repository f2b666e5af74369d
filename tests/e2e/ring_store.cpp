// Writes the item file of the ring's end-to-end tests: every ring slot but the recycle bin's, and the
// centre, show a picture of one solid colour of their own, which a screenshot can tell apart.
// "groups PROGRAM" also turns slot 24 into a group of 5 members and slot 13 into one of 30; member
// p of slot s starts PROGRAM with the arguments "slot s member p" and shows a colour of its own.
// Each further group of four arguments, SLOT FILE RUNSTYLE ARGUMENTS, makes that slot open FILE
// with those arguments and that run style.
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
// The same colours as group_menu_test.sh expects: red 250 - 7 p, green 30 + 5 p, blue 100 + 3 s.
std::uint32_t MemberColour(int slot, int position) {
    return 0xFF000000u | std::uint32_t(250 - position * 7) << 16 | std::uint32_t(30 + position * 5) << 8 |
           std::uint32_t(100 + slot * 3);
}

bool SolidPicture(const std::string& path, int side, std::uint32_t argb) {
    platform::Image image = platform::CreateBitmapFromPixels(side, side, std::vector<std::uint32_t>(side * side, argb));
    return image && platform::SavePngFile(*image, path) == platform::kStatusOk;
}

bool MakeGroup(const std::string& folder, int slot, int count, const std::string& program) {
    using namespace vyr;
    Items[slot].Kind = kKindGroup;
    Items[slot].BuiltIn = false;
    Items[slot].Link.Set("");
    Items[slot].Title.Set("Group " + std::to_string(slot));
    GroupLists[slot].Count = 0;
    for (int p = 1; p <= count; ++p) {
        int item = FindFreeItem(false);
        std::string picture = folder + "slot" + std::to_string(slot) + "-member" + std::to_string(p) + ".png";
        if (item == 0 || !SolidPicture(picture, 32, MemberColour(slot, p)) || !AppendMember(slot, item)) return false;
        ItemData& member = Items[item];
        member = {};
        member.Kind = kKindGroupMember;
        member.IconFile.Set(picture);
        member.ImageIndex = item;
        member.Title.Set("Member " + std::to_string(p));
        member.Target.Set(program);
        member.Link.Set(program);
        member.Arguments.Set("slot " + std::to_string(slot) + " member " + std::to_string(p));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vyr;
    const bool groups = argc >= 3 && std::string(argv[1]) == "groups";
    const int first = groups ? 3 : 1;
    if ((argc - first) % 4 != 0)
        return std::puts("usage: ring_store [groups PROGRAM] [SLOT FILE RUNSTYLE ARGUMENTS]..."), 2;
    SetUpFolders();
    DimensionItemStore();
    InitData({.firstTime = true});
    // Outside the icon cache folder, which a first start empties of pictures.
    std::string folder = DataPath + "ring-fixture\\";
    platform::MakeFolder(folder);
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        // The recycle bin keeps its slot: the ring gives it the bin's picture once a second.
        if (slot == kRecycleBinItem) continue;
        std::string path = folder + "slot" + std::to_string(slot) + ".png";
        if (!SolidPicture(path, 48, SlotColour(slot))) return std::puts("FAIL: cannot write a picture"), 1;
        Items[slot].Kind = kKindShortcut;
        Items[slot].IconFile.Set(path);
        Items[slot].ImageIndex = slot;
        Items[slot].Title.Set("Slot " + std::to_string(slot));
    }
    for (int arg = first; arg + 3 < argc; arg += 4) {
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
    if (groups && !(MakeGroup(folder, 24, 5, argv[2]) && MakeGroup(folder, 13, 30, argv[2])))
        return std::puts("FAIL: cannot make the groups"), 1;
    if (!SaveItems()) return std::puts("FAIL: cannot write the item file"), 1;
    // The first-run tour would stand over the ring's centre in the screenshots.
    StartedPage = -1;
    if (!SaveSettings()) return std::puts("FAIL: cannot write the settings file"), 1;
    std::puts("ok");
    return 0;
}
