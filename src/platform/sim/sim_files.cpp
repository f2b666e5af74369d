/*
 * Keeps the simulated file system in memory as a map from a cleaned, upper-case path key to a node
 * that holds the path as first created, its attributes, a folder flag and its bytes. Paths from
 * the program pass through Absolute, CleanPath and PathKey, so spelling, slash direction and
 * letter case all lead to the same node. The platform calls require a valid drive path and an
 * existing parent folder, and count against the per-kind fault plans. The test-side calls under
 * sim create missing folders and skip both faults and read-only checks.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/files.h"
#include "platform/sim/state.h"

namespace sim::detail {

// Only ASCII a to z change, so code-page letters above 127 keep their case and compare exactly.
std::string UpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Forward slashes and repeated separators are accepted as the system accepts them; a trailing
// separator is dropped except after a drive.
static std::string CleanPath(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == '/') c = '\\';
        if (c == '\\' && !out.empty() && out.back() == '\\') continue;
        out += c;
    }
    // The size test keeps the separator of a root: "c:/a//b/" becomes "c:\a\b", while "C:\" stays
    // as it is.
    if (out.size() > 3 && out.back() == '\\') out.pop_back();
    // A bare drive such as "C:" becomes "C:\", so it reaches the same node as the root.
    if (out.size() == 2 && out[1] == ':') out += '\\';
    return out;
}

std::string PathKey(const std::string& path) { return UpperAscii(CleanPath(path)); }

// Gives the containing folder: "C:\A\B" gives "C:\A", and "C:\A" gives "C:\" because its last
// separator sits at index 2. A root, anything shorter, or a name with no separator gives empty,
// which Find matches with no node.
std::string ParentPath(const std::string& path) {
    std::string clean = CleanPath(path);
    if (clean.size() <= 3) return {};
    auto slash = clean.rfind('\\');
    if (slash == std::string::npos) return {};
    return slash == 2 ? clean.substr(0, 3) : clean.substr(0, slash);
}

// Every call counts, even one that then succeeds, and a plan fires only once, when the count
// equals failAt exactly. Callers run their own checks first, so a refused call advances no count.
bool ShouldFail(FileOp op) {
    FaultPlan& plan = M().faults[static_cast<int>(op)];
    ++plan.count;
    if (plan.failAt > 0 && plan.count == plan.failAt) return true;
    return false;
}

}  // namespace sim::detail

using namespace sim::detail;

namespace {

FileNode* Find(const std::string& path) {
    auto it = M().files.find(PathKey(path));
    return it == M().files.end() ? nullptr : &it->second;
}

bool ParentIsFolder(const std::string& path) {
    FileNode* parent = Find(ParentPath(path));
    return parent && parent->isFolder;
}

// Accepts only the drive form "X:\..." with no wildcard or quote characters, so a UNC path fails
// here. The first character is not checked to be a letter.
bool IsValidPath(const std::string& path) {
    std::string clean = PathKey(path);
    return clean.size() >= 3 && clean[1] == ':' && clean[2] == '\\' &&
           clean.find_first_of("*?\"<>|") == std::string::npos;
}

// A path with no drive names something in the current folder, as the system reads it: the
// program's own folder here, so that a relative name the core lets through finds real files.
std::string Absolute(const std::string& path) {
    // With the program file at "C:\P\app.exe", "data.txt" becomes "C:\P\data.txt" and "\data.txt"
    // becomes "C:\data.txt". A drive-qualified path, a "\\" path or an empty one passes through
    // unchanged.
    if (path.empty() || (path.size() >= 2 && path[1] == ':') || path.rfind("\\\\", 0) == 0) return path;
    std::string folder = ParentPath(M().programFile);
    if (path[0] == '\\' || path[0] == '/') return folder.substr(0, 2) + path;
    return folder + "\\" + path;
}

// "*" and "?" matching, case-insensitive.
bool MatchesExactly(const std::string& name, const std::string& pattern) {
    // Backtracks to the last "*": on a mismatch the star takes one more name character and
    // matching resumes just after it. Letter case is ignored only because callers upper-case both
    // sides.
    std::size_t n = 0, p = 0, starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n, ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++, starN = n;
        } else if (starP != std::string::npos) {
            p = starP + 1, n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// As the system matches: a pattern ending in ".*" also takes a name without a dot, so "*.*"
// lists every entry.
bool Matches(const std::string& name, const std::string& pattern) {
    // "*.*" against "README": the exact match fails for want of a dot, then the pattern "*" takes
    // it.
    if (MatchesExactly(name, pattern)) return true;
    return pattern.size() >= 2 && pattern.ends_with(".*") && name.find('.') == std::string::npos &&
           MatchesExactly(name, pattern.substr(0, pattern.size() - 2));
}

}  // namespace

namespace platform {

// An invalid path, or one on a drive without a medium, reports invalid attributes without a
// lookup. No fault plan is consulted here.
std::uint32_t FileAttributes(const std::string& given) {
    std::string path = Absolute(given);
    FileNode* node = IsValidPath(path) && DriveReadable(path) ? Find(path) : nullptr;
    return node ? node->attributes : kInvalidFileAttributes;
}

// Both paths are used as given, with no current-folder resolution. The copy gains the archive bit,
// and an existing target keeps the spelling it was created with.
bool CopyFileTo(const std::string& from, const std::string& to, bool failIfExists) {
    FileNode* source = Find(from);
    if (!source || source->isFolder || !IsValidPath(to) || !ParentIsFolder(to)) return false;
    FileNode* target = Find(to);
    if (target && (failIfExists || target->isFolder || (target->attributes & kAttrReadOnly)))
        return false;
    if (ShouldFail(sim::FileOp::Copy)) return false;
    std::string data = source->data;
    std::uint32_t attributes = source->attributes | kAttrArchive;
    FileNode& node = M().files[PathKey(to)];
    if (node.path.empty()) node.path = to;
    node.isFolder = false;
    node.attributes = attributes;
    node.data = std::move(data);
    return true;
}

// Folders and read-only files are refused before the delete count moves.
bool RemoveFile(const std::string& path) {
    FileNode* node = Find(path);
    if (!node || node->isFolder || (node->attributes & kAttrReadOnly)) return false;
    if (ShouldFail(sim::FileOp::Delete)) return false;
    M().files.erase(PathKey(path));
    return true;
}

// Creates one level only and fails if anything already exists at the path. It is not subject to
// fault injection.
bool MakeFolder(const std::string& path) {
    if (!IsValidPath(path) || Find(path) || !ParentIsFolder(path)) return false;
    FileNode& node = M().files[PathKey(path)];
    node.path = path;
    node.isFolder = true;
    node.attributes = kAttrDirectory;
    return true;
}

// The last path component is the name pattern. Every node is scanned, and only direct children of
// the folder are kept: the length test skips the folder's own key. Entries come out in upper-case
// key order and carry the name as it was created.
std::vector<FolderEntry> ListFolder(const std::string& given) {
    std::vector<FolderEntry> entries;
    std::string pattern = Absolute(given);
    std::string folder = ParentPath(pattern);
    auto slash = pattern.find_last_of("\\/");
    if (folder.empty() || slash == std::string::npos || !DriveReadable(folder)) return entries;
    std::string namePattern = UpperAscii(pattern.substr(slash + 1));
    std::string folderKey = PathKey(folder);
    for (const auto& [key, node] : M().files) {
        if (key.size() <= folderKey.size() || ParentPath(key) != folderKey) continue;
        std::string name = node.path.substr(node.path.find_last_of('\\') + 1);
        if (!Matches(UpperAscii(name), namePattern)) continue;
        entries.push_back({name, node.attributes, node.data.size()});
    }
    return entries;
}

// A read counts toward its fault plan only for an existing file.
std::optional<std::string> ReadWholeFile(const std::string& path) {
    FileNode* node = Find(path);
    if (!node || node->isFolder) return std::nullopt;
    if (ShouldFail(sim::FileOp::Read)) return std::nullopt;
    return node->data;
}

// Writing replaces the attributes with archive alone, so an earlier hidden or system bit is lost.
bool WriteWholeFile(const std::string& path, std::string_view bytes) {
    if (!IsValidPath(path) || !ParentIsFolder(path)) return false;
    FileNode* existing = Find(path);
    if (existing && (existing->isFolder || (existing->attributes & kAttrReadOnly))) return false;
    if (ShouldFail(sim::FileOp::Write)) return false;
    FileNode& node = M().files[PathKey(path)];
    if (node.path.empty()) node.path = path;
    node.attributes = kAttrArchive;
    node.data.assign(bytes);
    return true;
}

std::optional<std::uint64_t> FileSize(const std::string& path) {
    FileNode* node = Find(path);
    if (!node || node->isFolder) return std::nullopt;
    return node->data.size();
}

}  // namespace platform

namespace sim {

// Recurses up to the drive root first, then creates each level on the way down. A root node is
// stored under its upper-case key. An existing path succeeds only if it is a folder.
bool MakeFolders(const std::string& path) {
    std::string parent = ParentPath(path);
    if (!parent.empty() && !Find(parent) && !MakeFolders(parent)) return false;
    if (FileNode* node = Find(path)) return node->isFolder;
    if (parent.empty()) {  // a drive root
        FileNode& root = M().files[PathKey(path)];
        root.path = PathKey(path);
        root.isFolder = true;
        root.attributes = platform::kAttrDirectory;
        return true;
    }
    return platform::MakeFolder(path);
}

// Skips the read-only check and fault plans, and turns an existing folder node into a file.
bool WriteFile(const std::string& path, const std::string& bytes) {
    if (!MakeFolders(ParentPath(path))) return false;
    FileNode& node = M().files[PathKey(path)];
    if (node.path.empty()) node.path = path;
    node.isFolder = false;
    node.attributes = platform::kAttrArchive;
    node.data = bytes;
    return true;
}

// Not through the platform call: a test looking at a file must not meet a planned read fault.
std::optional<std::string> ReadFile(const std::string& path) {
    FileNode* node = Find(path);
    if (!node || node->isFolder) return std::nullopt;
    return node->data;
}

bool Exists(const std::string& path) { return Find(path) != nullptr; }

// A missing path is ignored, and a folder always keeps its directory bit.
void SetAttributes(const std::string& path, std::uint32_t attributes) {
    if (FileNode* node = Find(path)) node->attributes = attributes | (node->isFolder ? platform::kAttrDirectory : 0);
}

bool ImportHostFile(const std::string& hostPath, const std::string& path) {
    std::ifstream in(hostPath, std::ios::binary);
    if (!in) return false;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return WriteFile(path, bytes);
}

// The separator added to the prefix keeps "C:\AB" out of a listing of "C:\A". The folder itself is
// excluded, and paths come in key order.
std::vector<std::string> ListTree(const std::string& folder) {
    std::vector<std::string> paths;
    std::string prefix = PathKey(folder) + "\\";
    for (const auto& [key, node] : M().files)
        if (key.compare(0, prefix.size(), prefix) == 0) paths.push_back(node.path);
    return paths;
}

// The plan is counted from the current count: if the count is 5, then FailNth(op, 2) sets failAt
// to 7, so the second operation from now fails.
void FailNth(FileOp op, int n) {
    auto& plan = M().faults[static_cast<int>(op)];
    plan.failAt = n > 0 ? plan.count + n : 0;
}

int OperationCount(FileOp op) { return M().faults[static_cast<int>(op)].count; }

}  // namespace sim
