// Files dragged from other programs onto the ring: the marker under the pointer while they are
// over it, and what a drop does. The drop answers the source at once and does its work (questions
// included) from a message posted to the ring, so the source's drag call never waits on the user.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/drop_target.h"

namespace vyr {

// The drag markers: skin indices, drawn 48 x 48 centred on the pointer.
constexpr int kSkinNoDrop = 16;
constexpr int kSkinAddIcon = 17;
constexpr int kSkinReplaceIcon = 18;
constexpr int kNoMarker = -1;

// What the drop asks of the ring window.
class DropView {
public:
    virtual ~DropView() = default;
    // The ring shows only its minimised picture: drags pass it by.
    virtual bool Minimised() const = 0;
    // Raised for keyboard use: the ring stays top-most whatever the drag does.
    virtual bool ActiveMode() const = 0;
    virtual void DockNormal(bool noUpdate) = 0;
    // The skin picture in size class 1 with its top-left corner at (x - 24, y - 24).
    virtual void DrawMarker(int skin, int x, int y) = 0;
    virtual void Present() = 0;
    // Top-most (no move, no size), so that the ring stays in front of the drag source.
    virtual void RaiseForDrag() = 0;
    // Not top-most and at the bottom of the window order again.
    virtual void SendToBottom() = 0;
};

// The calls into the layers above the ring, installed by the start routine.
struct DropCallTable {
    // Puts the path into the slot or appends it to the slot's group: the item filled, 0 for none.
    std::function<int(const std::string& path, int slot)> AddPathToSlot;
    std::function<std::string(const std::string& prompt, const std::string& caption, const std::string& text)> AskText;
    // Writes the item file and tells the user when that failed.
    std::function<void()> SaveItems;
};
inline DropCallTable DropCalls;

// The marker a drag with (or without) files shows over the slot (0: the centre), ignoring the
// drag lock.
int DragMarker(int slot, bool hasFiles);

class DockDrop : public platform::DropEvents {
public:
    explicit DockDrop(DropView& view) : view_(view) {}
    // Registers on the ring's window; false when the system refused.
    bool Register(platform::WindowObject& window);
    void Revoke() { target_.reset(); }

    std::uint32_t DragEnter(const platform::DragInfo& drag) override { return OLEDragOver(drag); }
    std::uint32_t DragOver(const platform::DragInfo& drag) override { return OLEDragOver(drag); }
    void DragLeave() override;
    std::uint32_t Drop(const platform::DragInfo& drag) override;
    void DropPosted() override;

    // The drop target slot while files are over the ring; -1 over no slot.
    std::int32_t DragSlot = -1;

private:
    std::uint32_t OLEDragOver(const platform::DragInfo& drag);
    void OLEDragDrop(int target, const std::vector<std::string>& paths);
    void Finish();
    void FillNewGroup(int target, const std::vector<std::string>& entries);

    DropView& view_;
    platform::DropTarget target_;
    struct Pending {
        int target = -1;
        std::vector<std::string> paths;
    };
    std::vector<Pending> pending_;
    bool handling_ = false;
};

}  // namespace vyr
