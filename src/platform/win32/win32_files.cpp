/*
 * Wraps the system's ANSI file calls for the core. Every path is converted from UTF-8 on the way
 * in, and every listed name goes back to UTF-8 on the way out. Whole-file reads and writes hold a
 * FileHandle, which closes the kernel handle on every return path, and failures come back as false
 * or an empty optional.
 */
#include <windows.h>

#include <new>

#include "platform/files.h"
#include "platform/win32/convert.h"

using platform::win32::Ansi;
using platform::win32::Utf8;

namespace {

// Owns a kernel file handle.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (valid()) CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    // CreateFileA reports failure as INVALID_HANDLE_VALUE, not null, so that is the only value
    // treated as no handle.
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

}  // namespace

namespace platform {

// For a missing path this is INVALID_FILE_ATTRIBUTES, with all bits set.
std::uint32_t FileAttributes(const std::string& path) { return GetFileAttributesA(Ansi(path).c_str()); }

bool CopyFileTo(const std::string& from, const std::string& to, bool failIfExists) {
    return CopyFileA(Ansi(from).c_str(), Ansi(to).c_str(), failIfExists) != 0;
}

bool RemoveFile(const std::string& path) { return DeleteFileA(Ansi(path).c_str()) != 0; }

bool MakeFolder(const std::string& path) { return CreateDirectoryA(Ansi(path).c_str(), nullptr) != 0; }

std::vector<FolderEntry> ListFolder(const std::string& pattern) {
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA(Ansi(pattern).c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return entries;
    do {
        std::string name = data.cFileName;
        // The folder's own entry and its parent entry are skipped. A pattern with no match gives
        // an empty list.
        if (name == "." || name == "..") continue;
        // The size joins the two halves: high 1 and low 16 give 4294967312.
        std::uint64_t size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
        entries.push_back({Utf8(name), data.dwFileAttributes, size});
    } while (FindNextFileA(find, &data));
    FindClose(find);
    return entries;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    // Opened with read and write sharing, so a file that another process has open for writing can
    // still be read.
    FileHandle file(CreateFileA(Ansi(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return std::nullopt;
    LARGE_INTEGER size;
    // Files over 0x7FFFFFFF bytes are refused, so the size fits one ReadFile count.
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart > 0x7FFFFFFF) return std::nullopt;
    // A 32-bit process may not find that much room; the promise is a result, not an exception.
    std::string bytes;
    try {
        bytes.resize(static_cast<std::size_t>(size.QuadPart));
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    DWORD done = 0;
    // An empty file skips ReadFile and returns an empty string. A short read fails the whole call.
    if (!bytes.empty() && (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) ||
                           done != bytes.size()))
        return std::nullopt;
    return bytes;
}

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
    // CREATE_ALWAYS replaces an existing file or makes a new one, and share mode 0 keeps others
    // out while it is written. Empty bytes leave an empty file.
    FileHandle file(CreateFileA(Ansi(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return false;
    DWORD done = 0;
    if (!bytes.empty() &&
        (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) || done != bytes.size()))
        return false;
    // Success is reported only once the flush to disk succeeds.
    return FlushFileBuffers(file.get()) != 0;
}

std::optional<std::uint64_t> FileSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    // A folder gets no size here, just like a missing path.
    if (!GetFileAttributesExA(Ansi(path).c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

}  // namespace platform
