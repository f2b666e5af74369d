// Modules loaded as data in the simulated desktop: the file's bytes, read by the PE reader.
#include "platform/files.h"
#include "platform/icons.h"

namespace platform {

struct ModuleObject {
    std::string image;
};

void IconRelease::operator()(ModuleObject* object) const noexcept { delete object; }

Module LoadModuleAsData(const std::string& path) { return nullptr; }
std::vector<ResourceName> ResourceNames(const ModuleObject&, std::uint16_t) { return {}; }
std::optional<std::string> ReadResource(const ModuleObject&, const ResourceName&, const ResourceName&) {
    return std::nullopt;
}

}  // namespace platform
