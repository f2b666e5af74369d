/*
 * Reads document-type icons and default link programs from the registry, each value through
 * DefaultValue, which trims a key's default value and yields empty when it cannot be read. An
 * extension's icon is looked for first under HKEY_CLASSES_ROOT and then under the machine's
 * SOFTWARE\Classes, each pass going from the extension to its program identifier and on to a
 * DefaultIcon or an open command. ProgramOfCommand turns open commands into program paths, both
 * for that icon fallback and for the default browser and mail program.
 */
#include "items/associations.h"

#include "base/paths.h"
#include "base/registry_access.h"
#include "base/text.h"

namespace vyr {
namespace {

// One pass over a classes tree ("HKEY_CLASSES_ROOT\" or the machine's "SOFTWARE\Classes\");
// returns the "DefaultIcon" text found, empty when none.
std::string LookUpIn(const std::string& classes, const std::string& extension, std::string& iconFile,
                     std::int32_t& iconIndex) {
    std::string progId = DefaultValue(classes + extension);
    if (progId.empty()) return {};
    std::string iconText;
    std::string clsid = DefaultValue(classes + progId + "\\CLSID");
    if (!clsid.empty()) iconText = DefaultValue(classes + "CLSID\\" + clsid + "\\DefaultIcon");
    if (iconText.empty()) iconText = DefaultValue(classes + progId + "\\DefaultIcon");
    if (!iconText.empty()) {
        // "file,index"; a text without an index names the file itself, at index 0.
        std::size_t comma = iconText.find(',');
        iconFile = ExpandedPath(iconText.substr(0, comma));
        iconIndex = comma == std::string::npos ? 0 : LeadingNumber(std::string_view(iconText).substr(comma + 1));
        return iconText;
    }
    // Without any DefaultIcon, the open command's program at index 0 fills the outputs, yet the
    // pass still returns empty. LookUpAssociatedIcon therefore goes on to the second tree, and
    // whatever that pass finds replaces these values.
    std::string command = DefaultValue(classes + progId + "\\shell\\open\\command");
    if (!command.empty()) {
        iconFile = ProgramOfCommand(command);
        iconIndex = 0;
    }
    return {};
}

}  // namespace

std::string DefaultValue(const std::string& keyPath) { return TrimNull(ResultText(RegReadValue(keyPath, ""))); }

std::string ProgramOfCommand(const std::string& command) {
    const std::string upper = UpperAscii(command);
    std::size_t exe = upper.find(".EXE");
    // Without ".EXE" the whole command comes back upper-cased. Otherwise the cut is taken from the
    // original text, which works because ASCII upper-casing keeps every position, and the leading
    // quote is then dropped: "C:\App\x.exe" %1 gives C:\App\x.exe.
    std::string program = exe == std::string::npos ? upper : TrimNull(command.substr(0, exe + 4));
    if (!program.empty() && program.front() == '"') program.erase(0, 1);
    return ExpandedPath(program);
}

void LookUpAssociatedIcon(const std::string& extension, std::string& iconFile, std::int32_t& iconIndex) {
    if (!LookUpIn("HKEY_CLASSES_ROOT\\", extension, iconFile, iconIndex).empty()) return;
    LookUpIn("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\", extension, iconFile, iconIndex);
}

std::string GetDefaultClient(int client) {
    // Any value other than kDefaultBrowser reads the mail program.
    const std::string scheme = client == kDefaultBrowser ? "http" : "mailto";
    std::string progId = TrimNull(ResultText(RegReadValue(
        "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\" + scheme +
            "\\UserChoice",
        "Progid")));
    std::string command;
    if (!progId.empty()) command = DefaultValue("HKEY_CLASSES_ROOT\\" + progId + "\\shell\\open\\command");
    if (command.empty()) command = DefaultValue("HKEY_CLASSES_ROOT\\" + scheme + "\\shell\\open\\command");
    if (command.empty()) return {};
    return ProgramOfCommand(command);
}

}  // namespace vyr
