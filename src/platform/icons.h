// Icons and the resources of other files: icon handles from icon-image bytes, an icon turned into
// a bitmap with its alpha channel, the shell's icon of a file, modules loaded as data only (their
// code never runs) with their resources, and the program's own resources.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics.h"

namespace platform {

struct IconObject;
struct ModuleObject;

struct IconRelease {
    void operator()(IconObject* object) const noexcept;
    void operator()(ModuleObject* object) const noexcept;
};
using Icon = std::unique_ptr<IconObject, IconRelease>;
using Module = std::unique_ptr<ModuleObject, IconRelease>;

// CreateIconFromResourceEx on one icon image (a bitmap-header image or a PNG image); width and
// height 0 take the image's own size. Null when the bytes are not a usable icon image.
Icon IconFromResourceBytes(std::string_view bytes, int width, int height);
// A 32-bit ARGB bitmap of the icon at its own size; the alpha channel of a 32-bit icon is kept,
// older icons take their transparency from the mask.
Image IconToBitmap(const IconObject& icon);
// SHGetFileInfoA(path, 0, SHGFI_ICON | SHGFI_SYSICONINDEX): the shell's large icon of an existing
// file or folder; null when the shell gives none.
Icon ShellFileIcon(const std::string& path);

// A resource type or name: a number (name empty) or a text.
struct ResourceName {
    std::uint16_t number = 0;
    std::string name;
};
constexpr std::uint16_t kResourceIcon = 3;
constexpr std::uint16_t kResourceGroupIcon = 14;

// The file mapped as a data file for its resources only; null when it is no loadable image.
Module LoadModuleAsData(const std::string& path);
// EnumResourceNamesA: the names of every resource of the type, in the order the system reports.
std::vector<ResourceName> ResourceNames(const ModuleObject& module, std::uint16_t type);
// FindResourceA + LoadResource + SizeofResource: a copy of the resource's bytes.
std::optional<std::string> ReadResource(const ModuleObject& module, const ResourceName& type, const ResourceName& name);
// A resource of the running program file, such as the skin pictures of type "CUSTOM".
std::optional<std::string> ReadProgramResource(const std::string& type, const std::string& name);

}  // namespace platform
