// Reading shortcut files through the shell's automation objects, and asking the installer what an
// advertised shortcut stands for. Only reads: nothing here saves a shortcut. No call throws; a
// failing automation call gives nothing (or, for one property, leaves that property out).
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// What a shortcut file holds, as made for the tests of both desktops.
struct ShortcutFields {
    std::string target;
    std::string arguments;
    std::string workingDirectory;
    std::string iconFile;
    std::int32_t iconIndex = 0;
    std::int32_t windowStyle = 1;  // the show command
    std::string description;
};

// The link object of the shell's folder objects: NameSpace(folder).Items().Item(fileName).GetLink.
// A property whose read fails is left out.
struct FolderLink {
    std::optional<std::string> path;  // the target
    std::optional<std::string> iconFile;
    std::optional<std::int32_t> iconIndex;  // with iconFile, from GetIconLocation
    std::optional<std::string> arguments;
    std::optional<std::string> workingDirectory;
    std::optional<std::int32_t> showCommand;
    std::optional<std::string> description;
};
// Nothing when the automation object cannot be created, the folder or item is unknown, or the
// item is not a shell link (an internet shortcut is not).
std::optional<FolderLink> ReadFolderLink(const std::string& folder, const std::string& fileName);

// The shortcut object of "WScript.Shell" CreateShortcut(path). CreateShortcut fails for a path
// that does not end in ".lnk" or ".url"; for a file that does not exist it gives an empty
// shortcut. An internet shortcut has a target only: its other properties raise errors and are
// left out here.
struct ScriptShortcut {
    std::optional<std::string> targetPath;
    std::optional<std::string> iconLocation;  // "file,index" as stored
    std::optional<std::string> arguments;
    std::optional<std::string> workingDirectory;
    std::optional<std::int32_t> windowStyle;
    std::optional<std::string> description;
};
std::optional<ScriptShortcut> ReadScriptShortcut(const std::string& path);

// MsiGetShortcutTargetA: 0 and the product and component codes (38-character GUID texts) for an
// installer-advertised shortcut; a non-zero status for any other file.
struct AdvertisedShortcut {
    std::string productCode;
    std::string featureId;
    std::string componentCode;
};
long MsiShortcutTarget(const std::string& shortcutPath, AdvertisedShortcut& result);

constexpr int kInstallStateUnknown = -1;
constexpr int kInstallStateAbsent = 2;
constexpr int kInstallStateLocal = 3;
// MsiGetComponentPathA with a 1024-character buffer: the install state, and in `path` the
// characters the call reports (never more than the buffer holds).
int MsiComponentPath(const std::string& productCode, const std::string& componentCode, std::string& path);

}  // namespace platform
