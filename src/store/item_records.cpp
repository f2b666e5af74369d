/*
 * Writes and reads the item file's records: one member list per stored slot, then one fixed-size
 * record per item. Each reader first runs CheckItemRecords over a copy of the bytes, so the live
 * arrays and the scratch records are only filled once the whole block has passed. That is why the
 * later ReadList and ItemFields calls ignore their results. LoadItemRecords fills the live arrays
 * directly, while ReadItemRecords fills scratch records that ApplyItemRecords moves in later.
 */
#include "store/item_records.h"

#include <algorithm>

namespace vyr {

namespace {

// Every list is written as a one-dimensional array with lower bound 0, and ReadList refuses any
// other shape.
constexpr std::int16_t kDimensions = 1;
constexpr std::int32_t kLowerBound = 0;

bool IsKnownKind(std::int32_t kind) {
    static constexpr std::int32_t kKinds[] = {kKindEmpty, kKindShortcut, kKindBlankSlot, kKindGroup, kKindGroupMember,
                                              kKindAllPrograms, kKindRecycleBin, kKindSystemFolder, kKindCommand,
                                              kKindCentre};
    return std::find(std::begin(kKinds), std::end(kKinds), kind) != std::end(kKinds);
}

bool IsCommandItem(int item) { return item >= kFirstCommandItem && item <= kLastCommandItem; }

void WriteList(RecordWriter& writer, const GroupList& list, int slot) {
    // Slot 3 has 1025 elements and each other slot has 37, so the list records are 10+4100+4 =
    // 4114 and 10+148+4 = 162 bytes.
    const std::size_t elements = MemberElements(slot);
    writer.Int16(kDimensions);
    writer.Int32(static_cast<std::int32_t>(elements));
    writer.Int32(kLowerBound);
    // A list shorter than its slot's element count is padded with 0, so the record keeps its fixed
    // size.
    for (std::size_t i = 0; i < elements; ++i) writer.Int32(i < list.Members.size() ? list.Members[i] : 0);
    writer.Int32(list.Count);
}

// Elements beyond Count carry no meaning and are kept as read; the owner is always the slot.
bool ReadList(RecordReader& reader, GroupList& list, int slot) {
    std::int16_t dimensions = 0;
    std::int32_t elements = 0, lowerBound = 0;
    reader.Int16(dimensions);
    reader.Int32(elements);
    reader.Int32(lowerBound);
    if (!reader.ok() || dimensions != kDimensions || lowerBound != kLowerBound ||
        elements != static_cast<std::int32_t>(MemberElements(slot)))
        return false;
    list.Members.assign(static_cast<std::size_t>(elements), 0);
    for (std::int32_t& member : list.Members) reader.Int32(member);
    reader.Int32(list.Count);
    // Count must leave index 0 for the owner: a group list of 37 elements may count 0..36 members.
    if (!reader.ok() || list.Count < 0 || list.Count >= elements) return false;
    // Each counted member must name a pool item, 129..1024.
    for (std::int32_t i = 1; i <= list.Count; ++i)
        if (list.Members[i] < kFirstPoolItem || list.Members[i] > kLastItem) return false;
    list.Members[0] = slot;
    return true;
}

// Built-in command records are read but only their chosen icon is used, so only what is used
// has to be sound.
bool IsUsable(const ItemData& data, int item) {
    if (IsCommandItem(item)) return true;
    return IsKnownKind(data.Kind) && data.ImageIndex >= 0 && data.ImageIndex <= kLastItem;
}

// The catalogue fills every slot; a slot that a file leaves empty shows as a blank slot.
void MakeEmptySlotBlank(int item, ItemData& data) {
    if (item <= kLastSlot && data.Kind == kKindEmpty) data.Kind = kKindBlankSlot;
}

}  // namespace

void AppendItemRecords(std::string& out) {
    // Reserving once lets the whole 1,338,885-byte block be appended without the string regrowing.
    out.reserve(out.size() + kItemRecordsSize);
    RecordWriter writer(out);
    static const GroupList kBlankList;
    // Slots beyond a short GroupLists are written as blank lists, and items beyond Items as blank
    // records, so the output always has kItemRecordsSize bytes.
    for (int slot = kFirstStoredList; slot <= kLastSlot; ++slot)
        WriteList(writer, slot < static_cast<int>(GroupLists.size()) ? GroupLists[slot] : kBlankList, slot);
    static const ItemData kBlankItem;
    for (int item = 0; item <= kLastItem; ++item) ItemFields(writer, IsValidItem(item) ? Items[item] : kBlankItem);
}

bool CheckItemRecords(std::string_view bytes) {
    if (bytes.size() < kItemRecordsSize) return false;
    // The reader sees only the first kItemRecordsSize bytes, so whatever follows, such as a
    // backup's picture blocks, is not checked here.
    RecordReader reader(bytes.substr(0, kItemRecordsSize), RecordReader::Texts::Skip);
    GroupList list;
    for (int slot = kFirstStoredList; slot <= kLastSlot; ++slot)
        if (!ReadList(reader, list, slot)) return false;
    ItemData data;
    for (int item = 0; item <= kLastItem; ++item) {
        ItemFields(reader, data);
        if (!reader.ok() || !IsUsable(data, item)) return false;
    }
    return true;
}

bool LoadItemRecords(std::string_view bytes) {
    if (!CheckItemRecords(bytes)) return false;
    // Arrays shorter than 37 lists or 1025 items are recreated blank before the second pass writes
    // into them.
    if (static_cast<int>(GroupLists.size()) <= kLastSlot || static_cast<int>(Items.size()) <= kLastItem)
        DimensionItemStore();
    RecordReader reader(bytes);
    for (int slot = kFirstStoredList; slot <= kLastSlot; ++slot) ReadList(reader, GroupLists[slot], slot);
    // This record is static so repeated loads reuse its storage. Command records are still read in
    // full to advance the reader, but only CustomIcon is kept.
    static ItemData commandRecord;
    for (int item = 0; item <= kLastItem; ++item) {
        if (IsCommandItem(item)) {
            ItemFields(reader, commandRecord);
            Items[item].CustomIcon = commandRecord.CustomIcon;
            continue;
        }
        ItemFields(reader, Items[item]);
        MakeEmptySlotBlank(item, Items[item]);
    }
    return true;
}

std::optional<ItemRecords> ReadItemRecords(RecordReader& reader) {
    // The records are checked on the next kItemRecordsSize bytes. The reads below then leave the
    // reader just past them, where a backup's picture blocks begin.
    if (!CheckItemRecords(reader.Peek(kItemRecordsSize))) return std::nullopt;
    ItemRecords records;
    records.lists.resize(kStoredLists);
    for (int slot = kFirstStoredList; slot <= kLastSlot; ++slot) ReadList(reader, records.lists[slot - kFirstStoredList], slot);
    records.items.resize(kStoredItems);
    // Every item is read whole here, command items included; the command-item and blank-slot rules
    // are applied later by ApplyItemRecords.
    for (ItemData& data : records.items) ItemFields(reader, data);
    return records;
}

void ApplyItemRecords(ItemRecords records) {
    if (static_cast<int>(GroupLists.size()) <= kLastSlot || static_cast<int>(Items.size()) <= kLastItem)
        DimensionItemStore();
    for (int slot = kFirstStoredList; slot <= kLastSlot; ++slot)
        GroupLists[slot] = std::move(records.lists[slot - kFirstStoredList]);
    for (int item = 0; item <= kLastItem; ++item) {
        // The records are moved out one by one, so `records` is spent once this loop ends.
        ItemData& data = records.items[item];
        if (IsCommandItem(item)) {
            Items[item].CustomIcon = data.CustomIcon;
            continue;
        }
        MakeEmptySlotBlank(item, data);
        Items[item] = std::move(data);
    }
}

}  // namespace vyr
