// The records of the item file, shared with the backup file: the member lists of slots 3..36
// and the items 0..1024, each record laid out once below for both reading and writing.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/item_store.h"
#include "store/record_codec.h"

namespace vyr {

constexpr int kFirstStoredList = kAllProgramsSlot;  // lists 0..2 come from the catalogue
constexpr int kStoredLists = kLastSlot - kFirstStoredList + 1;
constexpr int kStoredItems = kLastItem + 1;
// An item record: Kind, FallbackImage, BuiltIn, CommandId, Reserved12, ImageIndex, six texts, RunStyle.
constexpr std::size_t kItemNumbersSize = 4 + 1 + 2 + 4 + 2 + 4;
constexpr std::size_t kItemTextsAt = kItemNumbersSize;
constexpr std::size_t kItemTitleAt = kItemTextsAt + FixedText<255>::kWidth;
constexpr std::size_t kItemRunStyleAt = kItemTextsAt + 4 * FixedText<255>::kWidth + 2 * FixedText<128>::kWidth;
constexpr std::size_t kItemRecordSize = 1297;
static_assert(kItemTextsAt == 17 && kItemTitleAt == 272);
static_assert(kItemRunStyleAt + 4 == kItemRecordSize);
// A member list: dimensions (2), element count (4), lower bound (4), the elements, then Count.
constexpr std::size_t kListHeaderSize = 2 + 4 + 4;
constexpr std::size_t ListRecordSize(std::size_t elements) { return kListHeaderSize + 4 * elements + 4; }
// The elements of a slot's member array: 0..1024 for slot 3, 0..36 for the others.
constexpr std::size_t MemberElements(int slot) {
    return (slot == kAllProgramsSlot ? kAllProgramsCapacity : kGroupCapacity) + 1;
}
constexpr std::size_t kItemRecordsSize =
    ListRecordSize(MemberElements(kAllProgramsSlot)) + (kStoredLists - 1) * ListRecordSize(MemberElements(4)) +
    kStoredItems * kItemRecordSize;
constexpr std::size_t kFirstItemRecordAt =
    ListRecordSize(MemberElements(kAllProgramsSlot)) + (kStoredLists - 1) * ListRecordSize(MemberElements(4));
static_assert(ListRecordSize(MemberElements(kAllProgramsSlot)) == 4114);
static_assert(ListRecordSize(MemberElements(4)) == 162);
static_assert(kFirstItemRecordAt == 4114 + 33 * 162);
static_assert(kItemRecordsSize == 1'338'885);

template <class Codec, class Item>
void ItemFields(Codec& codec, Item& item) {
    codec.Int32(item.Kind);
    codec.Byte(item.FallbackImage);
    codec.Bool16(item.BuiltIn);
    codec.Int32(item.CommandId);
    codec.Int16(item.Reserved12);
    codec.Int32(item.ImageIndex);
    codec.Text(item.Link);
    codec.Text(item.Title);
    codec.Text(item.CustomIcon);
    codec.Text(item.IconFile);
    codec.Text(item.Target);
    codec.Text(item.Arguments);
    codec.Int32(item.RunStyle);
}

// What an item file or a backup holds, read completely and checked before any of it is used.
struct ItemRecords {
    std::vector<GroupList> lists;  // slots 3..36
    std::vector<ItemData> items;   // 0..1024
};

// The records of the live arrays, exactly kItemRecordsSize bytes.
void AppendItemRecords(std::string& out);
// True when the bytes begin with complete records that hold only values the program can use:
// the right array shapes, counts within them, member and picture numbers that name items, and
// known kinds.
bool CheckItemRecords(std::string_view bytes);
// Reads checked records straight into the live arrays, reusing their storage: an item 0..36 of
// kind 0 becomes a blank slot, and of the built-in command items only the chosen icon is taken.
// False, with nothing changed, when the records do not pass CheckItemRecords.
bool LoadItemRecords(std::string_view bytes);
// Reads checked records at the reader's position into scratch arrays.
std::optional<ItemRecords> ReadItemRecords(RecordReader& reader);
// Puts scratch records into the live arrays by the same rules as LoadItemRecords.
void ApplyItemRecords(ItemRecords records);

}  // namespace vyr
