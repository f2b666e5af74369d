// The one in-memory model of everything the ring shows: items, the member lists of the slots,
// and the operations that keep them consistent. Every window reads and writes these directly.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vyr {

// A text field of exactly N characters: written left-aligned, cut at N and padded with spaces;
// never written, it holds NUL characters. Read through TrimNull.
template <std::size_t N>
class FixedText {
public:
    static constexpr std::size_t kWidth = N;

    void Set(std::string_view utf8);
    std::string Get() const;
    bool Empty() const { return Get().empty(); }
    // The N characters as stored; empty while never written (all NUL).
    const std::u16string& Raw() const { return chars_; }
    // Takes N characters as read from a file; shorter input is NUL-filled. Reuses the field's
    // storage, so reading a whole file again allocates nothing.
    void SetRaw(std::u16string_view chars);
    // Lets a reader write the N characters straight into the field's own storage: `fill` gets
    // room for N characters and returns false when it found a field never written (all NUL).
    template <class Fill>
    void FillRaw(Fill&& fill) {
        chars_.resize(N);
        if (!fill(chars_.data())) chars_.clear();
    }

    bool operator==(const FixedText&) const = default;

private:
    std::u16string chars_;
};

enum ItemKind : std::int32_t {
    kKindEmpty = 0,
    kKindShortcut = 1,
    kKindBlankSlot = 2,
    kKindGroup = 4,
    kKindGroupMember = 5,
    kKindAllPrograms = 6,
    kKindRecycleBin = 9,
    kKindSystemFolder = 10,
    kKindCommand = 11,
    kKindCentre = 12,
};

// Item numbers and their meaning.
constexpr int kCentreItem = 0;
constexpr int kMyComputerItem = 1;
constexpr int kRecycleBinItem = 2;
constexpr int kAllProgramsSlot = 3;
constexpr int kFirstMovableSlot = 4;
constexpr int kLastSlot = 36;
constexpr int kFirstImageItem = 37;
constexpr int kLastImageItem = 64;
constexpr int kFirstCommandItem = 65;
constexpr int kLastCommandItem = 128;
constexpr int kFirstPoolItem = 129;
constexpr int kLastItem = 1024;

constexpr int kGroupCapacity = 36;
constexpr int kAllProgramsCapacity = 1024;

// Stand-by picture classes of FallbackImage.
constexpr std::uint8_t kFallbackShortcut = 0;
constexpr std::uint8_t kFallbackProgram = 1;
constexpr std::uint8_t kFallbackFile = 2;

constexpr int kRunNormal = 0;
constexpr int kRunMinimized = 1;
constexpr int kRunMaximized = 2;

struct ItemData {
    std::int32_t Kind = kKindEmpty;
    std::uint8_t FallbackImage = 0;
    bool BuiltIn = false;
    std::int32_t CommandId = 0;
    std::int16_t Reserved12 = 0;
    std::int32_t ImageIndex = 0;
    FixedText<255> Link;
    FixedText<128> Title;
    FixedText<255> CustomIcon;
    FixedText<255> IconFile;
    FixedText<255> Target;
    FixedText<128> Arguments;
    std::int32_t RunStyle = kRunNormal;

    bool operator==(const ItemData&) const = default;
};

struct GroupList {
    // Members[0] is the owning slot; Members[1..Count] the member items in display order.
    std::vector<std::int32_t> Members;
    std::int32_t Count = 0;
};

inline std::vector<ItemData> Items;        // 0..1024
inline std::vector<GroupList> GroupLists;  // 0..36

// Called by DeleteItem and ResetCustomIcon to release an item's cached pictures; the image cache
// installs it.
inline std::function<void(int item)> ReleaseItemImages;

// Creates Items(0..1024) and GroupLists(0..36), all blank; Members(0..36), for slot 3 (0..1024).
void DimensionItemStore();

bool IsValidItem(int item);
bool IsSlot(int item);
// The members a list really holds: its Count, bounded by its array, which a damaged file may
// leave shorter than the Count claims.
int HeldMembers(const GroupList& list);

// forSlot false: the first pool item from 129 with Kind 0, or 0 when the pool is full.
// forSlot true: the first slot 4..IconQuantity with Kind 0 or 2; else 3 while the All Programs
// group has room; else 0.
int FindFreeItem(bool forSlot);
void DeleteItem(int item);
void ResetCustomIcon(int item);
// A picture the program made for an item: a plain ".png" file directly in the icon cache folder,
// with no stream, no subfolder and no reserved device name. Only such paths are ever written or
// deleted because an item or a backup names them; the user's picture is never one.
bool IsOwnCachePicture(const std::string& path);
// Appends an item to a slot's list; false (nothing changed) when the list has no room left.
bool AppendMember(int slot, int item);
bool IsFull(int slot);

}  // namespace vyr
