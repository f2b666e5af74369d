/*
 * Parses icon directories from the bytes of an .ico file and of an icon group resource, and picks
 * the entry to use from each. Both layouts are a header followed by fixed-size entries, which
 * ReadEntries reads little-endian; file entries carry an image offset and group entries a resource
 * number. A caller reads a directory and chooses an entry. For a file, IconFileImage then takes
 * that entry's bytes, and IconGroupPosition clamps an icon index to a count.
 */
#include "items/icon_directory.h"

namespace vyr {

namespace {

std::uint8_t Byte(std::string_view bytes, std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); }
std::uint16_t Word(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(Byte(bytes, at) | Byte(bytes, at + 1) << 8);
}
std::uint32_t Dword(std::string_view bytes, std::size_t at) {
    return Word(bytes, at) | static_cast<std::uint32_t>(Word(bytes, at + 2)) << 16;
}

// The two layouts share their fields up to the image size and differ only in what follows it:
// an icon file's image offset, an icon group's resource number. The caller has checked that
// `count` entries fit.
std::vector<IconEntry> ReadEntries(std::string_view bytes, std::size_t count, std::size_t entrySize) {
    std::vector<IconEntry> entries(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = kIconHeaderSize + i * entrySize;
        IconEntry& entry = entries[i];
        entry.width = Byte(bytes, at + kIconEntryWidthAt);
        entry.height = Byte(bytes, at + kIconEntryHeightAt);
        entry.bitsPerPixel = Word(bytes, at + kIconEntryBitsAt);
        entry.imageSize = Dword(bytes, at + kIconEntryImageSizeAt);
        if (entrySize == kIconFileEntrySize)
            entry.imageOffset = Dword(bytes, at + kIconFileEntryOffsetAt);
        else
            entry.resourceNumber = Word(bytes, at + kIconGroupEntryResourceAt);
    }
    return entries;
}

}  // namespace

// A width or height byte of 0 stands for 256 pixels.
int IconSide(std::uint8_t sizeByte) { return sizeByte == 0 ? 256 : sizeByte; }

bool StartsWithPngSignature(std::string_view bytes) {
    return bytes.size() >= 8 && bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8);
}

std::optional<std::vector<IconEntry>> ReadIconFileDirectory(std::string_view file) {
    // The first two words must be 0 and 1. A count of zero, or entries that run past the end,
    // rejects the file.
    if (file.size() < kIconHeaderSize || Word(file, 0) != 0 || Word(file, 2) != 1) return std::nullopt;
    std::size_t count = Word(file, kIconCountAt);
    if (count == 0 || kIconHeaderSize + count * kIconFileEntrySize > file.size()) return std::nullopt;
    return ReadEntries(file, count, kIconFileEntrySize);
}

std::optional<std::string_view> IconFileImage(std::string_view file, const IconEntry& entry) {
    // The offset is checked first and the size is then compared with what remains, so offset plus
    // size is never computed and cannot overflow. An empty image is rejected.
    if (entry.imageSize == 0 || entry.imageOffset > file.size() || entry.imageSize > file.size() - entry.imageOffset)
        return std::nullopt;
    return file.substr(entry.imageOffset, entry.imageSize);
}

std::optional<std::size_t> ChooseIconFileEntry(std::string_view file, const std::vector<IconEntry>& entries) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const IconEntry& entry = entries[i];
        if (!IconFileImage(file, entry)) continue;
        // A 256-pixel entry at 32 bits is taken at once. Otherwise the deepest entry wins, ties
        // going to the wider one, and because of >= a later equal entry replaces an earlier one.
        // Entries whose image lies outside the file are skipped.
        if (entry.width == 0 && entry.bitsPerPixel == 32) return i;
        if (!best) {
            best = i;
            continue;
        }
        const IconEntry& current = entries[*best];
        bool deeper = entry.bitsPerPixel > current.bitsPerPixel;
        bool asWide = entry.bitsPerPixel == current.bitsPerPixel && IconSide(entry.width) >= IconSide(current.width);
        if (deeper || asWide) best = i;
    }
    return best;
}

std::optional<std::vector<IconEntry>> ReadIconGroup(std::string_view group) {
    if (group.size() < kMinIconGroupSize) return std::nullopt;
    // The header's count is ignored: as many whole entries as fit after the header are read, and
    // any partial tail is dropped.
    return ReadEntries(group, (group.size() - kIconHeaderSize) / kIconGroupEntrySize, kIconGroupEntrySize);
}

std::optional<std::size_t> ChooseIconGroupEntry(const std::vector<IconEntry>& entries) {
    std::optional<std::size_t> best;
    std::uint8_t bestWidth = 1;
    std::uint16_t bestBits = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const IconEntry& entry = entries[i];
        if (entry.bitsPerPixel < 1 || entry.bitsPerPixel > 32) continue;
        // Width decides first: width byte 0 beats every other width, and once the best width is 0
        // only a deeper entry of width 0 replaces it. Entries (32, 32 bits), (48, 8 bits), (0, 32
        // bits) end at the third; without it, (48, 8 bits) would beat the deeper 32-pixel entry.
        bool larger = (entry.width == 0 && bestWidth != 0) || (entry.width != 0 && bestWidth != 0 && entry.width > bestWidth);
        bool deeper = entry.width == bestWidth && entry.bitsPerPixel > bestBits;
        if (larger || deeper) {
            best = i;
            bestWidth = entry.width;
            bestBits = entry.bitsPerPixel;
        }
    }
    return best;
}

std::optional<std::size_t> IconGroupPosition(std::size_t count, std::int64_t iconIndex) {
    if (count == 0 || iconIndex < 0) return std::nullopt;
    // An index past the end clamps to the last position: count 3 and index 5 give 2.
    return static_cast<std::uint64_t>(iconIndex) < count ? static_cast<std::size_t>(iconIndex) : count - 1;
}

}  // namespace vyr
