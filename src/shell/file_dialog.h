// The system's open and save file dialogs.
#pragma once
#include <string>

#include "platform/ui.h"

namespace vyr {

// The chosen path, or empty when the user cancels. A proposed name of 261 characters or more
// does not fit the dialog's buffer: "Filename Length Overflow" is shown instead.
std::string FileDialog(platform::WindowHandle owner, bool isSave, const std::string& title, const std::string& filter,
                       const std::string& proposedName, const std::string& defaultExt = {},
                       const std::string& initialDir = {});

}  // namespace vyr
