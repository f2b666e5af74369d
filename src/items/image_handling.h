// Pictures taken from a user's files: icon resources of programs and libraries, icon files, the
// shell's icon of an installer package, converted once to a PNG file in the icon cache folder.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/graphics.h"
#include "platform/icons.h"

namespace vyr {

// The item that classification is filling.
inline int LastClassifiedItem = 0;

enum class ExtractMode {
    kShortcut = 3,    // `file` at `iconIndex`, failing that `fallback` (the target) at the same index
    kAssociated = 4,  // `file` at `iconIndex`
    kInstaller = 5,   // the shell's icon of the package `file`
};
struct IconRequest {
    std::string file;
    std::string fallback;
    std::int64_t iconIndex = 0;
    int item = 0;  // whose IconFile receives the picture
};

// The imaging library's status of encoding the image as PNG to the file.
int SavePng(const platform::ImageObject& image, const std::string& path);
// A new 32-bit ARGB bitmap of width x height with the source drawn into it, high-quality bicubic.
platform::Image DrawScaled(const platform::ImageObject& source, int width, int height);
// The icon as a 32-bit ARGB bitmap at its own size, its alpha channel intact.
platform::Image IconToBitmap(const platform::IconObject& icon);

// The request's picture written as PNG to the item's IconFile; true when one was written.
bool ExtractItemIcon(ExtractMode mode, const IconRequest& request);
// The best image of an icon group of a program or library, written as PNG to the item's IconFile.
// A negative index names the group by resource number; an index
// past the last group takes the last. True when a picture was written.
bool ExtractIconFromFile(const std::string& file, std::int64_t iconIndex, int item);
// The best image of an icon file (or the file itself when it is a PNG) as a PNG file.
bool ConvertIconFile(const std::string& iconFile, const std::string& destination);
struct PngOptions {
    bool resize = false;  // redraw at width x height
    int width = 0;
    int height = 0;
};
// Any image file the imaging library reads, saved as PNG.
bool LoadAndSavePng(const std::string& source, const std::string& destination, const PngOptions& options = {});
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
// (".msi") from the shell; "Problem.png" when there is none.
void MakeProgramPicture(int item, const std::string& program, const std::string& extension);

// IconCachePath followed by the lowest number N whose picture file N.png does not exist yet.
std::string NewCacheIconPath();

}  // namespace vyr
