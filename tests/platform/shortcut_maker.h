// Saving shortcut files for the contract tests, each backend by its own means: the shell's link
// interface on Windows, the shortcut tables on the simulated desktop. The program itself never
// writes a shortcut.
#pragma once
#include <cstdint>
#include <string>

#include "platform/shell_links.h"

namespace contract {

using LinkToMake = platform::ShortcutFields;

bool MakeShortcut(const std::string& path, const LinkToMake& link);
bool MakeInternetShortcut(const std::string& path, const std::string& url);

}  // namespace contract
