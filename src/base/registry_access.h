// The only road from the program to the registry: keys named by one full path that begins with
// the root's name, e.g. "HKEY_CURRENT_USER\SOFTWARE\VYR Zevarev\System".
#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include "platform/registry.h"

namespace vyr {

// Empty when nothing could be read; text for types 1, 2, 3 and 7; a number for type 4.
using RegResult = std::variant<std::monostate, std::string, std::int32_t>;

inline bool IsEmpty(const RegResult& result) { return std::holds_alternative<std::monostate>(result); }
// The text of a result; a number as its decimal text; empty for an empty result.
std::string ResultText(const RegResult& result);

// The root named by the first component (0 when unrecognised); `subKey` gets everything after
// the first backslash, `lastPart` everything after the last.
platform::RegKey ParseRegPath(const std::string& path, std::string& subKey, std::string& lastPart);
RegResult RegReadValue(const std::string& keyPath, const std::string& valueName);
// Type 1 and 2 store the text without a terminating zero; type 4 stores the number the text
// parses to, rounded half to even. Returns the system status code (0 = success).
long RegWriteValue(const std::string& keyPath, const std::string& valueName, const std::string& valueText,
                   std::uint32_t valueType);
long DeleteRegKey(const std::string& keyPath, const std::string& subKeyName);
long DeleteRegValue(const std::string& keyPath, const std::string& valueName);

}  // namespace vyr
