/*
 * Shortcuts are stored in the simulator's file system; success means the path exists afterwards.
 */
#include "platform/sim/sim.h"
#include "shortcut_maker.h"

namespace contract {

bool MakeShortcut(const std::string& path, const LinkToMake& link) {
    sim::SetShortcut(path, link);
    return sim::Exists(path);
}

bool MakeInternetShortcut(const std::string& path, const std::string& url) {
    sim::SetInternetShortcut(path, url);
    return sim::Exists(path);
}

}  // namespace contract
