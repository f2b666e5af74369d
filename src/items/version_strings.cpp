#include "items/version_strings.h"

#include <algorithm>
#include <cstdint>

#include "base/text.h"
#include "platform/version_info.h"

namespace vyr {
namespace {

char16_t UnitAt(std::string_view block, std::size_t unit) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(block[i]); };
    return static_cast<char16_t>(byte(2 * unit) | byte(2 * unit + 1) << 8);
}

bool MatchesAt(std::string_view block, std::size_t unit, const std::u16string& needle) {
    for (std::size_t k = 0; k < needle.size(); ++k)
        if (UnitAt(block, unit + k) != needle[k]) return false;
    return true;
}

}  // namespace

const std::array<std::string, kVersionKeyCount + 1>& VersionKeys() {
    static const std::array<std::string, kVersionKeyCount + 1> keys = {
        "Comments",        "InternalName", "ProductName",  "CompanyName", "LegalCopyright",
        "ProductVersion",  "FileDescription", "LegalTrademarks", "PrivateBuild", "FileVersion",
        "OriginalFilename", "SpecialBuild", "Ready"};
    return keys;
}

std::string FindVersionString(std::string_view block, std::string_view key) {
    const std::size_t units = block.size() / 2;  // an odd last byte is no character
    const std::u16string needle = u'\x0001' + Utf16(key) + u'\0';
    if (key.empty() || units < needle.size()) return {};
    for (std::size_t at = 0; at + needle.size() <= units; ++at) {
        if (!MatchesAt(block, at, needle)) continue;
        // The entry's length word sits two words before its type word; the value never runs past it.
        std::size_t end = units;
        if (at >= 2) end = std::min(units, (2 * (at - 2) + UnitAt(block, at - 2)) / 2);
        std::size_t value = (2 * (at + needle.size()) + 3) / 4 * 2;  // in units, on a 32-bit boundary
        std::u16string text;
        for (std::size_t u = value; u < end && UnitAt(block, u) != 0; ++u) text += UnitAt(block, u);
        return Utf8(text);
    }
    return {};
}

std::string GetVersionString(const std::string& file, int keyIndex) {
    if (keyIndex < 0 || keyIndex >= kVersionKeyCount) return {};
    std::uint32_t size = platform::FileVersionInfoSize(file);
    if (size == 0 || size > 0x7FFFFFFFu) return {};
    // The size comes from the file's resource directory, which a damaged file fills with anything.
    // A block's length is a 16-bit word, so 64 KiB hold every block; the call cuts the rest.
    constexpr std::uint32_t kLargestBlock = 0x10000;
    auto block = platform::FileVersionInfo(file, std::min(size, kLargestBlock));
    if (!block) return {};
    return FindVersionString(*block, VersionKeys()[keyIndex]);
}

}  // namespace vyr
