// What the recycle bin holds, without touching it.
#pragma once
#include <cstdint>

namespace platform {

struct RecycleBinInfo {
    std::int64_t size = 0;   // bytes
    std::int64_t items = 0;  // files and folders
};
// SHQueryRecycleBinA over every drive (no root path); false when the query fails, and then `info`
// is left as it was.
bool QueryRecycleBin(RecycleBinInfo& info);

}  // namespace platform
