// Finding what the default groups hold on this machine: the desktop folders' entries, the system
// folders and drives, the installed office programs. Every path found goes to AddPathToSlot.
#pragma once
#include <string>

namespace vyr {

constexpr int kEveryVisibleEntry = 0;
constexpr int kArchiveEntriesOnly = 1;

// Adds the visible entries of the folder (with its trailing "\") that match the pattern, files and
// folders alike, without descending. Stops when the slot's group or the item pool is full; a
// folder the system does not know adds nothing.
void AddFolderContents(int slot, const std::string& folder, const std::string& pattern, int mode);
// The shell (on systems from major version 6), the user's and the system's folders, every drive.
void AddSystemFolders(int slot);
// The programs registered for the office suite's automation names that exist on this machine.
void AddOfficePrograms(int slot);
// True while the slot's member list can take one more member and a pool record is free.
bool GroupHasRoom(int slot);

}  // namespace vyr
