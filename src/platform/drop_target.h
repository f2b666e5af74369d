// Files dragged from other programs onto a window: an OLE drop target registered on the window
// (RegisterDragDrop), whose DragEnter/DragOver/DragLeave/Drop calls reach the form code as
// DropEvents. The window does not accept WM_DROPFILES: a file list posted from another process
// arrives as a block the receiver cannot read. No call throws; failures are results.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"

namespace platform {

// DROPEFFECT values, as the source offers them and as the target answers.
constexpr std::uint32_t kDropEffectNone = 0;
constexpr std::uint32_t kDropEffectCopy = 1;
constexpr std::uint32_t kDropEffectMove = 2;
constexpr std::uint32_t kDropEffectLink = 4;

// At most this many paths of one drag are taken; further ones are ignored.
constexpr std::size_t kMaxDroppedPaths = 1024;

struct DragInfo {
    Point point;                 // client pixels of the target window (the work area for the ring)
    bool hasFiles = false;       // the data offers the file-list format
    std::vector<std::string> paths;  // the file list in the source's order, UTF-8; empty without one
    std::uint32_t allowedEffects = kDropEffectNone;  // what the source offers
};

// Each call returns the effect the target chooses; the platform hands the source only an effect
// the source offered (none otherwise). Events arrive on the UI thread while the source's drag call
// waits: long work belongs in DropPosted.
class DropEvents {
public:
    virtual ~DropEvents() = default;
    virtual std::uint32_t DragEnter(const DragInfo&) { return kDropEffectNone; }
    virtual std::uint32_t DragOver(const DragInfo&) { return kDropEffectNone; }
    // The pointer left the window, or the source cancelled the drag.
    virtual void DragLeave() {}
    virtual std::uint32_t Drop(const DragInfo&) { return kDropEffectNone; }
    // Runs from the message loop, after the drag call has returned, once per PostDropWork.
    virtual void DropPosted() {}
};

struct DropTargetObject;
struct DropTargetRelease {
    void operator()(DropTargetObject* object) const noexcept;
};
// Revokes the registration when it goes; it must go before its window.
using DropTarget = std::unique_ptr<DropTargetObject, DropTargetRelease>;

// The one effect the source is told when the target chose `chosen`: link before copy before
// move, and only one the source offered; none when none of them was.
constexpr std::uint32_t OfferedEffect(std::uint32_t chosen, std::uint32_t allowed) {
    std::uint32_t both = chosen & allowed;
    return both & kDropEffectLink ? kDropEffectLink : both & kDropEffectCopy ? kDropEffectCopy : both & kDropEffectMove ? kDropEffectMove : kDropEffectNone;
}

// OleInitialize and RegisterDragDrop on the window. `events` must outlive the target. Null when
// the registration fails.
DropTarget RegisterDropTarget(WindowObject& window, DropEvents& events);
// PostMessage to the target's window: DropPosted runs once the current drag call has returned.
void PostDropWork(DropTargetObject& target);

}  // namespace platform
