#include "store/item_store.h"

#include <algorithm>

#include "base/globals.h"
#include "base/text.h"
#include "platform/files.h"

namespace vyr {

template <std::size_t N>
void FixedText<N>::Set(std::string_view utf8) {
    std::u16string chars = Utf16(utf8);
    if (chars.size() > N) {
        chars.resize(N);
        // Never keep half of a surrogate pair.
        if (chars.back() >= 0xD800 && chars.back() <= 0xDBFF) chars.back() = u' ';
    }
    chars.resize(N, u' ');
    chars_ = std::move(chars);
}

template <std::size_t N>
std::string FixedText<N>::Get() const {
    return TrimNull(Utf8(chars_));
}

template <std::size_t N>
void FixedText<N>::SetRaw(std::u16string_view chars) {
    chars = chars.substr(0, N);
    if (chars.find_first_not_of(u'\0') == std::u16string_view::npos) {
        chars_.clear();
        return;
    }
    chars_.assign(chars);
    chars_.resize(N, u'\0');
}

template class FixedText<128>;
template class FixedText<255>;

void DimensionItemStore() {
    Items.assign(kLastItem + 1, ItemData());
    GroupLists.assign(kLastSlot + 1, GroupList());
    // Members(0) names the slot that owns the list, also before any item file was read.
    for (int slot = 0; slot <= kLastSlot; ++slot) {
        GroupLists[slot].Members.assign((slot == kAllProgramsSlot ? kAllProgramsCapacity : kGroupCapacity) + 1, 0);
        GroupLists[slot].Members[0] = slot;
    }
}

bool IsValidItem(int item) { return item >= 0 && item < static_cast<int>(Items.size()); }
bool IsSlot(int item) { return item >= 0 && item <= kLastSlot && item < static_cast<int>(GroupLists.size()); }

int HeldMembers(const GroupList& list) {
    const int held = list.Members.empty() ? 0 : static_cast<int>(list.Members.size()) - 1;
    return std::max(0, std::min(list.Count, held));
}

int FindFreeItem(bool forSlot) {
    if (forSlot) {
        for (int slot = kFirstMovableSlot; slot <= IconQuantity && slot <= kLastSlot && IsValidItem(slot); ++slot)
            if (Items[slot].Kind == kKindEmpty || Items[slot].Kind == kKindBlankSlot) return slot;
        if (IsSlot(kAllProgramsSlot) && GroupLists[kAllProgramsSlot].Count <= kAllProgramsCapacity - 1)
            return kAllProgramsSlot;
        return 0;
    }
    // Items beyond 1024 would never be saved, so a full pool has no room rather than growing.
    for (int item = kFirstPoolItem; IsValidItem(item); ++item)
        if (Items[item].Kind == kKindEmpty) return item;
    return 0;
}

namespace {

// Only pictures the program made for an item are removed: an item file names these paths, and
// it must never make the program delete a file of its own choosing.
void DeleteCachedPicture(const std::string& path) {
    if (IsOwnCachePicture(path)) platform::RemoveFile(path);
}

// The system opens a device for these names, whatever extension follows; it also reserves the
// superscript digits one to three after COM and LPT.
bool IsDeviceName(const std::string& name) {
    std::string stem = LowerAscii(name.substr(0, name.find('.')));
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    for (const char* device : {"con", "prn", "aux", "nul", "clock$"})
        if (stem == device) return true;
    if (!stem.starts_with("com") && !stem.starts_with("lpt")) return false;
    const std::string number = stem.substr(3);
    if (number.size() == 1 && number[0] >= '1' && number[0] <= '9') return true;
    return number == "\xC2\xB9" || number == "\xC2\xB2" || number == "\xC2\xB3";  // ¹ ² ³ in UTF-8
}

void ReleaseImages(int item) {
    if (ReleaseItemImages) ReleaseItemImages(item);
}

}  // namespace

bool IsOwnCachePicture(const std::string& path) {
    if (IconCachePath.empty() || !StartsWithNoCase(path, IconCachePath)) return false;
    const std::string name = path.substr(IconCachePath.size());
    for (unsigned char c : name)
        if (c < 0x20 || std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    return EndsWithNoCase(name, ".png") && name.find("..") == std::string::npos && !IsDeviceName(name);
}

void DeleteItem(int item) {
    if (!IsValidItem(item)) return;
    ReleaseImages(item);
    ItemData& data = Items[item];
    DeleteCachedPicture(data.IconFile.Get());
    DeleteCachedPicture(data.CustomIcon.Get());
    data = ItemData();
}

void ResetCustomIcon(int item) {
    if (!IsValidItem(item)) return;
    ReleaseImages(item);
    DeleteCachedPicture(Items[item].CustomIcon.Get());
    Items[item].CustomIcon.Set("");
}

bool AppendMember(int slot, int item) {
    if (!IsSlot(slot)) return false;
    GroupList& list = GroupLists[slot];
    if (list.Count < 0 || list.Count + 1 >= static_cast<int>(list.Members.size())) return false;
    list.Members[++list.Count] = item;
    return true;
}

bool IsFull(int slot) {
    if (!IsSlot(slot) || !IsValidItem(slot)) return false;
    switch (Items[slot].Kind) {
        case kKindGroup: return GroupLists[slot].Count >= kGroupCapacity;
        case kKindAllPrograms: return GroupLists[slot].Count >= kAllProgramsCapacity;
        default: return false;
    }
}

}  // namespace vyr
