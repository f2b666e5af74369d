/*
 * Reads a file's version resource as raw bytes. The size call says how many bytes are needed, and
 * the read takes that size from the caller; a zero size or a failed read gives no value.
 */
#include <windows.h>

#include "platform/version_info.h"
#include "platform/win32/convert.h"

using platform::win32::Ansi;

namespace platform {

std::uint32_t FileVersionInfoSize(const std::string& path) {
    DWORD handle = 0;
    return GetFileVersionInfoSizeA(Ansi(path).c_str(), &handle);
}

std::optional<std::string> FileVersionInfo(const std::string& path, std::uint32_t size) {
    if (size == 0) return std::nullopt;
    std::string buffer(size, '\0');
    if (!GetFileVersionInfoA(Ansi(path).c_str(), 0, size, buffer.data())) return std::nullopt;
    return buffer;
}

}  // namespace platform
