// The built-in part of the item table, rebuilt at every start: the centre, "My Computer" and
// recycle-bin menus with their commands, the stand-in pictures, and the default groups a first
// start puts in slots 3 to 8.
#pragma once
#include <functional>

namespace vyr {

// What an unused ring slot shows.
inline constexpr const char* kBlankShortcutTitle = "Blank Shortcut";
inline constexpr const char* kBlankShortcutPicture = "Shortcut.png";

// Whether the recycle bin holds anything, for the picture item 2 starts with; unset, it reads as
// empty. The start routine binds it to the shell's query.
inline std::function<bool()> RecycleBinFullQuery;

// Fills items 0, 1, 2, 9..42 and 65..103 and the member lists 0, 1 and 2.
void BuildCatalogue();
// The picture holders, items 37 to 42.
void ResetTemplates();
// Turns the slot into a blank ring slot and rebuilds its pictures.
void MakeBlankSlot(int slot);

enum DefaultGroupKind : int {
    kAllProgramsDefault = 3,
    kSystemFoldersDefault = 4,
    kAccessoriesDefault = 5,
    kOfficeDefault = 6,
    kInternetDefault = 7,
    kCheckEmailDefault = 8,
};
// Fills the slot (0: the slot numbered like the kind) with a default group (3..6) or the web or
// mail entry (7, 8), found on this machine. What the slot held before goes first; a member keeps
// its place in its list. Other kinds do nothing.
void CreateDefaultGroup(int kind, int slot);
// The default groups of slots 3 to 8, in order.
void CreateDefaultGroups();

}  // namespace vyr
