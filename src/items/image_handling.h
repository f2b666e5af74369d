// Pictures taken from a user's files: icon resources of programs and libraries, icon files, the
// shell's icon of an installer package, converted once to a PNG file in the icon cache folder.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/graphics.h"
#include "platform/icons.h"

namespace vyr {

// The item that classification is filling; ExtractIconFromFile with -1 and the shortcut and
// associated-icon modes write its picture.
inline int LastClassifiedItem = 0;

constexpr int kExtractShortcut = 3;
constexpr int kExtractAssociated = 4;
constexpr int kExtractInstaller = 5;

// The imaging library's status of encoding the image as PNG to the file.
int SavePng(const platform::ImageObject& image, const std::string& path);
// A new 32-bit ARGB bitmap of width x height with the source drawn into it, high-quality bicubic.
platform::Image DrawScaled(const platform::ImageObject& source, int width, int height);
// The icon as a 32-bit ARGB bitmap at its own size, its alpha channel intact.
platform::Image IconToBitmap(const platform::IconObject& icon);

// Shortcut mode: the shortcut information record's icon file at its index, failing that its
// target at the same index, into the last classified item. Associated-icon mode: `file` at icon index `indexOrItem`, into
// the last classified item. Installer-package mode: the shell's icon of `file` into the IconFile of
// item `indexOrItem`. Other modes do nothing and succeed.
bool ExtractItemIcon(int mode, const std::string& file, std::int32_t indexOrItem);
// The best image of an icon group of a program or library, written as PNG to the item's IconFile
// (-1: the last classified item). A negative index names the group by resource number; an index
// past the last group takes the last. True when a picture was written.
bool ExtractIconFromFile(const std::string& file, std::int64_t iconIndex, int item);
// The best image of an icon file (or the file itself when it is a PNG) as a PNG file.
bool ConvertIconFile(const std::string& iconFile, const std::string& destination);
// Any image file the imaging library reads, optionally redrawn at width x height, saved as PNG.
bool LoadAndSavePng(const std::string& source, const std::string& destination, bool resize, int width, int height);
// Re-creates the picture of an existing item from its Link, with the decisions classification
// makes for a new item; drive and special-folder pictures are not derived again.
void RebuildItemIcon(int item);

// The program's own stand-in pictures in SysIconPath.
inline constexpr const char* kProblemPicture = "Problem.png";  // a shortcut or program without one
inline constexpr const char* kFilePicture = "File.png";        // any other file
inline constexpr const char* kFolderPicture = "Folder.png";

// The item's IconFile becomes the program's own picture of that name in SysIconPath.
void SetSysIcon(int item, std::string_view picture);
// The picture of a shortcut (".lnk") or internet-shortcut (".url") file whose information
// ShortcutInfo holds: its ".ico" file converted, else extracted from its icon file or target;
// "Problem.png" when neither gives one.
void MakeShortcutPicture(int item, const std::string& link, const std::string& extension);
// The picture of a program (".exe", ".scr") from its first icon group, or of an installer package
// (".msi") from the shell; "Problem.png" when there is none. Leaves ShortcutInfo cleared.
void MakeProgramPicture(int item, const std::string& program, const std::string& extension);

// IconCachePath followed by the lowest number N whose picture file N.png does not exist yet.
std::string NewCacheIconPath();

}  // namespace vyr
