// What a program calls itself: the strings of its version information.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace vyr {

// Indexes into VersionKeys.
constexpr int kVersionComments = 0;
constexpr int kVersionInternalName = 1;
constexpr int kVersionProductName = 2;
constexpr int kVersionCompanyName = 3;
constexpr int kVersionLegalCopyright = 4;
constexpr int kVersionProductVersion = 5;
constexpr int kVersionFileDescription = 6;
constexpr int kVersionLegalTrademarks = 7;
constexpr int kVersionPrivateBuild = 8;
constexpr int kVersionFileVersion = 9;
constexpr int kVersionOriginalFilename = 10;
constexpr int kVersionSpecialBuild = 11;
constexpr int kVersionKeyCount = 12;

// The keys of a version block's string table by index; the slot after the last holds the mark
// that the table is built.
const std::array<std::string, kVersionKeyCount + 1>& VersionKeys();

// The value of a key in a raw version block: found by its type word 1 and its name, it starts
// after the name's NUL and the padding to a 32-bit boundary and ends at the next NUL. Reads stay
// inside the block and inside the entry's own length whatever the bytes say; empty when not found.
std::string FindVersionString(std::string_view block, std::string_view key);
// The value of key `keyIndex` in the file's version information, or empty text.
std::string GetVersionString(const std::string& file, int keyIndex);

}  // namespace vyr
