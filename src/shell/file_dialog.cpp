/*
 * Shows the system's open or save dialog through the platform layer and returns the chosen path,
 * or an empty string when a proposed name is refused or the user cancels.
 */
#include "shell/file_dialog.h"

#include "base/globals.h"
#include "base/text.h"
#include "platform/system.h"

namespace vyr {

std::string FileDialog(platform::WindowHandle owner, bool isSave, const std::string& title, const std::string& filter,
                       const std::string& proposedName, const std::string& defaultExt, const std::string& initialDir) {
    constexpr std::size_t kMaxName = 260;
    // The length is counted in UTF-16 units, not UTF-8 bytes: a name of 260 units reaches the
    // dialog, one of 261 shows the warning and returns empty.
    if (Utf16(proposedName).size() > kMaxName) {
        platform::ShowMessageBox("Filename Length Overflow", ProgramTitle + " - FileDialog Function",
                                 platform::kMbIconExclamation);
        return {};
    }
    std::string chosen =
        platform::ShowFileDialog({owner, isSave, title, filter, proposedName, defaultExt, initialDir});
    // Runs after every dialog, whether or not a path was chosen.
    platform::TrimWorkingSet();
    return chosen;
}

}  // namespace vyr
