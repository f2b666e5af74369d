// The simulated desktop's dialogs and drags; part of the machine in state.h.
#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/drop_target.h"
#include "platform/sim/sim_dialogs.h"

namespace platform {
struct DialogObject {
    WindowHandle handle = 0;
    DialogEvents* events = nullptr;
    sim::DialogRecord record;
    bool ended = false;
};
struct DropTargetObject {
    WindowHandle window = 0;
    DropEvents* events = nullptr;
};
}  // namespace platform

namespace sim::detail {

struct DialogMachine {
    std::map<std::string, std::deque<std::vector<DialogStep>>> scripts;  // by upper template name
    std::vector<DialogRecord> finished;
    std::vector<platform::DialogObject*> open;  // modeless dialogs not yet ended
    platform::WindowHandle nextHandle = 0x20010;
};

struct DropMachine {
    std::vector<platform::DropTargetObject*> targets;
    platform::DropTargetObject* over = nullptr;  // the target the drag is over
    platform::DragInfo drag;
    std::deque<platform::DropTargetObject*> posted;
};

// Runs the drop work posted so far; the message loop calls it.
void RunPostedDropWork();

}  // namespace sim::detail
