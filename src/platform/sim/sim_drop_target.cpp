// Drags from another program over the simulated desktop: the drag reaches the registered target
// of the window under the point, and the source is told only an effect it offered.
#include <algorithm>

#include "platform/drop_target.h"
#include "platform/sim/state.h"

using namespace sim::detail;
using platform::DropTargetObject;

namespace {

DropMachine& Drops() { return M().drops; }

// Only a simulated window yields a target; a foreign one yields none. The client point is the
// screen point minus the window's top-left corner: (150, 120) over a window at (100, 100) gives
// (50, 20). The first target registered for the window wins.
DropTargetObject* TargetAt(int x, int y, platform::Point& client) {
    platform::WindowHandle window = platform::WindowFromScreenPoint({x, y});
    SimWindow* sim = FindSimWindow(window);
    if (!sim) return nullptr;
    client = {x - sim->bounds.left, y - sim->bounds.top};
    for (DropTargetObject* target : Drops().targets)
        if (target->window == window) return target;
    return nullptr;
}

// The handler's chosen effect is passed through OfferedEffect against the effects the source
// allowed.
std::uint32_t Told(std::uint32_t chosen) { return platform::OfferedEffect(chosen, Drops().drag.allowedEffects); }

// The old target hears DragLeave before the new one hears anything. The new target gets DragEnter
// on a fresh drag or a change of target, and DragOver otherwise. With no target the result is
// none, after any leave.
std::uint32_t Over(int x, int y, bool entering) {
    platform::Point client;
    DropTargetObject* target = TargetAt(x, y, client);
    DropMachine& d = Drops();
    if (target != d.over && d.over) {
        d.over->events->DragLeave();
        d.over = nullptr;
    }
    if (!target) return platform::kDropEffectNone;
    d.drag.point = client;
    bool enters = entering || target != d.over;
    d.over = target;
    return Told(enters ? target->events->DragEnter(d.drag) : target->events->DragOver(d.drag));
}

}  // namespace

namespace platform {

// The object is removed from the targets, the pending work and the hover, so no later drag or pump
// reaches the deleted object.
void DropTargetRelease::operator()(DropTargetObject* object) const noexcept {
    if (!object) return;
    DropMachine& d = Drops();
    d.targets.erase(std::remove(d.targets.begin(), d.targets.end(), object), d.targets.end());
    d.posted.erase(std::remove(d.posted.begin(), d.posted.end(), object), d.posted.end());
    if (d.over == object) d.over = nullptr;
    delete object;
}

DropTarget RegisterDropTarget(WindowObject& window, DropEvents& events) {
    DropTarget target(new DropTargetObject{HandleOf(window), &events});
    Drops().targets.push_back(target.get());
    return target;
}

void PostDropWork(DropTargetObject& target) { Drops().posted.push_back(&target); }

}  // namespace platform

namespace sim::detail {

// Each entry is popped before its call, so work that DropPosted posts runs in this same loop.
void RunPostedDropWork() {
    while (!Drops().posted.empty()) {
        DropTargetObject* target = Drops().posted.front();
        Drops().posted.pop_front();
        target->events->DropPosted();
    }
}

}  // namespace sim::detail

namespace sim {

// The previous hover is dropped without a DragLeave. Paths are capped at kMaxDroppedPaths. Data
// without files keeps no paths.
std::uint32_t DragEnter(int x, int y, const std::vector<std::string>& paths, bool hasFiles, std::uint32_t allowed) {
    DropMachine& d = Drops();
    d.over = nullptr;
    d.drag = {};
    d.drag.hasFiles = hasFiles;
    if (hasFiles)
        d.drag.paths.assign(paths.begin(), paths.begin() + std::min(paths.size(), platform::kMaxDroppedPaths));
    d.drag.allowedEffects = allowed;
    return Over(x, y, true);
}

std::uint32_t DragOver(int x, int y) { return Over(x, y, false); }

void DragCancel() {
    DropMachine& d = Drops();
    if (d.over) d.over->events->DragLeave();
    d.over = nullptr;
}

// If the pointer moved to another target, Over first sends leave and enter, so the target always
// sees an enter before its drop. The hover is cleared afterwards either way.
std::uint32_t DragDrop(int x, int y) {
    platform::Point client;
    DropTargetObject* target = TargetAt(x, y, client);
    DropMachine& d = Drops();
    if (target != d.over) Over(x, y, false);
    d.over = nullptr;
    if (!target) return platform::kDropEffectNone;
    d.drag.point = client;
    return Told(target->events->Drop(d.drag));
}

int PendingDropWork() { return static_cast<int>(Drops().posted.size()); }

}  // namespace sim
