#include "dock/dock_drop.h"

#include "base/globals.h"
#include "base/text.h"
#include "dock/geometry.h"
#include "items/image_cache.h"
#include "platform/shell_actions.h"
#include "platform/ui.h"
#include "store/item_store.h"

namespace vyr {

namespace {

// The longest path an item's link field holds; a longer one cut there would name another file.
constexpr std::size_t kLinkWidth = decltype(ItemData::Link)::kWidth;

int Members(int slot) { return GroupLists[slot].Count; }

bool GroupIsFull(int slot) {
    return (SlotKind[slot] == kKindAllPrograms && Members(slot) > kAllProgramsCapacity - 1) ||
           (SlotKind[slot] == kKindGroup && Members(slot) > kGroupCapacity - 1);
}

// The group being filled by a multi-file drop has reached its size (kind as before the drop).
bool FilledUp(int slot, int kindBefore) {
    if (kindBefore == kKindAllPrograms) return Members(slot) > kAllProgramsCapacity - 1;
    return Members(slot) >= kGroupCapacity;
}

void ShowGroupFull() {
    platform::ShowMessageBox("This group is full. Please choose another group or create a new group!", "Add Shortcut",
                             platform::kMbIconInformation);
}

// The link field counts UTF-16 units, not the bytes of the path's UTF-8.
bool FitsLinkField(const std::string& path) { return Utf16(path).size() <= kLinkWidth; }

int AddPath(const std::string& path, int slot) {
    if (!FitsLinkField(path) || !DropCalls.AddPathToSlot) return 0;
    return DropCalls.AddPathToSlot(path, slot);
}

// The slot becomes an empty group named by the user. A shortcut there is kept whole (picture,
// title, arguments) as the group's first member. False, with nothing changed, when no pool record
// is left for it.
bool MakeGroup(int slot) {
    const bool keepShortcut = SlotKind[slot] == kKindShortcut;
    if (keepShortcut && FindFreeItem(false) == 0) return false;
    std::string name = DropCalls.AskText ? DropCalls.AskText("VYR Zevarev will create a new shortcut group for you. Please enter the new group name.",
                                                             "Add Shortcut Group", "New Group")
                                         : std::string();
    // The question ran the message loop: the record is taken only now that nothing else can.
    const int kept = keepShortcut ? FindFreeItem(false) : 0;
    if (keepShortcut && kept == 0) return false;
    if (kept != 0) {
        Items[kept] = Items[slot];
        Items[kept].Kind = kKindGroupMember;
        if (Items[kept].ImageIndex == slot) Items[kept].ImageIndex = kept;
        if (ReleaseItemImages) ReleaseItemImages(slot);
        Items[slot] = ItemData();
        BuildIconCache(kept);
    } else {
        DeleteItem(slot);
    }
    ItemData& group = Items[slot];
    group.Kind = kKindGroup;
    group.Title.Set(name.empty() ? "New Group" : name);
    group.ImageIndex = slot;
    group.IconFile.Set(SysIconPath + "Group.png");
    GroupLists[slot].Count = 0;
    if (kept != 0) AppendMember(slot, kept);
    BuildIconCache(slot);
    return true;
}

}  // namespace

int DragMarker(int slot, bool hasFiles) {
    if (!hasFiles || slot < 0 || slot > kLastSlot) return kSkinNoDrop;
    if (slot == kCentreItem) return FindFreeItem(true) > 0 ? kSkinAddIcon : kSkinNoDrop;
    switch (SlotKind[slot]) {
        case kKindShortcut: return kSkinReplaceIcon;
        case kKindBlankSlot:
        case kKindRecycleBin: return kSkinAddIcon;
        case kKindGroup: return Members(slot) < kGroupCapacity ? kSkinAddIcon : kSkinNoDrop;
        case kKindAllPrograms: return Members(slot) < kAllProgramsCapacity ? kSkinAddIcon : kSkinNoDrop;
        default: return SlotKind[slot] >= kKindSystemFolder ? kSkinNoDrop : kNoMarker;
    }
}

bool DockDrop::Register(platform::WindowObject& window) {
    target_ = platform::RegisterDropTarget(window, *this);
    return target_ != nullptr;
}

std::uint32_t DockDrop::OLEDragOver(const platform::DragInfo& drag) {
    if (view_.Minimised()) return platform::kDropEffectNone;
    if (!view_.ActiveMode()) view_.RaiseForDrag();
    DragSlot = SlotAt(static_cast<float>(drag.point.x), static_cast<float>(drag.point.y));
    std::uint32_t effect = platform::kDropEffectNone;
    if (DragSlot < 0) {
        view_.DockNormal(false);
    } else {
        int marker = DragLocked ? kSkinNoDrop : DragMarker(DragSlot, drag.hasFiles);
        view_.DockNormal(true);
        if (marker != kNoMarker) view_.DrawMarker(marker, drag.point.x, drag.point.y);
        view_.Present();
        if (marker == kSkinAddIcon || marker == kSkinReplaceIcon) effect = platform::kDropEffectLink | platform::kDropEffectCopy;
    }
    if (DragSlot == -1 && !view_.ActiveMode()) view_.SendToBottom();
    return effect;
}

void DockDrop::DragLeave() {
    if (view_.Minimised()) return;
    // As over no slot: no marker stays behind, and the ring goes back down.
    DragSlot = -1;
    view_.DockNormal(false);
    if (!view_.ActiveMode()) view_.SendToBottom();
}

std::uint32_t DockDrop::Drop(const platform::DragInfo& drag) {
    int target = DragSlot;
    if (view_.Minimised()) return platform::kDropEffectNone;
    if (target == -1 || DragLocked || !drag.hasFiles) {
        Finish();
        return platform::kDropEffectNone;
    }
    if (!view_.ActiveMode()) view_.SendToBottom();
    // What the drop will do decides what the source is told: never "move", which lets a source
    // delete the originals, and nothing where the files went to the recycle bin or stay unused.
    bool acts = target != kRecycleBinItem && SlotKind[target] < kKindSystemFolder;
    if (target == kCentreItem) acts = FindFreeItem(true) > 0;
    if (!acts && target != kRecycleBinItem) {
        Finish();
        return platform::kDropEffectNone;
    }
    pending_.push_back({target, drag.paths});
    if (target_) platform::PostDropWork(*target_);
    return acts ? platform::kDropEffectLink | platform::kDropEffectCopy : platform::kDropEffectNone;
}

void DockDrop::DropPosted() {
    // A drop made while an earlier one waits for an answer (its questions run the message loop)
    // waits its turn: both would otherwise fill the same free records.
    if (handling_ || pending_.empty()) return;
    Pending drop = std::move(pending_.front());
    pending_.erase(pending_.begin());
    handling_ = true;
    OLEDragDrop(drop.target, drop.paths);
    handling_ = false;
    if (!pending_.empty() && target_) platform::PostDropWork(*target_);
}

void DockDrop::Finish() {
    view_.DockNormal(false);
    if (!view_.ActiveMode()) view_.SendToBottom();
}

void DockDrop::FillNewGroup(int t, const std::vector<std::string>& entries) {
    // SlotKind keeps the kind from before the drop: a group just made stops at 36 members.
    int kindBefore = SlotKind[t];
    if ((kindBefore == kKindShortcut || kindBefore == kKindBlankSlot) && !MakeGroup(t)) return ShowGroupFull();
    for (const std::string& path : entries) {
        if (FilledUp(t, kindBefore)) break;
        if (AddPath(path, t) != 0 || !FitsLinkField(path)) continue;
        // Out of item records: every further path would fail the same way.
        if (FindFreeItem(false) == 0) return ShowGroupFull();
    }
}

void DockDrop::OLEDragDrop(int t, const std::vector<std::string>& paths) {
    if (GroupIsFull(t)) {
        ShowGroupFull();
        return Finish();
    }
    if (t == kRecycleBinItem) {
        int answer = platform::ShowMessageBox("Are you sure you want to move the selected files and folders to the Recycle Bin?",
                                              "Delete File",
                                              platform::kMbYesNo | platform::kMbIconQuestion | platform::kMbDefButton2);
        // The shell warns before deleting for good what cannot go to the bin (network shares,
        // some removable drives, files too large for it).
        if (answer == platform::kIdYes)
            platform::DeleteToRecycleBin(paths, platform::kFofAllowUndo | platform::kFofNoConfirmation |
                                                    platform::kFofWantNukeWarning);
        return Finish();
    }
    if (t == kCentreItem) {
        t = FindFreeItem(true);
        DragSlot = t;
        // Nowhere left to put it: the centre item is never overwritten.
        if (t <= 0) return Finish();
        if (t == kAllProgramsSlot)
            platform::ShowMessageBox("Zevarev Group is full. The selected shortcut will be added to All programs Group",
                                     "VYR Zevarev", platform::kMbOk);
    }
    if (paths.empty() || SlotKind[t] > kKindRecycleBin) return Finish();
    std::vector<std::string> entries(paths.begin(), paths.begin() + std::min(paths.size(), platform::kMaxDroppedPaths));
    if (entries.size() > 1) {
        FillNewGroup(t, entries);
    } else {
        AddPath(entries[0], t);
    }
    IniIconParam();
    view_.DockNormal(false);
    if (DropCalls.SaveItems) DropCalls.SaveItems();
    DragSlot = -1;
    if (!view_.ActiveMode()) view_.SendToBottom();
}

}  // namespace vyr
