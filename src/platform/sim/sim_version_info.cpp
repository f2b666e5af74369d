#include "platform/sim/pe_resources.h"
#include "platform/sim/sim.h"
#include "platform/sim/state.h"
#include "platform/version_info.h"

using namespace sim::detail;

namespace {

// The block the system's version calls find: resource 1 of the version type.
std::optional<std::string> VersionBlock(const std::string& path) {
    auto image = sim::ReadFile(path);
    if (!image) return std::nullopt;
    auto block = sim::pe::FindResource(*image, {sim::pe::kTypeVersion, ""}, {1, ""});
    if (!block || block->empty()) return std::nullopt;
    return std::string(*block);
}

}  // namespace

namespace sim {

void SetVersionInfoSize(const std::string& path, std::uint32_t size) { M().versionInfoSizes[PathKey(path)] = size; }

std::uint32_t LastVersionInfoBuffer() { return M().lastVersionInfoBuffer; }

}  // namespace sim

namespace platform {

std::uint32_t FileVersionInfoSize(const std::string& path) {
    if (auto it = M().versionInfoSizes.find(PathKey(path)); it != M().versionInfoSizes.end()) return it->second;
    auto block = VersionBlock(path);
    return block ? static_cast<std::uint32_t>(block->size()) : 0;
}

std::optional<std::string> FileVersionInfo(const std::string& path, std::uint32_t size) {
    M().lastVersionInfoBuffer = size;
    auto block = VersionBlock(path);
    if (!block || size == 0) return std::nullopt;
    block->resize(size, '\0');  // a larger buffer keeps zeros after the block; a smaller one cuts it
    return block;
}

}  // namespace platform
