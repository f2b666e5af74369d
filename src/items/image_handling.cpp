/*
 * Turns icons found in a user's files into a PNG at the item's IconFile. RebuildItemIcon first
 * makes sure IconFile lies inside the icon cache, then sends the item by its resolved extension to
 * the shortcut, program, folder or document path. Programs and libraries are mapped as data. From
 * them a group is chosen, its directory parsed, one entry picked, and that icon resource read and
 * written, as raw PNG bytes or redrawn at the entry's size. Paths that give nothing fall back to
 * the program's own Problem, File or Folder picture. The shared ShortcutInfo and
 * LastClassifiedItem are set before classification reads them.
 */
#include "items/image_handling.h"

#include <cstdlib>

#include "base/globals.h"
#include "base/paths.h"
#include "base/text.h"
#include "items/associations.h"
#include "items/classify.h"
#include "items/display_name.h"
#include "items/icon_directory.h"
#include "items/shortcut_info.h"
#include "platform/files.h"
#include "store/item_store.h"

namespace vyr {

namespace {

// Called only once a picture has been found, so a lookup that fails early leaves the old picture
// file in place.
void RemoveExisting(const std::string& path) {
    if (PathIsPresent(path)) platform::RemoveFile(path);
}

// The trimmed IconFile of an item, written back trimmed; empty for an item that does not exist.
std::string ItemIconFile(int item) {
    if (!IsValidItem(item)) return {};
    std::string path = TrimNull(Items[item].IconFile.Get());
    Items[item].IconFile.Set(path);
    return path;
}

// One icon image, as its bytes when it is a PNG, else drawn at the entry's size.
bool WriteIconImage(std::string_view image, int width, int height, const std::string& destination) {
    // PNG-compressed entries are written byte for byte. Others become an icon and are then redrawn
    // at the entry's size; a side byte of 0 arrives here as 256.
    if (destination.empty()) return false;
    if (StartsWithPngSignature(image)) return platform::WriteWholeFile(destination, image);
    platform::Icon icon = platform::IconFromResourceBytes(image, 0, 0);
    platform::Image bitmap = icon ? vyr::IconToBitmap(*icon) : nullptr;
    platform::Image sized = bitmap ? DrawScaled(*bitmap, width, height) : nullptr;
    return sized && SavePng(*sized, destination) == platform::kStatusOk;
}

std::optional<platform::ResourceName> ChooseGroup(const platform::ModuleObject& module, std::int64_t iconIndex) {
    // A negative index names the group by number: -5 means resource 5. Anything below -0xFFFF
    // cannot be a 16-bit number and is refused.
    if (iconIndex < 0) {
        if (iconIndex < -0xFFFF) return std::nullopt;
        return platform::ResourceName{static_cast<std::uint16_t>(-iconIndex), {}};
    }
    // A non-negative index counts the module's groups in enumeration order. With 3 groups, index 7
    // takes the last one, at position 2.
    std::vector<platform::ResourceName> groups = platform::ResourceNames(module, platform::kResourceGroupIcon);
    std::optional<std::size_t> position = IconGroupPosition(groups.size(), iconIndex);
    if (!position) return std::nullopt;
    return groups[*position];
}

bool ExtractInstallerIcon(const std::string& file, int item) {
    std::optional<std::string> path = ExistingPath(file);
    if (!path) return false;
    platform::Icon icon = platform::ShellFileIcon(*path);
    platform::Image bitmap = icon ? vyr::IconToBitmap(*icon) : nullptr;
    std::string destination = ItemIconFile(item);
    // Nothing is removed unless there is both a bitmap and a destination to write it to.
    if (!bitmap || destination.empty()) return false;
    RemoveExisting(destination);
    return SavePng(*bitmap, destination) == platform::kStatusOk;
}

void RebuildDocumentIcon(int item, const std::string& link, const std::string& extension) {
    std::string iconFile;
    std::int32_t iconIndex = 0;
    LookUpAssociatedIcon(extension, iconFile, iconIndex);
    iconFile = ExpandedPath(iconFile);
    bool associated = PathIsPresent(iconFile);
    // An associated .ico file (any case) is converted directly. Otherwise the associated file is
    // searched at its index, or, with no association, the shell's icon of the link is used.
    if (associated && EndsWithNoCase(iconFile, ".ICO")) return void(LoadAndSavePng(iconFile, ItemIconFile(item)));
    if (associated ? ExtractItemIcon(ExtractMode::kAssociated, {.file = iconFile, .iconIndex = iconIndex, .item = item})
                   : ExtractItemIcon(ExtractMode::kInstaller, {.file = link, .item = item}))
        return;
    // Only a failed association renames the item; the shell's own icon failing leaves the title.
    if (associated) Items[item].Title.Set(DisplayNameFromPath(link, false));
    // On failure the item points at its own column and shows File.png.
    Items[item].ImageIndex = item;
    SetSysIcon(item, kFilePicture);
}

}  // namespace

int SavePng(const platform::ImageObject& image, const std::string& path) { return platform::SavePngFile(image, path); }

platform::Image DrawScaled(const platform::ImageObject& source, int width, int height) {
    platform::Image target = platform::CreateBitmap(width, height);
    platform::Graphics graphics = target ? platform::GraphicsOnImage(*target) : nullptr;
    // A failed bitmap or graphics gives null; callers check before saving.
    if (!graphics) return nullptr;
    platform::SetInterpolationMode(*graphics, platform::kInterpolationHighQualityBicubic);
    platform::DrawImageRect(*graphics, source, {0, 0, float(width), float(height)},
                            {0, 0, float(platform::ImageWidth(source)), float(platform::ImageHeight(source))}, nullptr);
    return target;
}

platform::Image IconToBitmap(const platform::IconObject& icon) { return platform::IconToBitmap(icon); }

bool ExtractItemIcon(ExtractMode mode, const IconRequest& request) {
    switch (mode) {
        case ExtractMode::kShortcut: {
            std::optional<std::string> iconFile = ExistingPath(request.file);
            // The shortcut's icon file is tried only when it exists. The trimmed target is then
            // tried at the same index.
            if (iconFile && ExtractIconFromFile(*iconFile, request.iconIndex, request.item)) return true;
            return ExtractIconFromFile(TrimNull(request.fallback), request.iconIndex, request.item);
        }
        case ExtractMode::kAssociated: return ExtractIconFromFile(request.file, request.iconIndex, request.item);
        case ExtractMode::kInstaller: return ExtractInstallerIcon(request.file, request.item);
    }
    return false;
}

bool ExtractIconFromFile(const std::string& file, std::int64_t iconIndex, int item) {
    // Only ever mapped as data: a dropped file's own code must not run.
    platform::Module module = platform::LoadModuleAsData(file);
    // Each step below returns false on failure before the destination is touched, until a picture
    // has been read.
    if (!module) return false;
    std::optional<platform::ResourceName> group = ChooseGroup(*module, iconIndex);
    if (!group) return false;
    std::optional<std::string> groupBytes = platform::ReadResource(*module, {platform::kResourceGroupIcon, {}}, *group);
    std::optional<std::vector<IconEntry>> entries = groupBytes ? ReadIconGroup(*groupBytes) : std::nullopt;
    std::optional<std::size_t> chosen = entries ? ChooseIconGroupEntry(*entries) : std::nullopt;
    if (!chosen) return false;
    const IconEntry& entry = (*entries)[*chosen];
    std::optional<std::string> image = platform::ReadResource(*module, {platform::kResourceIcon, {}}, {entry.resourceNumber, {}});
    if (!image) return false;
    std::string destination = ItemIconFile(item);
    if (destination.empty()) return false;
    RemoveExisting(destination);
    // The entry's width and height bytes go through IconSide, so 0 becomes 256.
    return WriteIconImage(*image, IconSide(entry.width), IconSide(entry.height), destination);
}

bool ConvertIconFile(const std::string& iconFile, const std::string& destination) {
    std::optional<std::string> file = platform::ReadWholeFile(iconFile);
    if (!file) return false;
    // An icon file that is really a PNG is re-encoded whole, without any directory parsing.
    if (StartsWithPngSignature(*file)) return LoadAndSavePng(iconFile, destination);
    std::optional<std::vector<IconEntry>> entries = ReadIconFileDirectory(*file);
    std::optional<std::size_t> chosen = entries ? ChooseIconFileEntry(*file, *entries) : std::nullopt;
    if (!chosen) return false;
    // Removal waits until an entry has been chosen. The image bounds are then checked once more by
    // IconFileImage.
    RemoveExisting(destination);
    const IconEntry& entry = (*entries)[*chosen];
    std::optional<std::string_view> image = IconFileImage(*file, entry);
    return image && WriteIconImage(*image, IconSide(entry.width), IconSide(entry.height), destination);
}

bool LoadAndSavePng(const std::string& source, const std::string& destination, const PngOptions& options) {
    platform::Image image = platform::LoadImageFile(source);
    // Without options.resize the image is saved at its own size.
    if (image && options.resize) image = DrawScaled(*image, options.width, options.height);
    return image && SavePng(*image, destination) == platform::kStatusOk;
}

std::string NewCacheIconPath() {
    // Counts up from 0 and returns the first free name. For example, if 0.png and 1.png exist, it
    // returns IconCachePath + "2.png".
    for (int n = 0;; ++n) {
        std::string candidate = IconCachePath + std::to_string(n) + ".png";
        if (!PathIsPresent(candidate)) return candidate;
    }
}

void SetSysIcon(int item, std::string_view picture) {
    if (IsValidItem(item)) Items[item].IconFile.Set(SysIconPath + std::string(picture));
}

void MakeShortcutPicture(int item, const std::string& link, const std::string& extension) {
    // Only internet shortcuts load their info here. For other extensions this function reads
    // whatever ShortcutInfo already holds.
    if (extension == ".URL") LoadShortcutInfo(link);
    std::string iconFile = TrimNull(ShortcutInfo.IconFile.Get());
    bool written = EndsWithNoCase(iconFile, ".ICO")
                       ? ConvertIconFile(iconFile, ItemIconFile(item))
                       : ExtractItemIcon(ExtractMode::kShortcut, {.file = ShortcutInfo.IconFile.Get(),
                                                                  .fallback = ShortcutInfo.Target.Get(),
                                                                  .iconIndex = ShortcutInfo.IconIndex,
                                                                  .item = item});
    if (!written) SetSysIcon(item, kProblemPicture);
}

void MakeProgramPicture(int item, const std::string& program, const std::string& extension) {
    bool written = extension == ".MSI" ? ExtractItemIcon(ExtractMode::kInstaller, {.file = program, .item = item})
                                       : ExtractItemIcon(ExtractMode::kShortcut, {.file = program, .item = item});
    if (!written) SetSysIcon(item, kProblemPicture);
}

void RebuildItemIcon(int item) {
    if (!IsValidItem(item)) return;
    ItemData& data = Items[item];
    const std::string link = TrimNull(data.Link.Get());
    // A missing Link gets Problem.png and leaves IconFile otherwise as it was.
    if (!ExistingPath(link)) return SetSysIcon(item, kProblemPicture);
    // The item file names this path; an extracted picture is only ever written inside the cache.
    if (!InIconCache(TrimNull(data.IconFile.Get()))) data.IconFile.Set(NewCacheIconPath());
    // ShortcutInfo is blanked before the path is resolved, so a previous item's shortcut data
    // cannot feed this item's picture.
    LastClassifiedItem = item;
    ShortcutInfo = BlankShortcutInfo;

    ResolvedPath resolved = ResolveItemPath(link);
    const std::string& extension = resolved.extension;
    if (extension == ".LNK" || extension == ".URL") return MakeShortcutPicture(item, link, extension);
    if (extension == ".EXE" || extension == ".SCR" || extension == ".MSI")
        return MakeProgramPicture(item, resolved.path, extension);
    // Folders get the stock picture. Anything not matched above is treated as a document.
    if (IsFolderPath(resolved.path)) return SetSysIcon(item, kFolderPicture);
    RebuildDocumentIcon(item, link, extension);
}

}  // namespace vyr
