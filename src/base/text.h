// UTF-8 <-> UTF-16 for the core's text, and small text helpers shared by every subsystem.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vyr {

// Invalid sequences become U+FFFD.
std::u16string Utf16(std::string_view utf8);
std::string Utf8(std::u16string_view utf16);

// Cut at the first NUL character, then remove leading and trailing spaces.
std::string TrimNull(std::string_view text);

// ASCII-only case folding, as the system's path comparisons need for the names the program uses.
std::string LowerAscii(std::string_view text);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
std::string UpperAscii(std::string_view text);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);
// The whole number at the start of the text, after spaces and an optional sign, as the system's
// own texts write indexes ("3", " -154"); 0 when there is none or it does not fit 32 bits.
std::int32_t LeadingNumber(std::string_view text);
// Replaces every occurrence of `from` (exact case).
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace vyr
