// Interim drive table until the simulated desktop's own drive support is merged.
#include <map>

#include "platform/drives.h"
#include "platform/sim/sim.h"

namespace {

struct Drive {
    std::uint32_t type = platform::kDriveFixed;
    bool medium = true;
};

// Created on first use with drive C: at its defaults: fixed, with a medium.
std::map<char, Drive>& Drives() {
    static std::map<char, Drive> drives = {{'C', {}}};
    return drives;
}

std::uint32_t errorMode = 0;

// Upper-cases the first character of the root. An empty root gives '\0', which matches no drive,
// so DriveType reports no root folder.
char Letter(const std::string& root) {
    char c = root.empty() ? '\0' : root[0];
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

namespace platform {

std::uint32_t DriveType(const std::string& root) {
    auto it = Drives().find(Letter(root));
    return it == Drives().end() ? kDriveNoRootDir : it->second.type;
}

// The argument is unused. Roots come in letter order from the sorted map, such as "C:\".
std::vector<std::string> LogicalDriveRoots(std::uint32_t) {
    std::vector<std::string> roots;
    for (const auto& [letter, drive] : Drives()) roots.push_back(std::string(1, letter) + ":\\");
    return roots;
}

std::uint32_t SetErrorModeFlags(std::uint32_t mode) {
    std::uint32_t previous = errorMode;
    errorMode = mode;
    return previous;
}

}  // namespace platform

namespace sim {

// A drive with a medium also gets its root folder, so files can be written under it at once.
void SetDrive(char letter, std::uint32_t type, bool mediumPresent) {
    Drives()[letter] = {type, mediumPresent};
    if (mediumPresent) MakeFolders(std::string(1, letter) + ":\\");
}

void RemoveDrive(char letter) { Drives().erase(letter); }
// Always zero in this table, which never counts boxes.
int CriticalErrorBoxes() { return 0; }
std::uint32_t ErrorMode() { return errorMode; }

}  // namespace sim
