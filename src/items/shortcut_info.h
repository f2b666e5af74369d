// What a dropped shortcut (".lnk") or internet shortcut (".url") points to, read through the
// shell's automation objects and, for installer-advertised shortcuts, the installer. Nothing here
// writes a shortcut file.
#pragma once
#include <cstdint>
#include <string>

#include "store/item_store.h"

namespace vyr {

// The one shortcut information record, filled by LoadShortcutInfo and read by classification and
// icon extraction.
struct ShortcutInfoRecord {
    FixedText<255> Path;
    FixedText<128> Reserved;  // nothing fills it
    FixedText<255> Target;
    FixedText<128> Arguments;
    FixedText<255> IconFile;
    std::int32_t IconIndex = 0;
    FixedText<255> WorkingDirectory;
    std::int32_t WindowStyle = 0;

    bool operator==(const ShortcutInfoRecord&) const = default;
};

inline ShortcutInfoRecord ShortcutInfo;
// Copied over ShortcutInfo to clear it.
inline const ShortcutInfoRecord BlankShortcutInfo;

struct ShortcutValues {
    std::string Target;
    std::string WorkingDirectory;
    std::string Arguments;
    std::string IconFile;
    std::int32_t IconIndex = 0;
    std::int32_t WindowStyle = 0;
    std::string Description;
};

// Fills `values` from the shortcut file, first through the shell's folder objects, then through
// "WScript.Shell"; target and icon file come back normalised. A value that neither way can read
// keeps what `values` held. True when the target or the icon file exists.
bool ReadShortcut(const std::string& path, ShortcutValues& values);
// Fills ShortcutInfo from a shortcut or internet-shortcut file, following one shortcut that
// points to another.
void LoadShortcutInfo(const std::string& path);
// The installed file an installer-advertised shortcut stands for; empty unless installed locally.
std::string GetMsiShortcutTarget(const std::string& shortcutPath);
// The trimmed path up to and including its last backslash; empty without one.
std::string FolderOfPath(const std::string& path);

}  // namespace vyr
