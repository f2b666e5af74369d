/*
 * Works out what a shortcut file points to and stores it in the shared ShortcutInfo record.
 * LoadShortcutInfo clears that record and first asks the installer for an advertised shortcut's
 * installed file. Otherwise it calls ReadShortcut, which tries the shell's folder objects and
 * falls back to the scripting host when that read fails or finds nothing present. Both readers
 * write into one ShortcutValues, so a later read replaces only the fields it could read.
 */
#include "items/shortcut_info.h"

#include "base/paths.h"
#include "base/text.h"
#include "platform/shell_links.h"

namespace vyr {
namespace {

// "file,index" as the scripting host stores a shortcut's icon; without a comma, the whole text
// is the file.
void SplitIconLocation(const std::string& location, std::string& iconFile, std::int32_t& iconIndex) {
    // Splits at the last comma, so a comma inside the file name stays with the file: "a,b.dll,2"
    // gives file "a,b.dll" and its index from "2"; with no comma the index is 0.
    std::string trimmed = TrimNull(location);
    std::size_t comma = trimmed.rfind(',');
    iconFile = trimmed.substr(0, comma);
    iconIndex = comma == std::string::npos ? 0 : LeadingNumber(std::string_view(trimmed).substr(comma + 1));
}

bool TargetOrIconExists(ShortcutValues& values) {
    // Expands both paths in place, so callers get the expanded forms whether or not either path
    // exists.
    values.Target = ExpandedPath(values.Target);
    values.IconFile = ExpandedPath(values.IconFile);
    return PathIsPresent(values.Target) || PathIsPresent(values.IconFile);
}

bool ReadThroughFolderObjects(const std::string& path, ShortcutValues& values) {
    std::size_t slash = path.rfind('\\');
    // The folder keeps its trailing backslash; a path without a backslash gives an empty folder
    // and the whole path as the name.
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    auto link = platform::ReadFolderLink(folder, path.substr(folder.size()));
    if (!link) return false;
    // A property that cannot be read keeps the value held before.
    values.Target = link->path.value_or(values.Target);
    values.IconFile = link->iconFile.value_or(values.IconFile);
    values.IconIndex = link->iconIndex.value_or(values.IconIndex);
    values.Arguments = link->arguments.value_or(values.Arguments);
    values.WorkingDirectory = link->workingDirectory.value_or(values.WorkingDirectory);
    values.WindowStyle = link->showCommand.value_or(values.WindowStyle);
    values.Description = link->description.value_or(values.Description);
    // A false result sends ReadShortcut on to the scripting host, which starts from the values
    // this read has already written.
    return TargetOrIconExists(values);
}

void ReadThroughScriptHost(const std::string& path, ShortcutValues& values) {
    auto shortcut = platform::ReadScriptShortcut(path);
    if (!shortcut) return;
    if (shortcut->targetPath) values.Target = *shortcut->targetPath;
    if (shortcut->iconLocation) SplitIconLocation(*shortcut->iconLocation, values.IconFile, values.IconIndex);
    if (shortcut->arguments) values.Arguments = *shortcut->arguments;
    if (shortcut->workingDirectory) values.WorkingDirectory = *shortcut->workingDirectory;
    if (shortcut->windowStyle) values.WindowStyle = *shortcut->windowStyle;
    if (shortcut->description) values.Description = *shortcut->description;
}

}  // namespace

bool ReadShortcut(const std::string& path, ShortcutValues& values) {
    if (ReadThroughFolderObjects(path, values)) return true;
    // Runs when the folder objects failed or found nothing present; the host replaces only the
    // fields it returns, and if it fails the values stay as they were.
    ReadThroughScriptHost(path, values);
    return TargetOrIconExists(values);
}

void LoadShortcutInfo(const std::string& path) {
    const std::string shortcut = ExpandedPath(path);
    const bool exists = PathIsPresent(shortcut);
    // The record is cleared and given the expanded path before the existence check, so a missing
    // file leaves Path set and every other field blank.
    ShortcutInfo = BlankShortcutInfo;
    ShortcutInfo.Path.Set(shortcut);
    if (!exists) return;
    ShortcutValues values;
    // An installed advertised shortcut uses the installed file as both target and icon, and the
    // shortcut file itself is not read.
    if (std::optional<std::string> installed = ExistingPath(GetMsiShortcutTarget(shortcut))) {
        values.Target = *installed;
        values.IconFile = *installed;
    } else {
        ReadShortcut(shortcut, values);
    }
    // One level only: a shortcut to a shortcut to a shortcut ends at the second.
    std::string next = TrimNull(values.Target);
    // Reads into the same values, so any field the second shortcut lacks keeps the first
    // shortcut's value; the result of this call is ignored.
    if (EndsWithNoCase(next, ".lnk")) ReadShortcut(next, values);
    ShortcutInfo.Target.Set(values.Target);
    ShortcutInfo.Arguments.Set(values.Arguments);
    ShortcutInfo.IconFile.Set(values.IconFile);
    ShortcutInfo.IconIndex = values.IconIndex;
    ShortcutInfo.WindowStyle = values.WindowStyle;
    ShortcutInfo.WorkingDirectory.Set(values.WorkingDirectory);
}

std::string GetMsiShortcutTarget(const std::string& shortcutPath) {
    platform::AdvertisedShortcut advertised;
    if (platform::MsiShortcutTarget(shortcutPath, advertised) != 0) return {};
    std::string installed;
    if (platform::MsiComponentPath(advertised.productCode, advertised.componentCode, installed) !=
        platform::kInstallStateLocal)
        return {};
    return installed;
}

std::string FolderOfPath(const std::string& path) {
    std::string trimmed = TrimNull(path);
    std::size_t slash = trimmed.rfind('\\');
    return slash == std::string::npos ? std::string() : trimmed.substr(0, slash + 1);
}

}  // namespace vyr
