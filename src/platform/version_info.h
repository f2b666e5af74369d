// The version-information block of a program file, as the system's version calls return it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// GetFileVersionInfoSizeA: the buffer size the block needs (at least the block's own length), 0
// when the file has no version information or cannot be read.
std::uint32_t FileVersionInfoSize(const std::string& path);
// GetFileVersionInfoA into a buffer of `size` bytes: the buffer, which starts with the block (cut
// when the buffer is smaller); nothing on failure.
std::optional<std::string> FileVersionInfo(const std::string& path, std::uint32_t size);

}  // namespace platform
