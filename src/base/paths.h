// Testing and normalising the paths that come from shortcut files, the registry and drops, and
// moving whole files in and out of memory.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vyr {

// The path through TrimNull and NormalizePath with bare-name resolution, whether or not it exists.
std::string ExpandedPath(std::string_view path);
// The path through TrimNull, when that is not empty and the system knows it.
std::optional<std::string> ExistingPath(std::string_view path);
// As ExistingPath, but nothing for a plain folder (attributes exactly "directory").
std::optional<std::string> ExistingNonFolder(std::string_view path);
std::string NormalizePath(std::string path, bool resolveBare);
// Replaces the first %NAME% reference, everywhere it occurs; false when there is none or the
// variable is empty or unknown.
bool ExpandEnvVars(std::string& path);
// The special folder with a trailing "\", empty when the system does not know it.
std::string SpecialFolder(int csidl);
// The log-on name, at most 32 characters.
std::string UserName();
std::uint64_t FileLength(const std::string& path);
// Exactly `length` bytes from the 1-based file position `offset`; nothing when the file is
// shorter or cannot be read.
std::optional<std::string> ReadFileChunk(const std::string& path, std::uint64_t offset, std::uint64_t length);

// The whole file; nothing for an empty path or a file that cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);
// The whole file when it holds exactly `size` bytes; a file of any other length is not read, so
// a damaged or hostile one of any size costs nothing.
std::optional<std::string> ReadFileOfSize(const std::string& path, std::uint64_t size);
// Creates or truncates the file and writes the bytes; false on any failure.
bool WriteFileBytes(const std::string& path, std::string_view bytes);
// True when the path, exactly as given, names an existing file or folder.
bool PathIsPresent(const std::string& path);

// Appends "\" unless the text is empty or ends with one.
std::string WithTrailingSlash(std::string folder);

}  // namespace vyr
