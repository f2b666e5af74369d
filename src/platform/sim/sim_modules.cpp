// Modules loaded as data in the simulated desktop: the file's bytes, read by the PE reader. Like
// the system's data-file mapping, a file that is no executable image does not load.
#include "platform/files.h"
#include "platform/icons.h"
#include "platform/sim/pe_resources.h"

namespace platform {

struct ModuleObject {
    std::string image;
};

void IconRelease::operator()(ModuleObject* object) const noexcept { delete object; }

namespace {

sim::pe::ResourceId Id(const ResourceName& name) { return {name.number, name.name}; }

}  // namespace

Module LoadModuleAsData(const std::string& path) {
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes || bytes->size() < 2 || bytes->compare(0, 2, "MZ") != 0) return nullptr;
    return Module(new ModuleObject{std::move(*bytes)});
}

std::vector<ResourceName> ResourceNames(const ModuleObject& module, std::uint16_t type) {
    std::vector<ResourceName> names;
    for (const sim::pe::ResourceId& id : sim::pe::ResourceNames(module.image, {type, {}}))
        names.push_back({id.number, id.name});
    return names;
}

std::optional<std::string> ReadResource(const ModuleObject& module, const ResourceName& type, const ResourceName& name) {
    std::optional<std::string_view> data = sim::pe::FindResource(module.image, Id(type), Id(name));
    if (!data) return std::nullopt;
    return std::string(*data);
}

}  // namespace platform
