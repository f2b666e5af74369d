#include "platform/sim/pe_resources.h"

namespace sim::pe {
namespace {

std::optional<std::uint32_t> Read16(std::string_view data, std::uint64_t offset) {
    if (offset > data.size() || data.size() - offset < 2) return std::nullopt;
    auto byte = [&](std::uint64_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(data[offset + i])); };
    return byte(0) | byte(1) << 8;
}

std::optional<std::uint32_t> Read32(std::string_view data, std::uint64_t offset) {
    auto low = Read16(data, offset), high = Read16(data, offset + 2);
    if (!low || !high) return std::nullopt;
    return *low | *high << 16;
}

// The bytes [offset, offset + size) of data, or nothing when they do not lie inside it.
std::optional<std::string_view> Slice(std::string_view data, std::uint64_t offset, std::uint64_t size) {
    if (offset > data.size() || data.size() - offset < size) return std::nullopt;
    return data.substr(offset, size);
}

struct Section {
    std::uint32_t virtualAddress = 0;
    std::uint32_t rawSize = 0;
    std::uint32_t rawOffset = 0;
};

struct Image {
    std::string_view bytes;
    std::vector<Section> sections;
    std::uint32_t resourceRva = 0;
    std::uint32_t resourceSize = 0;

    // The file bytes that an address range occupies once loaded; only a range that lies in one
    // section's file data can be returned.
    std::optional<std::string_view> Map(std::uint32_t rva, std::uint32_t size) const {
        for (const Section& s : sections) {
            if (rva < s.virtualAddress) continue;
            std::uint64_t within = rva - s.virtualAddress;
            if (within >= s.rawSize || s.rawSize - within < size) continue;
            return Slice(bytes, std::uint64_t{s.rawOffset} + within, size);
        }
        return std::nullopt;
    }
};

constexpr std::uint32_t kPe32Magic = 0x10B, kPe32PlusMagic = 0x20B;
constexpr std::uint32_t kResourceDirectory = 2;

std::optional<Image> ParseHeaders(std::string_view bytes) {
    if (bytes.substr(0, 2) != "MZ") return std::nullopt;
    auto peOffset = Read32(bytes, 0x3C);
    std::optional<std::string_view> signature = peOffset ? Slice(bytes, *peOffset, 4) : std::nullopt;
    if (!signature || *signature != std::string_view("PE\0\0", 4)) return std::nullopt;
    std::uint64_t fileHeader = std::uint64_t{*peOffset} + 4;
    auto sectionCount = Read16(bytes, fileHeader + 2);
    auto optionalSize = Read16(bytes, fileHeader + 16);
    std::uint64_t optional = fileHeader + 20;
    auto magic = Read16(bytes, optional);
    if (!sectionCount || !optionalSize || !magic) return std::nullopt;
    std::uint64_t countField = 0;
    if (*magic == kPe32Magic) countField = 92;
    else if (*magic == kPe32PlusMagic) countField = 108;
    else return std::nullopt;
    std::uint64_t resourceEntry = countField + 4 + 8 * kResourceDirectory;
    auto directoryCount = Read32(bytes, optional + countField);
    if (!directoryCount || *directoryCount <= kResourceDirectory || resourceEntry + 8 > *optionalSize) return std::nullopt;

    Image image;
    image.bytes = bytes;
    auto rva = Read32(bytes, optional + resourceEntry), size = Read32(bytes, optional + resourceEntry + 4);
    if (!rva || !size) return std::nullopt;
    image.resourceRva = *rva;
    image.resourceSize = *size;
    std::uint64_t table = optional + *optionalSize;
    for (std::uint32_t i = 0; i < *sectionCount; ++i) {
        std::uint64_t header = table + 40 * std::uint64_t{i};
        auto va = Read32(bytes, header + 12), rawSize = Read32(bytes, header + 16), rawOffset = Read32(bytes, header + 20);
        if (!va || !rawSize || !rawOffset) return std::nullopt;
        image.sections.push_back({*va, *rawSize, *rawOffset});
    }
    return image;
}

// One entry of a resource directory table: a number, or where its name string lies, and where
// the entry leads.
struct Entry {
    std::uint32_t id = 0;  // with kHighBit: the name string's offset from the start of the tree
    bool isDirectory = false;
    std::uint32_t offset = 0;  // from the start of the tree
};

constexpr std::uint32_t kHighBit = 0x80000000u;

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A name string of the tree (a length in UTF-16 units, then the units) as UTF-8; an unpaired
// surrogate becomes U+FFFD.
std::optional<std::string> ReadName(std::string_view tree, std::uint32_t offset) {
    auto length = Read16(tree, offset);
    if (!length || !Slice(tree, std::uint64_t{offset} + 2, std::uint64_t{*length} * 2)) return std::nullopt;
    std::string name;
    for (std::uint32_t i = 0; i < *length; ++i) {
        std::uint32_t c = *Read16(tree, std::uint64_t{offset} + 2 + 2 * i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < *length) {
            std::uint32_t next = *Read16(tree, std::uint64_t{offset} + 4 + 2 * i);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                AppendUtf8(name, 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00));
                ++i;
                continue;
            }
        }
        AppendUtf8(name, c >= 0xD800 && c <= 0xDFFF ? 0xFFFD : c);
    }
    return name;
}

