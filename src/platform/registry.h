// The registry through the ANSI entry points, with the system's status codes and buffer rules:
// a query with no buffer reports type and size; a buffer too small fails with kErrorMoreData.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

using RegKey = std::uintptr_t;
constexpr RegKey kHkeyClassesRoot = 0x80000000u;
constexpr RegKey kHkeyCurrentUser = 0x80000001u;
constexpr RegKey kHkeyLocalMachine = 0x80000002u;
constexpr RegKey kHkeyUsers = 0x80000003u;
constexpr RegKey kHkeyPerformanceData = 0x80000004u;
constexpr RegKey kHkeyCurrentConfig = 0x80000005u;
constexpr RegKey kHkeyDynData = 0x80000006u;

constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kRegExpandSz = 2;
constexpr std::uint32_t kRegBinary = 3;
constexpr std::uint32_t kRegDword = 4;
constexpr std::uint32_t kRegMultiSz = 7;

constexpr long kErrorSuccess = 0;
constexpr long kErrorFileNotFound = 2;
constexpr long kErrorAccessDenied = 5;
constexpr long kErrorInvalidHandle = 6;
constexpr long kErrorBadPathname = 161;
constexpr long kErrorMoreData = 234;

// RegOpenKeyA: an empty subKey opens the key itself; one that begins with a backslash is refused
// with kErrorBadPathname (so are the create and delete calls).
long RegKeyOpen(RegKey parent, const std::string& subKey, RegKey* result);
// RegCreateKeyA: opens the key, creating every missing level.
long RegKeyCreate(RegKey parent, const std::string& subKey, RegKey* result);
long RegKeyClose(RegKey key);
// RegQueryValueExA. type, data and size may each be null; *size is the buffer size on entry and
// the stored size on return.
long RegValueQuery(RegKey key, const std::string& name, std::uint32_t* type, std::uint8_t* data,
                   std::uint32_t* size);
// RegSetValueExA: stores exactly the bytes given.
long RegValueSet(RegKey key, const std::string& name, std::uint32_t type, const std::uint8_t* data,
                 std::uint32_t size);
// RegDeleteKeyA: one key; a key that still has subkeys is refused; an empty subKey deletes the
// opened key itself.
long RegKeyDelete(RegKey parent, const std::string& subKey);
// RegDeleteValueA.
long RegValueDelete(RegKey key, const std::string& name);

}  // namespace platform
