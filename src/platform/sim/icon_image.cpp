/*
 * Turns icon bytes into bitmaps for the simulated desktop. A single image is either a PNG, which
 * goes to LoadImageBytes, or an uncompressed bitmap-header image; ReadLayout bounds-checks its
 * header before ColourAt and MaskedOut read from it. DecodeBitmapImage flips the bottom-up rows
 * and then applies the AND mask, unless a 32-bit image carries its own alpha. DecodeIconFile walks
 * an icon directory and decodes the largest entry whose bytes lie inside the file.
 */
#include "platform/sim/icon_image.h"

#include <cstdint>
#include <vector>

namespace sim {

namespace {

// Little-endian, with no bounds check: the caller must already know that at + 1 lies inside bytes.
std::uint32_t Read16(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

std::uint32_t Read32(std::string_view bytes, std::size_t at) { return Read16(bytes, at) | Read16(bytes, at + 2) << 16; }

bool IsPng(std::string_view bytes) { return bytes.size() >= 8 && bytes.substr(0, 8) == "\x89PNG\r\n\x1a\n"; }

constexpr std::uint32_t kHeaderSize = 40;
constexpr std::int32_t kMaxSide = 1024;

struct DibLayout {
    int width = 0, height = 0, bits = 0;
    std::size_t palette = 0, colours = 0, colourStride = 0, mask = 0, maskStride = 0;
    bool hasMask = false;
};

// Checks the header against the data; every later read stays inside what it checked.
bool ReadLayout(std::string_view bytes, DibLayout& layout) {
    if (bytes.size() < kHeaderSize) return false;
    std::uint32_t headerSize = Read32(bytes, 0);
    auto width = static_cast<std::int32_t>(Read32(bytes, 4));
    // This height counts the colour rows and the mask rows together, so it is halved below: 64
    // gives 32 rows.
    auto doubleHeight = static_cast<std::int32_t>(Read32(bytes, 8));
    std::uint32_t bits = Read16(bytes, 14), compression = Read32(bytes, 16), used = Read32(bytes, 32);
    if (headerSize < kHeaderSize || headerSize > bytes.size() || compression != 0) return false;
    if (width < 1 || width > kMaxSide || doubleHeight < 2 || doubleHeight > 2 * kMaxSide) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
    layout.width = width;
    layout.height = doubleHeight / 2;
    layout.bits = static_cast<int>(bits);
    // The number of palette entries is the stored count, unless it is zero or more than the depth
    // allows. With 4 bits and a count of 0 that gives 16 entries, 64 bytes.
    std::size_t paletteEntries = bits <= 8 ? (used == 0 || used > (1u << bits) ? (1u << bits) : used) : 0;
    layout.palette = headerSize;
    layout.colours = layout.palette + paletteEntries * 4;
    // Each row is padded to 4 bytes: width 20 at 4 bits gives (80 + 31) / 32 * 4 = 12 bytes.
    layout.colourStride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    layout.mask = layout.colours + layout.colourStride * layout.height;
    // The mask has one bit per pixel, padded the same way: width 20 gives 4 bytes per row.
    layout.maskStride = (static_cast<std::size_t>(width) + 31) / 32 * 4;
    // The colour rows must fit completely, while a missing or short mask is tolerated here and
    // only rejected below for depths under 32.
    if (layout.mask > bytes.size()) return false;
    layout.hasMask = layout.mask + layout.maskStride * layout.height <= bytes.size();
    // Only 32-bit images carry their transparency without a mask.
    return layout.hasMask || bits == 32;
}

std::uint32_t ColourAt(std::string_view bytes, const DibLayout& layout, int x, int row) {
    std::size_t line = layout.colours + layout.colourStride * row;
    auto byte = [&](std::size_t at) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])); };
    // The stored alpha byte is kept as read.
    if (layout.bits == 32) return Read32(bytes, line + 4 * x);
    // Stored as blue, green, red; made opaque.
    if (layout.bits == 24) return 0xFF000000u | byte(line + 3 * x + 2) << 16 | byte(line + 3 * x + 1) << 8 | byte(line + 3 * x);
    int perByte = 8 / layout.bits;
    std::uint32_t packed = byte(line + x / perByte);
    // The leftmost pixel sits in the high bits: at 4 bits and x = 3, perByte is 2 and shift is 8 -
    // 4 * 2 = 0, the low nibble.
    int shift = 8 - layout.bits * (x % perByte + 1);
    std::uint32_t index = packed >> shift & ((1u << layout.bits) - 1);
    std::size_t entry = layout.palette + 4 * index;
    // An index past the stored palette gives opaque black instead of a read beyond it.
    if (entry + 4 > layout.colours) return 0xFF000000u;
    return 0xFF000000u | (Read32(bytes, entry) & 0xFFFFFFu);
}

