#include "items/display_name.h"

#include "base/text.h"

namespace vyr {

std::string DisplayNameFromPath(const std::string& path, bool folder) {
    std::string trimmed = TrimNull(path);
    // "C:\Docs\" names the folder Docs; a drive root keeps its drive ("C:").
    while (!trimmed.empty() && trimmed.back() == '\\') trimmed.pop_back();
    auto slash = trimmed.rfind('\\');
    std::string name = slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
    bool dropsExtension = !folder && (EndsWithNoCase(trimmed, ".LNK") || EndsWithNoCase(trimmed, ".EXE"));
    if (dropsExtension && name.size() >= 4) name.resize(name.size() - 4);
    return name;
}

}  // namespace vyr
