// The file system through the ANSI entry points. Paths are Windows paths ("C:\Users\..."), UTF-8 in
// the core; names compare case-insensitively as on NTFS. No call throws; failures are results.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

constexpr std::uint32_t kInvalidFileAttributes = 0xFFFFFFFFu;
constexpr std::uint32_t kAttrReadOnly = 0x01;
constexpr std::uint32_t kAttrHidden = 0x02;
constexpr std::uint32_t kAttrSystem = 0x04;
constexpr std::uint32_t kAttrDirectory = 0x10;
constexpr std::uint32_t kAttrArchive = 0x20;
constexpr std::uint32_t kAttrNormal = 0x80;

// GetFileAttributesA: the attribute bits, or kInvalidFileAttributes when the path does not exist.
std::uint32_t FileAttributes(const std::string& path);
// CopyFileA: copies over an existing file unless failIfExists; false on failure.
bool CopyFileTo(const std::string& from, const std::string& to, bool failIfExists);
// DeleteFileA: false when the file is missing, is a folder or cannot be removed.
bool RemoveFile(const std::string& path);
// CreateDirectoryA: one level; false when it exists already or the parent is missing.
bool MakeFolder(const std::string& path);

struct FolderEntry {
    std::string name;  // without the folder
    std::uint32_t attributes = 0;
    std::uint64_t size = 0;
};
// FindFirstFileA/FindNextFileA over a pattern such as "C:\Data\*.png" ("*" and "?" in the last
// component only); "." and ".." are left out. Empty when nothing matches.
std::vector<FolderEntry> ListFolder(const std::string& pattern);

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);
// Creates or truncates the file and writes the bytes; false on any failure.
bool WriteWholeFile(const std::string& path, std::string_view bytes);
// Size of the file in bytes, or nothing when it cannot be opened.
std::optional<std::uint64_t> FileSize(const std::string& path);

}  // namespace platform
