/*
 * Thin wrappers that pass the program's opaque RegKey values and UTF-8 names to the ANSI registry
 * calls. Each one casts the key with Handle, converts names through Ansi and returns the Win32
 * status unchanged, where zero means success.
 */
#include <windows.h>

#include "platform/registry.h"
#include "platform/win32/convert.h"

using platform::win32::Ansi;

namespace {
HKEY Handle(platform::RegKey key) { return reinterpret_cast<HKEY>(key); }
}

namespace platform {

long RegKeyOpen(RegKey parent, const std::string& subKey, RegKey* result) {
    HKEY key = nullptr;
    long status = RegOpenKeyA(Handle(parent), Ansi(subKey).c_str(), &key);
    // The handle is written even on failure and stays null unless the call set one, so callers
    // check the status, not the handle.
    if (result) *result = reinterpret_cast<RegKey>(key);
    return status;
}

long RegKeyCreate(RegKey parent, const std::string& subKey, RegKey* result) {
    HKEY key = nullptr;
    long status = RegCreateKeyA(Handle(parent), Ansi(subKey).c_str(), &key);
    if (result) *result = reinterpret_cast<RegKey>(key);
    return status;
}

long RegKeyClose(RegKey key) { return RegCloseKey(Handle(key)); }

long RegValueQuery(RegKey key, const std::string& name, std::uint32_t* type, std::uint8_t* data,
                   std::uint32_t* size) {
    DWORD valueType = 0;
    // *size goes in as the capacity of data and comes back as the bytes written or, when the
    // buffer is too small, the bytes needed.
    DWORD valueSize = size ? *size : 0;
    long status = RegQueryValueExA(Handle(key), Ansi(name).c_str(), nullptr, &valueType, data, size ? &valueSize : nullptr);
    if (type) *type = valueType;
    if (size) *size = valueSize;
    return status;
}

long RegValueSet(RegKey key, const std::string& name, std::uint32_t type, const std::uint8_t* data,
                 std::uint32_t size) {
    return RegSetValueExA(Handle(key), Ansi(name).c_str(), 0, type, data, size);
}

long RegKeyDelete(RegKey parent, const std::string& subKey) {
    return RegDeleteKeyA(Handle(parent), Ansi(subKey).c_str());
}

long RegValueDelete(RegKey key, const std::string& name) { return RegDeleteValueA(Handle(key), Ansi(name).c_str()); }

}  // namespace platform
