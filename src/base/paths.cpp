/*
 * Cleans up paths that come from shortcuts, the registry and drops, and moves whole files in and
 * out of memory. NormalizePath strips quotes and doubled backslashes, then either expands %NAME%
 * references through ExpandAll and ExpandEnvVars or, when there are none or expansion stops, swaps
 * kernel-style prefixes for WindowsPath or looks a bare name up in the system folders. WindowsPath
 * and SystemPath are read from the globals, each ending in a backslash. The file helpers take
 * 1-based offsets and return nothing rather than partial data.
 */
#include "base/paths.h"

#include "base/globals.h"
#include "base/text.h"
#include "platform/files.h"
#include "platform/system.h"

namespace vyr {

namespace {

// A variable whose value names a variable again must not keep the expansion going for ever, nor
// let a value that names itself twice grow the text without end.
constexpr int kMaxExpansions = 64;
constexpr std::size_t kMaxExpandedLength = 32767;

// True when every reference was expanded and the work is done.
bool ExpandAll(std::string& path) {
    // Kept so that a runaway expansion can be undone in full.
    const std::string original = path;
    for (int round = 0; path.find('%') != std::string::npos; ++round) {
        // At either limit the path goes back to its text before any expansion, and the caller then
        // tries prefixes and bare names on it.
        if (round == kMaxExpansions || path.size() > kMaxExpandedLength) {
            path = original;
            return false;
        }
        // A reference that cannot be expanded stops the loop with the expansions made so far kept
        // in the path.
        if (!ExpandEnvVars(path)) return false;
    }
    return true;
}

// The kernel-style prefixes of registry entries. The test ignores letter case, the
// replacement does not. True when one applied.
bool ReplacePrefixes(std::string& path) {
    static constexpr const char* kDevicePrefix = "\\?" "?\\";  // split: not a trigraph
    const std::string lower = LowerAscii(path);
    auto has = [&lower](const char* text) { return lower.find(text) != std::string::npos; };
    // Only the first prefix found, in this order, is replaced. Example: with WindowsPath
    // "C:\Windows\", "\systemroot\system32\a.sys" becomes "C:\Windows\system32\a.sys", the
    // folder's trailing backslash standing in for the prefix's.
    if (has("\\systemroot\\"))
        path = ReplaceAll(path, "\\systemroot\\", WindowsPath);
    else if (has(kDevicePrefix))
        path = ReplaceAll(path, kDevicePrefix, "");
    else if (has("\\windows\\"))
        path = ReplaceAll(path, "\\windows\\", WindowsPath);
    else if (has("\\winnt\\"))
        path = ReplaceAll(path, "\\winnt\\", WindowsPath);
    else if (!lower.empty() && lower[0] == '@')
        path = ReplaceAll(path, "@", "");
    else
        return false;
    return true;
}

void ResolveBareName(std::string& path) {
    // Tried in this order; the first that exists and is not a plain folder replaces the path, and
    // when none does the path is left as it was.
    const std::string candidates[] = {
        WindowsPath + "SysWOW64\\Drivers\\" + path, WindowsPath + "SysWOW64\\" + path,
        SystemPath + "Drivers\\" + path,            SystemPath + path,
        WindowsPath + path,
    };
    for (const std::string& candidate : candidates) {
        if (auto found = ExistingNonFolder(candidate)) {
            path = *found;
            return;
        }
    }
}

}  // namespace

std::string NormalizePath(std::string path, bool resolveBare) {
    path = ReplaceAll(path, "\"", "");
    path = ReplaceAll(path, "\\\\", "\\");
    // A fully expanded path skips the prefix and bare-name steps.
    if (path.find('%') != std::string::npos && ExpandAll(path)) return TrimNull(path);
    if (!ReplacePrefixes(path) && resolveBare) ResolveBareName(path);
    return TrimNull(path);
}

bool ExpandEnvVars(std::string& path) {
    auto first = path.find('%');
    if (first == std::string::npos) return false;
    auto second = path.find('%', first + 1);
    if (second == std::string::npos) return false;
    // Both percent signs included, e.g. "%TEMP%\a" gives "%TEMP%", looked up as TEMP; ReplaceAll
    // then swaps every copy, so "%X%;%X%" needs one round.
    std::string reference = path.substr(first, second - first + 1);
    std::string value = platform::EnvironmentVariable(reference.substr(1, reference.size() - 2));
    if (value.empty()) return false;
    path = ReplaceAll(path, reference, value);
    return true;
}

std::string ExpandedPath(std::string_view path) { return NormalizePath(TrimNull(path), true); }

std::optional<std::string> ExistingPath(std::string_view path) {
    std::string trimmed = TrimNull(path);
    if (!PathIsPresent(trimmed)) return std::nullopt;
    return trimmed;
}

std::optional<std::string> ExistingNonFolder(std::string_view path) {
    std::optional<std::string> found = ExistingPath(path);
    // A folder whose attributes hold more than the directory bit still counts as found.
    if (found && platform::FileAttributes(*found) == platform::kAttrDirectory) return std::nullopt;
    return found;
}

std::string WithTrailingSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    return folder;
}

std::string SpecialFolder(int csidl) { return WithTrailingSlash(platform::SpecialFolderPath(csidl)); }

std::string UserName() {
    std::u16string name = Utf16(platform::LogonUserName());
    // Counted in UTF-16 code units before converting back.
    if (name.size() > 32) name.resize(32);
    return Utf8(name);
}

std::uint64_t FileLength(const std::string& path) {
    if (path.empty()) return 0;
    return platform::FileSize(path).value_or(0);
}

std::optional<std::string> ReadFileChunk(const std::string& path, std::uint64_t offset, std::uint64_t length) {
    if (offset < 1) return std::nullopt;
    auto bytes = platform::ReadWholeFile(path);
    // offset - 1 is checked against the size first, so size - (offset - 1) cannot wrap. Example: a
    // 10-byte file with offset 10 and length 1 gives its last byte; offset 11 with length 0 gives
    // an empty text; offset 12 gives nothing.
    if (!bytes || offset - 1 > bytes->size() || length > bytes->size() - (offset - 1)) return std::nullopt;
    return bytes->substr(offset - 1, length);
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
    if (path.empty()) return std::nullopt;
    return platform::ReadWholeFile(path);
}

std::optional<std::string> ReadFileOfSize(const std::string& path, std::uint64_t size) {
    // The size is compared before any byte is read; a size that cannot be learned gives nothing as
    // well.
    if (platform::FileSize(path) != size) return std::nullopt;
    auto bytes = ReadFileBytes(path);
    if (bytes && bytes->size() != size) return std::nullopt;  // changed in between
    return bytes;
}

bool WriteFileBytes(const std::string& path, std::string_view bytes) {
    return !path.empty() && platform::WriteWholeFile(path, bytes);
}

bool PathIsPresent(const std::string& path) {
    return !path.empty() && platform::FileAttributes(path) != platform::kInvalidFileAttributes;
}

}  // namespace vyr
