// Saving shortcut files for the contract tests, each backend by its own means: the shell's link
// interface on Windows, the shortcut tables on the simulated desktop. The program itself never
// writes a shortcut.
#pragma once
#include <cstdint>
#include <string>

namespace contract {

struct LinkToMake {
    std::string target;
    std::string arguments;
    std::string workingDirectory;
    std::string iconFile;
    std::int32_t iconIndex = 0;
    std::int32_t showCommand = 1;
    std::string description;
};

bool MakeShortcut(const std::string& path, const LinkToMake& link);
bool MakeInternetShortcut(const std::string& path, const std::string& url);

}  // namespace contract