// The entries of the directory table at offset, in their stored order; nothing when the table
// does not fit.
std::optional<std::vector<Entry>> ReadDirectory(std::string_view tree, std::uint32_t offset) {
    auto named = Read16(tree, std::uint64_t{offset} + 12), numbered = Read16(tree, std::uint64_t{offset} + 14);
    if (!named || !numbered) return std::nullopt;
    std::uint64_t count = std::uint64_t{*named} + *numbered;
    if (!Slice(tree, std::uint64_t{offset} + 16, count * 8)) return std::nullopt;
    std::vector<Entry> entries;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t at = std::uint64_t{offset} + 16 + 8 * i;
        std::uint32_t target = *Read32(tree, at + 4);
        entries.push_back({*Read32(tree, at), (target & kHighBit) != 0, target & ~kHighBit});
    }
    return entries;
}

// The entry's identifier; nothing when its name string does not fit or its number is too large.
std::optional<ResourceId> IdOf(std::string_view tree, const Entry& entry) {
    if (!(entry.id & kHighBit)) {
        if (entry.id > 0xFFFF) return std::nullopt;
        return ResourceId{static_cast<std::uint16_t>(entry.id), {}};
    }
    auto name = ReadName(tree, entry.id & ~kHighBit);
    if (!name) return std::nullopt;
    return ResourceId{0, std::move(*name)};
}

bool Matches(std::string_view tree, const Entry& entry, const ResourceId& wanted) {
    if (wanted.name.empty()) return entry.id == wanted.number;
    if (!(entry.id & kHighBit)) return false;
    // Every UTF-16 unit takes at least one UTF-8 byte: a longer name cannot match, and is not
    // decoded (many entries may share one long hostile name).
    auto units = Read16(tree, entry.id & ~kHighBit);
    if (!units || *units > wanted.name.size()) return false;
    auto id = IdOf(tree, entry);
    return id && SameName(id->name, wanted.name);
}

// The subdirectory that the entry named wanted leads to, inside the directory at offset.
std::optional<std::uint32_t> Descend(std::string_view tree, std::uint32_t offset, const ResourceId& wanted) {
    auto entries = ReadDirectory(tree, offset);
    if (!entries) return std::nullopt;
    for (const Entry& entry : *entries)
        if (Matches(tree, entry, wanted)) return entry.isDirectory ? std::optional(entry.offset) : std::nullopt;
    return std::nullopt;
}

struct Tree {
    Image image;
    std::string_view bytes;
};

std::optional<Tree> OpenTree(std::string_view bytes) {
    auto image = ParseHeaders(bytes);
    if (!image) return std::nullopt;
    auto tree = image->Map(image->resourceRva, image->resourceSize);
    if (!tree || tree->empty()) return std::nullopt;
    return Tree{std::move(*image), *tree};
}

}  // namespace

std::optional<std::string_view> FindResource(std::string_view image, const ResourceId& type, const ResourceId& name) {
    auto tree = OpenTree(image);
    if (!tree) return std::nullopt;
    auto names = Descend(tree->bytes, 0, type);
    if (!names) return std::nullopt;
    auto languages = Descend(tree->bytes, *names, name);
    if (!languages) return std::nullopt;
    auto entries = ReadDirectory(tree->bytes, *languages);
    if (!entries || entries->empty() || entries->front().isDirectory) return std::nullopt;
    std::uint32_t dataEntry = entries->front().offset;
    auto rva = Read32(tree->bytes, dataEntry), size = Read32(tree->bytes, std::uint64_t{dataEntry} + 4);
    if (!rva || !size) return std::nullopt;
    return tree->image.Map(*rva, *size);
}

std::vector<ResourceId> ResourceNames(std::string_view image, const ResourceId& type) {
    auto tree = OpenTree(image);
    if (!tree) return {};
    auto names = Descend(tree->bytes, 0, type);
    if (!names) return {};
    auto entries = ReadDirectory(tree->bytes, *names);
    if (!entries) return {};
    // Names may share their strings; the listing never holds more text than the tree itself.
    std::size_t budget = tree->bytes.size();
    std::vector<ResourceId> ids;
    for (const Entry& entry : *entries) {
        auto id = IdOf(tree->bytes, entry);
        if (!id) continue;
        if (id->name.size() > budget) break;
        budget -= id->name.size();
        ids.push_back(std::move(*id));
    }
    return ids;
}

}  // namespace sim::pe
