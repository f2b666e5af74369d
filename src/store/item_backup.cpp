#include "store/item_backup.h"

#include <algorithm>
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

// The folder of the pictures that ship with the program, as "<program folder>\SysIcons\".
constexpr std::string_view kShippedFolder = "\\SysIcons\\";

// Pictures that ship with the program are not carried. The writer compares with its own
// SysIconPath, exactly, as it always has, so that every backup written before reads back the same.
bool HasImageBlock(const std::string& path, const std::string& shippedPath) {
    return !path.empty() && path.compare(0, shippedPath.size(), shippedPath) != 0;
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

enum class BlockWalk { Whole, EndedEarly, Broken };

// The blocks after the records, one per picture field that carries one when the program lived
// where `shippedPath` says, until the end mark or the end of the file.
BlockWalk ReadImageBlocks(RecordReader reader, ItemRecords& records, const std::string& shippedPath,
                          std::vector<ImageBlock>& blocks) {
    blocks.clear();
    for (int item = kFirstItemWithPictures; item <= kLastItem; ++item) {
        auto fields = PictureFields(records.items[item]);
        for (std::size_t f = 0; f < fields.size(); ++f) {
            if (!HasImageBlock(fields[f]->Get(), shippedPath)) continue;
            if (reader.remaining() == 0) return BlockWalk::EndedEarly;
            if (reader.remaining() == kEndMark.size() && reader.Peek(kEndMark.size()) == kEndMark)
                return BlockWalk::EndedEarly;
            std::int32_t length = 0;
            reader.Int32(length);
            if (!reader.ok() || length < 0 || static_cast<std::size_t>(length) > reader.remaining())
                return BlockWalk::Broken;
            blocks.push_back({fields[f], item, f == 1, reader.Bytes(static_cast<std::size_t>(length)), {}});
        }
    }
    const bool whole = reader.remaining() == 0 || reader.Peek(reader.remaining()) == kEndMark;
    return whole ? BlockWalk::Whole : BlockWalk::Broken;
}

// The shipped-picture folders the records name, each a folder the writer may have lived in.
std::vector<std::string> ShippedFoldersNamed(ItemRecords& records) {
    std::vector<std::string> folders;
    for (int item = kFirstItemWithPictures; item <= kLastItem; ++item)
        for (auto* field : PictureFields(records.items[item])) {
            std::string path = field->Get();
            auto at = path.find(kShippedFolder);
            if (at == std::string::npos) continue;
            std::string folder = path.substr(0, at + kShippedFolder.size());
            if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
        }
    return folders;
}

// Which fields carry a block depends on the folder the writer lived in, which the backup does
// not say: the folder whose reading takes the blocks exactly to the end mark is the one. This
// folder first; a backup cut short is read only as one of this folder. False when no reading fits.
bool ReadImageBlocksFromAnyFolder(const RecordReader& reader, ItemRecords& records, std::vector<ImageBlock>& blocks) {
    std::vector<std::string> folders = ShippedFoldersNamed(records);
    folders.insert(folders.begin(), SysIconPath);
    for (const std::string& folder : folders) {
        if (ReadImageBlocks(reader, records, folder, blocks) != BlockWalk::Whole) continue;
        // The writer's shipped pictures are this folder's now.
        if (folder != SysIconPath)
            for (int item = kFirstItemWithPictures; item <= kLastItem; ++item)
                for (auto* field : PictureFields(records.items[item]))
                    if (field->Get().starts_with(folder)) field->Set(SysIconPath + field->Get().substr(folder.size()));
        return true;
    }
    return ReadImageBlocks(reader, records, SysIconPath, blocks) == BlockWalk::EndedEarly;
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
        if (IsOwnCachePicture(path)) {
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
            if (!HasImageBlock(picture, SysIconPath)) continue;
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
    if (!records || !ReadImageBlocksFromAnyFolder(reader, *records, blocks)) return {StoreStep::kDamagedBackup};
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
