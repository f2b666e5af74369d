// A reader for the resources inside a Windows executable's bytes (PE32 and PE32+), for the
// simulated desktop's version and icon calls. The bytes come from files a user may drop, so every
// header, offset and size is checked against the data: a damaged image yields nothing.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim::pe {

// A resource type or name: a number (name empty) or a string (compared without letter case).
struct ResourceId {
    std::uint16_t number = 0;
    std::string name;
};

// Common resource types.
inline constexpr std::uint16_t kTypeIcon = 3;
inline constexpr std::uint16_t kTypeGroupIcon = 14;
inline constexpr std::uint16_t kTypeVersion = 16;

// The data of resource (type, name), first language found, inside a PE image's bytes; nothing when
// absent or when any header, directory entry, size or offset of the image does not fit the data.
std::optional<std::string_view> FindResource(std::string_view image, const ResourceId& type, const ResourceId& name);
// The names of every resource of a type, in the order of the resource directory.
std::vector<ResourceId> ResourceNames(std::string_view image, const ResourceId& type);

}  // namespace sim::pe
