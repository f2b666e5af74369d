#include "store/item_backup.h"

#include <array>
#include <new>
#include <set>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/files.h"
#include "store/item_file.h"
#include "store/item_records.h"

namespace vyr {

namespace {

constexpr std::string_view kEndMark = "/END";
constexpr int kFirstItemWithPictures = kFirstMovableSlot;

// The two picture fields of an item, in the order their blocks follow each other.
template <class Item>
auto PictureFields(Item& item) {
    return std::array{&item.IconFile, &item.CustomIcon};
}

// Pictures that ship with the program are not carried. The comparison is exact, as it has
// always been, so that every backup written before reads back the same way.
bool HasImageBlock(const std::string& path) {
    return !path.empty() && path.compare(0, SysIconPath.size(), SysIconPath) != 0;
}

bool IsFile(const std::string& path) {
    std::uint32_t attributes = platform::FileAttributes(path);
    return attributes != platform::kInvalidFileAttributes && !(attributes & platform::kAttrDirectory);
}

struct ImageBlock {
    FixedText<255>* field;  // in the records being restored
    int item;
    bool custom;
    std::string_view bytes;
    std::string target;
};

// The blocks after the records, one per picture field that carries one, until the end mark or
// the end of the file. False when a block is cut short.
bool ReadImageBlocks(RecordReader& reader, ItemRecords& records, std::vector<ImageBlock>& blocks) {
    for (int item = kFirstItemWithPictures; item <= kLastItem; ++item) {
        auto fields = PictureFields(records.items[item]);
        for (std::size_t f = 0; f < fields.size(); ++f) {
            if (!HasImageBlock(fields[f]->Get())) continue;
            if (reader.remaining() == 0) return true;
            if (reader.remaining() == kEndMark.size() && reader.Peek(kEndMark.size()) == kEndMark) return true;
            std::int32_t length = 0;
            reader.Int32(length);
            if (!reader.ok() || length < 0 || static_cast<std::size_t>(length) > reader.remaining()) return false;
            blocks.push_back({fields[f], item, f == 1, reader.Bytes(static_cast<std::size_t>(length)), {}});
        }
    }
    return true;
}

// The system opens a device for these names, whatever extension follows.
bool IsDeviceName(const std::string& name) {
    std::string stem = LowerAscii(name.substr(0, name.find('.')));
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    if (stem == "con" || stem == "prn" || stem == "aux" || stem == "nul" || stem == "clock$") return true;
    return stem.size() == 4 && (stem.starts_with("com") || stem.starts_with("lpt")) && stem[3] >= '1' && stem[3] <= '9';
}

// A picture the cache folder itself holds: a plain ".png" file directly in it, the kind of file
// the program makes there and a restore deletes first.
bool IsCachedPicturePath(const std::string& path) {
    if (IconCachePath.empty() || !StartsWithNoCase(path, IconCachePath)) return false;
    std::string name = path.substr(IconCachePath.size());
    return EndsWithNoCase(name, ".png") && name.find_first_of("\\/:*?\"<>|") == std::string::npos &&
           !IsDeviceName(name);
}

std::string NewPictureName(const ImageBlock& block, std::set<std::string>& taken) {
    std::string stem = "Restored " + std::to_string(block.item) + (block.custom ? " Custom" : "");
    for (int n = 1;; ++n) {
        std::string path = IconCachePath + stem + (n == 1 ? std::string() : " (" + std::to_string(n) + ")") + ".png";
        if (taken.insert(LowerAscii(path)).second) return path;
    }
}

// A backup is a file from elsewhere: the paths in it decide nothing outside the icon cache.
void PlaceImageBlocks(std::vector<ImageBlock>& blocks) {
    std::set<std::string> taken;
    for (ImageBlock& block : blocks) {
        std::string path = block.field->Get();
        if (IsCachedPicturePath(path)) {
            block.target = path;
            taken.insert(LowerAscii(path));
        }
    }
    for (ImageBlock& block : blocks) {
        if (!block.target.empty()) continue;
        block.target = NewPictureName(block, taken);
        if (Utf16(block.target).size() > FixedText<255>::kWidth) block.target.clear();  // cannot be named
        block.field->Set(block.target);
    }
}

// The picture files of the items 4..1024 and the end mark; false when one cannot be read.
bool AppendImageBlocks(std::string& bytes) {
    RecordWriter writer(bytes);
    for (int item = kFirstItemWithPictures; IsValidItem(item) && item <= kLastItem; ++item) {
        for (auto* field : PictureFields(Items[item])) {
            std::string picture = field->Get();
            if (!HasImageBlock(picture)) continue;
            auto data = ReadFileBytes(picture);
            if (!data || data->size() > 0x7FFFFFFFu) return false;
            writer.Int32(static_cast<std::int32_t>(data->size()));
            writer.Bytes(*data);
        }
    }
    writer.Bytes(kEndMark);
    return true;
}

}  // namespace

StoreResult BackupItems(const std::string& path) {
    if (PathIsPresent(path) && !platform::RemoveFile(path)) return {StoreStep::kRemoveTarget};
    for (int item = kFirstItemWithPictures; IsValidItem(item) && item <= kLastItem; ++item)
        for (auto* field : PictureFields(Items[item]))
            if (!field->Empty() && !IsFile(field->Get())) field->Set("");

    std::string bytes;
    // The item file may name pictures of any size; together they may not fit in memory.
    try {
        AppendItemRecords(bytes);
        if (!AppendImageBlocks(bytes)) return {StoreStep::kReadPicture};
    } catch (const std::bad_alloc&) {
        return {StoreStep::kOutOfMemory};
    }
    if (!WriteFileBytes(path, bytes)) return {StoreStep::kWriteBackup};
    return {};
}

StoreResult RestoreItems(const std::string& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) return {StoreStep::kReadBackup};
    RecordReader reader(*bytes);
    auto records = ReadItemRecords(reader);
    std::vector<ImageBlock> blocks;
    if (!records || !ReadImageBlocks(reader, *records, blocks)) return {StoreStep::kDamagedBackup};
    PlaceImageBlocks(blocks);

    for (const std::string* file : {&MenuFile, &MenuFileBak})
        if (PathIsPresent(*file)) platform::RemoveFile(*file);
    DeleteCachedPictures();
    // The blocks' bytes live in `bytes`; the records are moved, so the targets are taken first.
    std::vector<std::pair<std::string, std::string_view>> pictures;
    for (const ImageBlock& block : blocks)
        if (!block.target.empty()) pictures.emplace_back(block.target, block.bytes);
    ApplyItemRecords(std::move(*records));
    StoreResult saved = SaveItems();
    // A picture that cannot be written is passed over; the item's picture is made again later.
    for (const auto& [target, data] : pictures) WriteFileBytes(target, data);
    return saved;
}

}  // namespace vyr
