#include "items/discovery.h"

#include <optional>

#include "base/globals.h"
#include "base/paths.h"
#include "base/text.h"
#include "items/associations.h"
#include "items/classify.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "store/item_store.h"

namespace vyr {
namespace {

// Upper-case letters give at most 26 roots.
constexpr std::size_t kMaxDrives = 26;
constexpr std::uint32_t kDriveListChars = 1024;

void AddIfKnown(const std::string& folder, const std::string& name, int slot) {
    // An unknown special folder is empty; its name alone would be taken relative to wherever the
    // program was started.
    if (!folder.empty()) AddPathToSlot(folder + name, slot);
}

// The program of a "LocalServer32" entry: up to its last ".EXE", without the quotes around it.
std::string ServerProgram(const std::string& server) {
    std::string program = server;
    std::size_t exe = UpperAscii(program).rfind(".EXE");
    if (exe != std::string::npos) program = TrimNull(program.substr(0, exe + 4));
    if (!program.empty() && program.front() == '"') {
        program.erase(0, 1);
        if (!program.empty() && program.back() == '"') program.pop_back();
    }
    return program;
}

}  // namespace

bool GroupHasRoom(int slot) {
    if (!IsSlot(slot) || IsFull(slot)) return false;
    const GroupList& list = GroupLists[slot];
    return list.Count + 1 < static_cast<int>(list.Members.size()) && FindFreeItem(false) != 0;
}

void AddFolderContents(int slot, const std::string& folder, const std::string& pattern, int mode) {
    if (folder.empty()) return;
    for (const platform::FolderEntry& entry : platform::ListFolder(folder + pattern)) {
        if (!GroupHasRoom(slot)) return;
        if (entry.attributes & platform::kAttrHidden) continue;
        if (entry.name == "." || entry.name == "..") continue;
        if (mode == kArchiveEntriesOnly && !(entry.attributes & platform::kAttrArchive)) continue;
        AddPathToSlot(folder + entry.name, slot);
    }
}

void AddSystemFolders(int slot) {
    if (OsMajorVersion > 5) AddIfKnown(WindowsPath, "Explorer.exe", slot);
    for (const std::string* folder : {&PersonalPath, &MyPicturesPath, &MyMusicPath, &MyVideosPath, &FavoritesPath,
                                      &ProgramFilesPath, &WindowsPath, &SystemPath})
        AddIfKnown(*folder, "", slot);
    // Collected first and added without letting other events in: a click must not re-enter the
    // caller half-way through a group. An empty drive is tested without the system asking for a disk.
    std::vector<std::string> roots = platform::LogicalDriveRoots(kDriveListChars);
    if (roots.size() > kMaxDrives) roots.resize(kMaxDrives);
    platform::CriticalErrorBoxesOff quiet;
    for (const std::string& root : roots) AddPathToSlot(root, slot);
}

void AddOfficePrograms(int slot) {
    for (const char* name : {"Word.Application", "Excel.Application", "Access.Application", "PowerPoint.Application",
                             "FrontPage.Application"}) {
        std::string clsid = DefaultValue("HKEY_CLASSES_ROOT\\" + std::string(name) + "\\CLSID");
        if (clsid.empty()) continue;
        std::string program = ServerProgram(DefaultValue("HKEY_CLASSES_ROOT\\CLSID\\" + clsid + "\\LocalServer32"));
        if (std::optional<std::string> found = ExistingPath(ExpandedPath(program))) AddPathToSlot(*found, slot);
    }
}

}  // namespace vyr
