/*
 * Reads, writes and deletes registry values and keys addressed by one text path such as
 * "HKEY_CURRENT_USER\Software\A". ParseRegPath splits each path into a root handle and the subkey
 * under it; every other call parses first and gives up with an empty result or 0 when the root is
 * unknown. Opened keys are held in OpenKey so they are closed on every return. Text values travel
 * in the system ANSI code page, converted from and to UTF-8; DWORD values are 32-bit signed
 * numbers parsed from decimal text.
 */
#include "base/registry_access.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "base/rounding.h"
#include "base/text.h"
#include "platform/text.h"

namespace vyr {

namespace {

// Returned by RegWriteValue when a DWORD's text is not a number that fits.
constexpr long kErrorInvalidParameter = 87;
// Bytes for reading a text value; a value whose query does not succeed with this buffer reads as
// empty.
constexpr std::uint32_t kTextBufferSize = 1024;

// Closes an opened key when it goes out of scope.
class OpenKey {
public:
    OpenKey() = default;
    ~OpenKey() {
        if (key_) platform::RegKeyClose(key_);
    }
    // Not copyable, so each opened key is closed once.
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    // Hands the slot to RegKeyOpen or RegKeyCreate to fill; a key left at 0 is never closed.
    platform::RegKey* out() { return &key_; }
    platform::RegKey get() const { return key_; }

private:
    platform::RegKey key_ = 0;
};

std::string ToAnsiText(const std::string& utf8) { return platform::ToAnsi(Utf16(utf8)); }

// A decimal number as the user would write it ("12.5", " -3", "1e3"); nothing when it is not one
// or does not fit 32 bits after rounding.
std::optional<std::int32_t> ParseNumber(const std::string& text) {
    std::string trimmed = TrimNull(text);
    double value = 0;
    // from_chars must take the whole trimmed text and give a finite value: "1e3" gives 1000, while
    // "12x" stops early and gives nothing.
    auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (error != std::errc() || end != trimmed.data() + trimmed.size() || !std::isfinite(value)) return std::nullopt;
    double rounded = RoundHalfEven(value);
    // Checked while still a double, so the cast below is always in range; "2147483648" gives
    // nothing.
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

}  // namespace

std::string ResultText(const RegResult& result) {
    if (auto* text = std::get_if<std::string>(&result)) return *text;
    // A number comes back as decimal text, e.g. -5 as "-5"; an empty result gives an empty text.
    if (auto* number = std::get_if<std::int32_t>(&result)) return std::to_string(*number);
    return {};
}

platform::RegKey ParseRegPath(const std::string& path, std::string& subKey, std::string& lastPart) {
    // Example: "HKEY_CURRENT_USER\Software\A\B" gives the root name "HKEY_CURRENT_USER", subKey
    // "Software\A\B" and lastPart "B"; a path with no backslash gives an empty subKey and itself
    // as lastPart.
    auto first = path.find('\\');
    std::string rootName = first == std::string::npos ? path : path.substr(0, first);
    subKey = first == std::string::npos ? std::string() : path.substr(first + 1);
    auto last = path.rfind('\\');
    lastPart = last == std::string::npos ? path : path.substr(last + 1);

    static const std::pair<const char*, platform::RegKey> kRoots[] = {
        {"HKEY_CLASSES_ROOT", platform::kHkeyClassesRoot},   {"HKEY_CURRENT_USER", platform::kHkeyCurrentUser},
        {"HKEY_LOCAL_MACHINE", platform::kHkeyLocalMachine}, {"HKEY_USERS", platform::kHkeyUsers},
        {"HKEY_PERFORMANCE_DATA", platform::kHkeyPerformanceData},
        {"HKEY_CURRENT_CONFIG", platform::kHkeyCurrentConfig}, {"HKEY_DYN_DATA", platform::kHkeyDynData},
    };
    std::string upper = rootName;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // Compared after ASCII upper-casing, so "hkey_users" matches; short forms such as "HKCU" are
    // not in the table and give 0.
    for (const auto& [name, root] : kRoots)
        if (upper == name) return root;
    return 0;
}

RegResult RegReadValue(const std::string& keyPath, const std::string& valueName) {
    std::string subKey, lastPart;
    platform::RegKey root = ParseRegPath(keyPath, subKey, lastPart);
    if (!root) return {};
    OpenKey key;
    if (platform::RegKeyOpen(root, subKey, key.out()) != platform::kErrorSuccess) return {};
    std::uint32_t type = 0;
    // The first query passes no buffer and learns only the type.
    if (platform::RegValueQuery(key.get(), valueName, &type, nullptr, nullptr) != platform::kErrorSuccess) return {};
    switch (type) {
        case platform::kRegSz:
        case platform::kRegExpandSz:
        case platform::kRegBinary:
        case platform::kRegMultiSz: {
            std::uint8_t buffer[kTextBufferSize];
            std::uint32_t size = kTextBufferSize;
            // size goes in as the buffer's capacity and comes back as the number of bytes stored.
            if (platform::RegValueQuery(key.get(), valueName, nullptr, buffer, &size) != platform::kErrorSuccess)
                return {};
            // A stored terminating zero is part of the size and so of the text, as callers expect.
            return Utf8(platform::FromAnsi(std::string_view(reinterpret_cast<const char*>(buffer), size)));
        }
        case platform::kRegDword: {
            std::uint8_t bytes[4] = {};
            std::uint32_t size = sizeof bytes;
            if (platform::RegValueQuery(key.get(), valueName, nullptr, bytes, &size) != platform::kErrorSuccess)
                return {};
            std::int32_t number = 0;
            // The four stored bytes become the number in the same layout RegWriteValue copies them
            // out of.
            std::memcpy(&number, bytes, sizeof number);
            return number;
        }
        // Any other type reads as empty.
        default: return {};
    }
}

long RegWriteValue(const std::string& keyPath, const std::string& valueName, const std::string& valueText,
                   std::uint32_t valueType) {
    std::string subKey, lastPart;
    platform::RegKey root = ParseRegPath(keyPath, subKey, lastPart);
    // An unknown root returns 0 without writing, as does an unsupported type below.
    if (!root) return 0;
    std::string data;
    // The value's size is the count of ANSI bytes; no terminating zero is added here.
    if (valueType == platform::kRegSz || valueType == platform::kRegExpandSz) {
        // The whole ANSI form: a multi-byte code page needs more bytes than characters.
        data = ToAnsiText(valueText);
    } else if (valueType == platform::kRegDword) {
        auto number = ParseNumber(valueText);
        if (!number) return kErrorInvalidParameter;
        data.resize(4);
        std::memcpy(data.data(), &*number, 4);
    } else {
        return 0;
    }
    OpenKey key;
    long status = platform::RegKeyCreate(root, subKey, key.out());
    // A failure to open or make the key is returned as it came.
    if (status != platform::kErrorSuccess) return status;
    return platform::RegValueSet(key.get(), valueName, valueType, reinterpret_cast<const std::uint8_t*>(data.data()),
                                 static_cast<std::uint32_t>(data.size()));
}

long DeleteRegKey(const std::string& keyPath, const std::string& subKeyName) {
    std::string subKey, lastPart;
    platform::RegKey root = ParseRegPath(keyPath, subKey, lastPart);
    if (!root) return 0;
    // A path that is a bare root deletes subKeyName directly under the root; otherwise it is
    // deleted under the opened subkey.
    if (subKey.empty()) return platform::RegKeyDelete(root, subKeyName);
    OpenKey key;
    long status = platform::RegKeyOpen(root, subKey, key.out());
    if (status != platform::kErrorSuccess) return status;
    return platform::RegKeyDelete(key.get(), subKeyName);
}

long DeleteRegValue(const std::string& keyPath, const std::string& valueName) {
    std::string subKey, lastPart;
    platform::RegKey root = ParseRegPath(keyPath, subKey, lastPart);
    if (!root) return 0;
    OpenKey key;
    long status = platform::RegKeyOpen(root, subKey, key.out());
    if (status != platform::kErrorSuccess) return status;
    // The status of the deletion is returned as it came.
    return platform::RegValueDelete(key.get(), valueName);
}

}  // namespace vyr
