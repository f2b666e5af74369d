// The caption an item takes from its path when nothing better names it.
#pragma once
#include <string>

namespace vyr {

// The trimmed path's last component; a ".lnk" or ".exe" file loses its extension unless it is a
// folder. Notepad.lnk gives Notepad, Report.doc and Home.url keep theirs.
std::string DisplayNameFromPath(const std::string& path, bool folder);

}  // namespace vyr