bool MaskedOut(std::string_view bytes, const DibLayout& layout, int x, int row) {
    std::size_t at = layout.mask + layout.maskStride * row + x / 8;
    // A set bit marks a transparent pixel.
    return static_cast<unsigned char>(bytes[at]) >> (7 - x % 8) & 1;
}

platform::Image DecodeBitmapImage(std::string_view bytes) {
    DibLayout layout;
    if (!ReadLayout(bytes, layout)) return nullptr;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(layout.width) * layout.height);
    bool anyAlpha = false;
    for (int y = 0; y < layout.height; ++y) {
        // Output row y comes from stored row height - 1 - y.
        int row = layout.height - 1 - y;  // bottom-up rows
        for (int x = 0; x < layout.width; ++x) {
            std::uint32_t colour = ColourAt(bytes, layout, x, row);
            if (layout.bits == 32 && colour >> 24) anyAlpha = true;
            pixels[static_cast<std::size_t>(y) * layout.width + x] = colour;
        }
    }
    // A 32-bit image whose alpha is all zero is an old-style image: the mask decides.
    bool useMask = layout.bits < 32 || !anyAlpha;
    for (int y = 0; y < layout.height; ++y)
        for (int x = 0; x < layout.width; ++x) {
            std::uint32_t& pixel = pixels[static_cast<std::size_t>(y) * layout.width + x];
            // With the image's own alpha in use, pixels stay exactly as read.
            if (!useMask) continue;
            // Without a mask, which ReadLayout allows only at 32 bits, every pixel becomes opaque.
            bool transparent = layout.hasMask && MaskedOut(bytes, layout, x, layout.height - 1 - y);
            pixel = transparent ? 0 : (pixel | 0xFF000000u);
        }
    return platform::CreateBitmapFromPixels(layout.width, layout.height, pixels);
}

}  // namespace

platform::Image DecodeIconImage(std::string_view bytes) {
    if (IsPng(bytes)) return platform::LoadImageBytes(bytes);
    return DecodeBitmapImage(bytes);
}

platform::Image DecodeIconFile(std::string_view bytes) {
    constexpr std::size_t kHeader = 6, kEntry = 16;
    // Header: a reserved 0, type 1, then the entry count.
    if (bytes.size() < kHeader || Read16(bytes, 0) != 0 || Read16(bytes, 2) != 1) return nullptr;
    std::size_t count = Read16(bytes, 4);
    if (count == 0 || kHeader + count * kEntry > bytes.size()) return nullptr;
    std::string_view best;
    int bestSide = 0;
    std::uint32_t bestBits = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t entry = kHeader + i * kEntry;
        int side = static_cast<unsigned char>(bytes[entry]);
        // A stored width of 0 means 256.
        if (side == 0) side = 256;
        std::uint32_t bits = Read16(bytes, entry + 6), size = Read32(bytes, entry + 8), offset = Read32(bytes, entry + 12);
        // Written as size > bytes.size() - offset, so the check cannot overflow.
        if (size == 0 || offset > bytes.size() || size > bytes.size() - offset) continue;
        // Only a strictly better entry replaces the best, so the first of equal entries wins.
        if (side > bestSide || (side == bestSide && bits > bestBits)) {
            best = bytes.substr(offset, size);
            bestSide = side;
            bestBits = bits;
        }
    }
    // The chosen image may still fail to decode, which also gives null.
    return best.empty() ? nullptr : DecodeIconImage(best);
}

}  // namespace sim
