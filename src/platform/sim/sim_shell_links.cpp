/*
 * Keeps shortcuts as small files on the simulated disk plus table entries keyed by PathKey.
 * Whether a shortcut exists follows the file calls, and its contents come from the tables. The sim
 * setters write both; the platform readers answer only when the file still exists and an entry
 * matches. The exceptions are a .LNK or .URL path, which read as an empty shortcut when either is
 * missing.
 */
#include "platform/shell_links.h"
#include "platform/sim/state.h"

using namespace sim::detail;

namespace {

// The suffix must already be upper-case, since only text is upper-cased.
bool EndsWithNoCase(const std::string& text, const std::string& upperSuffix) {
    return text.size() >= upperSuffix.size() && UpperAscii(text.substr(text.size() - upperSuffix.size())) == upperSuffix;
}

}  // namespace

namespace sim {

void SetShortcut(const std::string& path, const Shortcut& shortcut) {
    // The first bytes of a shell link's header; the contents come from the table.
    WriteFile(path, std::string("L\0\0\0", 4));
    M().shortcuts[PathKey(path)] = shortcut;
}

void SetInternetShortcut(const std::string& path, const std::string& url) {
    WriteFile(path, "[InternetShortcut]\r\nURL=" + url + "\r\n");
    M().internetShortcuts[PathKey(path)] = url;
}

void SetAdvertisedShortcut(const std::string& path, const std::string& productCode, const std::string& componentCode,
                           int installState, const std::string& componentPath) {
    // An existing file is kept as it is; only the advertisement entry is replaced.
    if (!Exists(path)) WriteFile(path, std::string("L\0\0\0", 4));
    M().advertised[PathKey(path)] = {productCode, componentCode, installState, componentPath};
}

// The flag is stored inverted, so its default of false means folder objects are available.
void SetFolderObjectsAvailable(bool available) { M().folderObjectsUnavailable = !available; }

}  // namespace sim

namespace platform {

std::optional<FolderLink> ReadFolderLink(const std::string& folder, const std::string& fileName) {
    // Folder and name are joined as given, so folder must end with a backslash.
    std::string path = folder + fileName;
    if (M().folderObjectsUnavailable || fileName.empty() || !sim::Exists(path)) return std::nullopt;
    auto it = M().shortcuts.find(PathKey(path));
    if (it == M().shortcuts.end()) return std::nullopt;
    const sim::Shortcut& s = it->second;
    FolderLink link;
    link.path = s.target;
    link.iconFile = s.iconFile;
    link.iconIndex = s.iconIndex;
    link.arguments = s.arguments;
    link.workingDirectory = s.workingDirectory;
    link.showCommand = s.windowStyle;
    link.description = s.description;
    return link;
}

std::optional<ScriptShortcut> ReadScriptShortcut(const std::string& path) {
    ScriptShortcut result;
    const bool exists = sim::Exists(path);
    // A .URL always answers, with an empty target when the file or its entry is missing.
    if (EndsWithNoCase(path, ".URL")) {
        auto it = M().internetShortcuts.find(PathKey(path));
        result.targetPath = exists && it != M().internetShortcuts.end() ? it->second : std::string();
        return result;
    }
    // Any extension other than .URL or .LNK gives no shortcut at all.
    if (!EndsWithNoCase(path, ".LNK")) return std::nullopt;
    // A missing or unreadable file gives the properties of a new, empty shortcut.
    sim::Shortcut s;
    if (auto it = M().shortcuts.find(PathKey(path)); exists && it != M().shortcuts.end()) s = it->second;
    result.targetPath = s.target;
    // Joins the icon file and index with a comma, so app.ico and index 3 give "app.ico,3".
    result.iconLocation = s.iconFile + "," + std::to_string(s.iconIndex);
    result.arguments = s.arguments;
    result.workingDirectory = s.workingDirectory;
    result.windowStyle = s.windowStyle;
    result.description = s.description;
    return result;
}

long MsiShortcutTarget(const std::string& shortcutPath, AdvertisedShortcut& result) {
    constexpr long kErrorFunctionFailed = 1627;
    auto it = M().advertised.find(PathKey(shortcutPath));
    // Fails unless there is an entry and the file is still on disk.
    if (it == M().advertised.end() || !sim::Exists(shortcutPath)) return kErrorFunctionFailed;
    result = {it->second.productCode, std::string(), it->second.componentCode};
    return 0;
}

int MsiComponentPath(const std::string& productCode, const std::string& componentCode, std::string& path) {
    path.clear();
    // The first matching entry in the table's order answers, and its state is returned whether or
    // not it is local.
    for (const auto& [key, entry] : M().advertised) {
        if (UpperAscii(entry.productCode) != UpperAscii(productCode) ||
            UpperAscii(entry.componentCode) != UpperAscii(componentCode))
            continue;
        // Only a local component gets a path, cut to at most 1023 characters.
        if (entry.installState == kInstallStateLocal) path = entry.componentPath.substr(0, 1023);
        return entry.installState;
    }
    return kInstallStateUnknown;
}

}  // namespace platform
