// The directories of icon files and of icon-group resources, and the choice of one image from
// them. Pure functions on bytes from files a user may drop: every count, size and offset is
// checked against the data, and damaged input yields nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vyr {

struct IconEntry {
    std::uint8_t width = 0;   // 0 means 256
    std::uint8_t height = 0;  // 0 means 256
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t imageSize = 0;
    std::uint32_t imageOffset = 0;  // icon files: where the image starts in the file
    std::uint16_t resourceNumber = 0;  // icon groups: the icon resource holding the image
};

// The directory layouts: a header (reserved 0, type 1, count) and one entry per image. The
// entries of icon files and icon groups agree up to the image size.
constexpr std::size_t kIconHeaderSize = 6;
constexpr std::size_t kIconCountAt = 4;
constexpr std::size_t kIconEntryWidthAt = 0;
constexpr std::size_t kIconEntryHeightAt = 1;
constexpr std::size_t kIconEntryBitsAt = 6;
constexpr std::size_t kIconEntryImageSizeAt = 8;
constexpr std::size_t kIconFileEntryOffsetAt = 12;      // icon files: a 4-byte file offset
constexpr std::size_t kIconGroupEntryResourceAt = 12;   // icon groups: a 2-byte resource number
constexpr std::size_t kIconFileEntrySize = kIconFileEntryOffsetAt + 4;
constexpr std::size_t kIconGroupEntrySize = kIconGroupEntryResourceAt + 2;
// A group shorter than a header and one entry is refused.
constexpr std::size_t kMinIconGroupSize = kIconHeaderSize + kIconGroupEntrySize;
static_assert(kIconCountAt + 2 == kIconHeaderSize);
static_assert(kIconEntryImageSizeAt + 4 == kIconFileEntryOffsetAt);
static_assert(kIconFileEntrySize == 16 && kIconGroupEntrySize == 14 && kMinIconGroupSize == 20);

// 0 stands for 256 pixels.
int IconSide(std::uint8_t sizeByte);
bool StartsWithPngSignature(std::string_view bytes);

// An icon file: 6-byte header (reserved 0, type 1, count) and 16-byte entries. Nothing when the
// header or the directory does not fit the data.
std::optional<std::vector<IconEntry>> ReadIconFileDirectory(std::string_view file);
// The bytes of an entry's image, when they lie inside the file.
std::optional<std::string_view> IconFileImage(std::string_view file, const IconEntry& entry);
// Index of the entry to convert: a 256-pixel 32-bit entry at once; else the deepest, and at equal
// depth the widest, a later entry winning a tie. Only entries whose image lies in the file count.
std::optional<std::size_t> ChooseIconFileEntry(std::string_view file, const std::vector<IconEntry>& entries);

// An icon-group resource: 6-byte header and 14-byte entries; it must be longer than 19 bytes.
std::optional<std::vector<IconEntry>> ReadIconGroup(std::string_view group);
// Index of the entry to extract: of the entries with 1 to 32 bits per pixel the largest, 256
// pixels above all, and of equal sizes the deepest; the first of exact ties.
std::optional<std::size_t> ChooseIconGroupEntry(const std::vector<IconEntry>& entries);

// Position among `count` enumerated icon groups for a non-negative icon index: the index, or the
// last group when there are fewer. Nothing when there is no group.
std::optional<std::size_t> IconGroupPosition(std::size_t count, std::int64_t iconIndex);

}  // namespace vyr
