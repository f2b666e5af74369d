/*
 * Converts between UTF-16 text and single-byte ANSI for the simulated system. Bytes below 0x80 and
 * bytes 0xA0..0xFF equal their character codes. Bytes 0x80..0x9F go through a 32-entry table
 * indexed by byte minus 0x80, and characters with no byte become '?'.
 */
#include "platform/text.h"

// The simulated system's ANSI code page is 1252; 0x80..0x9F hold the typographic characters.
namespace {

constexpr char16_t kHigh1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A table hit at index i gives byte 0x80 + i, so the entry at index 3 yields 0x83.
char ToByte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh1252[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

namespace platform {

std::string ToAnsi(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        // A surrogate pair is one character the code page lacks: one '?'.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) ++i;
        out += ToByte(c);
    }
    return out;
}

std::u16string FromAnsi(std::string_view ansi) {
    std::u16string out;
    out.reserve(ansi.size());
    for (char b : ansi) {
        // The byte is read as unsigned so that bytes 0x80 and up index the table instead of
        // turning negative.
        auto byte = static_cast<unsigned char>(b);
        out += byte >= 0x80 && byte < 0xA0 ? kHigh1252[byte - 0x80] : static_cast<char16_t>(byte);
    }
    return out;
}

bool IsAnsiLeadByte(std::uint8_t) { return false; }

}  // namespace platform
