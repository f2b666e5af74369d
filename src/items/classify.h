// Turning a path into an item: its kind, title, picture, launch target and arguments. Drops on the
// ring, the default groups and the properties dialog all come through here.
#pragma once
#include <string>
#include <string_view>

namespace vyr {

// The extension of the path's last component, from its last "." and upper-cased (".LNK"); empty
// when that component has none. "C:\MY.DIR\README" has none.
std::string PathExtension(std::string_view path);
// "X:\" (or "X:"): a drive root by its form, whether or not a medium is in the drive.
bool IsDriveRootForm(std::string_view path);
// A drive root by form, or an existing path whose attributes carry the directory bit.
bool IsFolderPath(const std::string& path);

// What an item's path stands for: a shortcut without an icon of its own that points to
// something other than a program is taken for its target. Fills ShortcutInfo for ".lnk" files.
struct ResolvedPath {
    std::string path;       // the link itself or the shortcut's target
    std::string extension;  // PathExtension of `path`
};
ResolvedPath ResolveItemPath(const std::string& link);

// Puts the path into the slot, or appends it as a member when the slot holds a group. The item
// filled, or 0 when nothing was: the path does not exist, the user kept the slot's shortcut, the
// group already holds this exact path or has no room, no pool record is free, or the slot is the
// centre or a built-in entry.
int AddPathToSlot(const std::string& path, int slot);
// Overwrites the item with the path (a member above slot 36, else a ring shortcut). The item, or
// 0 with the item untouched when the path does not exist or the item is the centre or built in.
int SetItemFromPath(const std::string& path, int item);
// Keeps the " (Empty)" / " (Full)" suffix of a group's title in step with its member count.
void RefreshGroupName(int groupSlot);

}  // namespace vyr
