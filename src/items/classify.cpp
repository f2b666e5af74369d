/*
 * Turns a path into an item record. Classify resolves shortcuts through ResolveItemPath and
 * dispatches on the extension to the shortcut, program, folder or document branch, each of which
 * sets the title and picture. It then records the link, the target and the arguments from the
 * shared ShortcutInfo and builds the icon cache. ShortcutInfo is reset at the start;
 * LoadShortcutInfo may fill it and the program branch resets it again, so Target and Arguments
 * follow whichever branch ran. AddPathToSlot and SetItemFromPath check the path and the item
 * first, then either clear the record through Renew, append a group member through AddMember, or
 * reclassify in place.
 */
#include "items/classify.h"

#include <array>
#include <optional>

#include "base/globals.h"
#include "base/paths.h"
#include "base/text.h"
#include "items/associations.h"
#include "items/display_name.h"
#include "items/image_cache.h"
#include "items/image_handling.h"
#include "items/shortcut_info.h"
#include "items/version_strings.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "platform/ui.h"
#include "store/item_store.h"

namespace vyr {
namespace {

bool IsProgramExtension(const std::string& extension) {
    return extension == ".EXE" || extension == ".SCR" || extension == ".MSI";
}

struct DrivePicture {
    const char* title;
    const char* picture;
};

// The root arrives upper-cased from ClassifyFolder, so the floppy letters and the Windows drive
// are compared in capitals. The drive that holds WindowsPath gets its own picture.
DrivePicture DriveLook(const std::string& root) {
    switch (platform::DriveType(root)) {
        case platform::kDriveRemovable:
            if (root == "A:\\" || root == "B:\\") return {"Floppy Disk ", "FloppyDrive.png"};
            return {"Removable Disk ", "RemDrive.png"};
        case platform::kDriveFixed:
            if (root == UpperAscii(WindowsPath.substr(0, 3))) return {"Local Disk ", "WinDrive.png"};
            return {"Local Disk ", "FixedDrive.png"};
        case platform::kDriveRemote: return {"Remote Disk ", "RemoteDrive.png"};
        case platform::kDriveCdRom: return {"DVD/CD - Drive ", "DVDDrive.png"};
        case platform::kDriveRamDisk: return {"RAM Disk ", "RamDrive.png"};
        // A drive without a root folder cannot be reached by an existing path; it reads as unknown.
        default: return {"Unknown Drive ", "UnknownDrive.png"};
    }
}

struct SpecialFolderLook {
    const std::string* folder;
    const char* title;  // null: the user's name
    const char* picture;
};

// Searched in this order and the first match wins, so a folder equal to two entries takes the
// earlier title and picture.
const std::array<SpecialFolderLook, 9>& SpecialFolderLooks() {
    static const std::array<SpecialFolderLook, 9> looks = {{
        {&ProfilePath, nullptr, "UserFolder.png"},
        {&PersonalPath, "My Documents", "DocFolder.png"},
        {&MyPicturesPath, "My Pictures", "PicFolder.png"},
        {&MyMusicPath, "My Music", "MusicFolder.png"},
        {&MyVideosPath, "My Videos", "VideoFolder.png"},
        {&FavoritesPath, "My Favorites", "FavFolder.png"},
        {&WindowsPath, "Windows Directory", "Directory.png"},
        {&ProgramFilesPath, "Program Files Directory", "Directory.png"},
        {&SystemPath, "System Directory", "Directory.png"},
    }};
    return looks;
}

void ClassifyShortcut(int slot, const std::string& path, const std::string& extension) {
    ItemData& item = Items[slot];
    item.Title.Set(DisplayNameFromPath(path, false));
    item.FallbackImage = kFallbackShortcut;
    item.IconFile.Set(NewCacheIconPath());
    MakeShortcutPicture(slot, path, extension);
}

void ClassifyProgram(int slot, const std::string& path, const std::string& program, const std::string& extension) {
    ItemData& item = Items[slot];
    // The file description from the program's version resource names the item when present;
    // otherwise the name is taken from the given path.
    std::string description = TrimNull(GetVersionString(program, kVersionFileDescription));
    item.Title.Set(description.empty() ? DisplayNameFromPath(path, false) : description);
    item.FallbackImage = kFallbackProgram;
    item.IconFile.Set(NewCacheIconPath());
    // Nothing of a shortcut that led here stays: the item starts the path it was given, a shortcut
    // with its own arguments and folder.
    ShortcutInfo = BlankShortcutInfo;
    ShortcutInfo.IconIndex = 0;
    ShortcutInfo.IconFile.Set(path);
    MakeProgramPicture(slot, program, extension);
}

void ClassifyFolder(int slot, const std::string& path, const std::string& upper) {
    ItemData& item = Items[slot];
    const std::string folder = WithTrailingSlash(upper);
    if (IsDriveRootForm(folder)) {
        DrivePicture look = DriveLook(folder);
        std::string title = look.title;
        title.append("(").append(folder, 0, 2).append(")");
        item.Title.Set(title);
        return SetSysIcon(slot, look.picture);
    }
    for (const SpecialFolderLook& look : SpecialFolderLooks()) {
        // Special folders that are unknown are empty and are skipped. The comparison uses
        // upper-cased text on both sides, so differences of case in the stored paths do not
        // matter.
        if (look.folder->empty() || folder != UpperAscii(*look.folder)) continue;
        item.Title.Set(look.title ? std::string(look.title) : UserName());
        return SetSysIcon(slot, look.picture);
    }
    item.Title.Set(DisplayNameFromPath(path, true));
    SetSysIcon(slot, kFolderPicture);
}

void ClassifyDocument(int slot, const std::string& path, const std::string& extension) {
    ItemData& item = Items[slot];
    std::string iconFile;
    std::int32_t iconIndex = 0;
    if (!extension.empty()) LookUpAssociatedIcon(extension, iconFile, iconIndex);
    item.FallbackImage = kFallbackFile;
    item.Title.Set(DisplayNameFromPath(path, false));
    // The cache path is set first because the .ICO branch passes it to ConvertIconFile.
    item.IconFile.Set(NewCacheIconPath());
    bool written = false;
    // An .ICO file is converted whole; any other file is asked for the icon at the association's
    // index. When no existing file is named, or either step fails, the generic file picture is
    // used.
    if (std::optional<std::string> icon = ExistingPath(ExpandedPath(iconFile))) {
        written = EndsWithNoCase(*icon, ".ICO")
                      ? ConvertIconFile(*icon, item.IconFile.Get())
                      : ExtractItemIcon(ExtractMode::kAssociated, {.file = *icon, .iconIndex = iconIndex, .item = slot});
    }
    if (!written) SetSysIcon(slot, kFilePicture);
}

// `path` is trimmed and known to exist; the slot's kind is already what it should be.
int Classify(int slot, const std::string& path) {
    // Reset first so that a shortcut classified earlier leaves no target or arguments behind;
    // ResolveItemPath may refill it.
    LastClassifiedItem = slot;
    ShortcutInfo = BlankShortcutInfo;
    ItemData& item = Items[slot];
    item.ImageIndex = slot;
    ResolvedPath resolved = ResolveItemPath(path);
    const std::string& extension = resolved.extension;
    // The branch is chosen on the resolved extension. A .LNK that ResolveItemPath replaced by its
    // target is classified as that target, and .URL files are never resolved.
    if (extension == ".LNK" || extension == ".URL")
        ClassifyShortcut(slot, path, extension);
    else if (IsProgramExtension(extension))
        ClassifyProgram(slot, path, resolved.path, extension);
    else if (IsFolderPath(resolved.path))
        ClassifyFolder(slot, path, UpperAscii(resolved.path));
    else
        ClassifyDocument(slot, path, extension);

    // Link keeps the path as it was given, while Target prefers the shortcut's target; when no
    // target was read it is the path itself.
    item.Link.Set(path);
    std::string target = TrimNull(ShortcutInfo.Target.Get());
    item.Target.Set(target.empty() ? path : target);
    item.Arguments.Set(ShortcutInfo.Arguments.Get());
    BuildIconCache(slot);
    return slot;
}

int Renew(int item, std::int32_t kind, const std::string& path) {
    // The record is emptied before its kind is set, which meets Classify's precondition that the
    // kind is already right.
    DeleteItem(item);
    Items[item].Kind = kind;
    return Classify(item, path);
}

bool GroupHoldsLink(int slot, const std::string& path) {
    const GroupList& list = GroupLists[slot];
    // Positions are 1-based up to HeldMembers, and entries that are not valid items are skipped.
    // The match is exact and case-sensitive, so the same file spelled differently counts as new.
    for (int position = 1; position <= HeldMembers(list); ++position) {
        int member = list.Members[position];
        if (IsValidItem(member) && Items[member].Link.Get() == path) return true;
    }
    return false;
}

int AddMember(int slot, const std::string& path) {
    if (!IsSlot(slot) || GroupHoldsLink(slot, path) || IsFull(slot)) return 0;
    // Nothing changes until both a record and a place in the list are certain.
    int member = FindFreeItem(false);
    // A result below kFirstPoolItem counts as no free record. If appending fails, nothing has been
    // written yet, so the pool record is left as it was.
    if (member < kFirstPoolItem || !AppendMember(slot, member)) return 0;
    Items[member] = ItemData();
    Items[member].Kind = kKindGroupMember;
    // Refreshed after the append, so the count it reads already includes the new member.
    RefreshGroupName(slot);
    return Classify(member, path);
}

bool ReplaceConfirmed() {
    return platform::ShowMessageBox("Are you sure to replace the selected shortcut?", "Replace shortcut",
                                    platform::kMbYesNo | platform::kMbIconExclamation | platform::kMbDefButton2) == platform::kIdYes;
}

// The centre, the picture holders and the built-in commands take no path.
bool TakesPaths(int item) { return item > kCentreItem && item <= kLastItem && (item <= kLastSlot || item >= kFirstPoolItem); }

}  // namespace

std::string PathExtension(std::string_view path) {
    // Only backslashes separate components. "a.tar.gz" gives ".GZ", and a name ending in a dot
    // gives ".".
    std::size_t slash = path.rfind('\\');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string() : UpperAscii(name.substr(dot));
}

bool IsDriveRootForm(std::string_view path) {
    auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return (path.size() == 2 || (path.size() == 3 && path[2] == '\\')) && isLetter(path[0]) && path[1] == ':';
}

bool IsFolderPath(const std::string& path) {
    // Drive roots count as folders without touching the drive, so an empty drive still classifies
    // as a folder.
    if (IsDriveRootForm(path)) return true;
    std::uint32_t attributes = platform::FileAttributes(path);
    return attributes != platform::kInvalidFileAttributes && (attributes & platform::kAttrDirectory) != 0;
}

ResolvedPath ResolveItemPath(const std::string& link) {
    ResolvedPath resolved{link, PathExtension(link)};
    if (resolved.extension != ".LNK") return resolved;
    LoadShortcutInfo(link);
    std::string target = TrimNull(ShortcutInfo.Target.Get());
    std::string iconFile = ShortcutInfo.IconFile.Get();
    // The link is kept when its target is a program or a screen saver, or when its icon file
    // exists. Otherwise the target and its own extension stand in: a shortcut to C:\Docs with no
    // existing icon file is classified as that folder.
    if (EndsWithNoCase(target, ".EXE") || EndsWithNoCase(target, ".SCR") || ExistingPath(iconFile))
        return resolved;
    return {target, PathExtension(target)};
}

int AddPathToSlot(const std::string& path, int slot) {
    const std::string trimmed = TrimNull(path);
    // Testing a drive with no medium must not make the system ask for a disk.
    platform::CriticalErrorBoxesOff quiet;
    if (!ExistingPath(trimmed) || !IsSlot(slot) || !IsValidItem(slot) || !TakesPaths(slot)) return 0;
    switch (Items[slot].Kind) {
        case kKindShortcut:
            // A slot that already holds a shortcut is replaced only after the user answers yes; No
            // is the default button.
            if (!ReplaceConfirmed()) return 0;
            return Renew(slot, kKindShortcut, trimmed);
        case kKindEmpty:
        case kKindBlankSlot: return Renew(slot, kKindShortcut, trimmed);
        case kKindGroup:
        // Returns the new member's item number, not the slot.
        case kKindAllPrograms: return AddMember(slot, trimmed);
        case kKindGroupMember: return Classify(slot, trimmed);
        default: return 0;
    }
}

int SetItemFromPath(const std::string& path, int item) {
    const std::string trimmed = TrimNull(path);
    platform::CriticalErrorBoxesOff quiet;
    if (!IsValidItem(item) || !TakesPaths(item) || !ExistingPath(trimmed)) return 0;
    return Renew(item, item > kLastSlot ? kKindGroupMember : kKindShortcut, trimmed);
}

void RefreshGroupName(int groupSlot) {
    if (!IsSlot(groupSlot) || !IsValidItem(groupSlot)) return;
    static constexpr std::u16string_view kFull = u" (Full)";
    static constexpr std::u16string_view kEmpty = u" (Empty)";
    ItemData& group = Items[groupSlot];
    std::u16string title = Utf16(group.Title.Get());
    // Only one old suffix is stripped, so repeated refreshes never stack suffixes.
    if (title.ends_with(kFull))
        title.resize(title.size() - kFull.size());
    else if (title.ends_with(kEmpty))
        title.resize(title.size() - kEmpty.size());
    const int count = GroupLists[groupSlot].Count;
    const int capacity = group.Kind == kKindAllPrograms ? kAllProgramsCapacity : kGroupCapacity;
    std::u16string_view suffix = count <= 0 ? kEmpty : count >= capacity ? kFull : std::u16string_view();
    // A long title gives way to the suffix, so that the field keeps it and it is found again.
    const std::size_t room = decltype(group.Title)::kWidth - suffix.size();
    if (title.size() > room) {
        title.resize(room);
        // Room is counted in UTF-16 code units, so a suffix of 7 units leaves the title kWidth
        // minus 7. A cut that leaves a lone high surrogate at the end drops it as well, so the
        // text stays valid when converted back to UTF-8.
        if (!title.empty() && title.back() >= 0xD800 && title.back() <= 0xDBFF) title.pop_back();
    }
    group.Title.Set(Utf8(title + std::u16string(suffix)));
}

}  // namespace vyr
