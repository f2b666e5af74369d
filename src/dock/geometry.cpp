/*
 * Works out where the centre and each ring slot stand on the dock and stores them in SlotGeometry,
 * which SlotAt then searches to find the slot under a point. LayoutDock first recomputes that
 * table and then redraws the ring, resizes it, or rebuilds size class 2. IniIconParam separately
 * copies each slot's picture, kind and title from the store into the per-slot arrays.
 */
#include "dock/geometry.h"

#include <cmath>

#include "base/globals.h"
#include "base/rounding.h"
#include "dock/frm_main.h"
#include "items/image_cache.h"
#include "store/item_store.h"

namespace vyr {

namespace {

// The angle conversion uses this literal, not the full-precision constant: slot positions are
// part of what users see and what tests pin.
constexpr double kPi = 3.1415926;

// Rounds half to even at the fourth decimal: a half size of 24 gives sqrt(1152) = 33.94112… and so
// 33.9411.
double FourDecimals(double value) { return RoundHalfEven(value * 10000.0) / 10000.0; }

// A square of `size` centred on (cx, cy) as the slot table holds it: its corner and side. The
// half size is exact, so an odd size meets a tie that rounds to even.
void PlaceSquare(double cx, double cy, int size, std::int32_t& x, std::int32_t& y, std::int32_t& side) {
    x = RoundToInt(cx - size / 2.0);
    y = RoundToInt(cy - size / 2.0);
    side = size;
}

SlotRect CentreRect() {
    SlotRect rect;
    PlaceSquare(CentreX, CentreY, MaxIconSize, rect.IconX, rect.IconY, rect.IconSize);
    PlaceSquare(CentreX, CentreY, CentreIconSize, rect.ZoomX, rect.ZoomY, rect.ZoomSize);
    rect.LabelX = CentreX;
    rect.LabelY = RoundToInt(CentreY + CentreIconSize / 2.0);
    return rect;
}

SlotRect RingRect(int slot) {
    // Slot 1 sits at angle 0, right of the centre, and slots follow at equal steps; with 8 slots,
    // slot 3 is at 90 degrees, below the centre because y grows downward.
    double radians = (slot - 1) * 360.0 / IconQuantity * kPi / 180.0;
    double cx = RoundHalfEven(std::cos(radians) * CircleRadius + CentreX);
    double cy = RoundHalfEven(std::sin(radians) * CircleRadius + CentreY);
    double half = MagnifiedIconSize / 2.0;
    // The letter circle clears the magnified square's half diagonal plus 3 pixels, so letters stay
    // outside a magnified picture.
    double labelRadius = CircleRadius + FourDecimals(std::sqrt(half * half + half * half)) + 3;
    SlotRect rect;
    PlaceSquare(cx, cy, NormalIconSize, rect.IconX, rect.IconY, rect.IconSize);
    PlaceSquare(cx, cy, MagnifiedIconSize, rect.ZoomX, rect.ZoomY, rect.ZoomSize);
    // Unlike cx and cy, the label stays an offset from the centre.
    rect.LabelX = RoundToInt(std::cos(radians) * labelRadius);
    rect.LabelY = RoundToInt(std::sin(radians) * labelRadius);
    return rect;
}

// Clamped to 0..36, the last index of the 37-entry geometry table.
int ShownSlots() { return IconQuantity < 0 ? 0 : IconQuantity > 36 ? 36 : IconQuantity; }

}  // namespace

void ComputeSlotGeometry() {
    CacheSizes = {0, NormalIconSize, MagnifiedIconSize, MaxIconSize, 32};
    ComputeCentreGeometry();
    for (int slot = 1; slot <= ShownSlots(); ++slot) SlotGeometry[slot] = RingRect(slot);
}

void ComputeCentreGeometry() { SlotGeometry[0] = CentreRect(); }

void LayoutDock(LayoutThen then) {
    ComputeSlotGeometry();
    switch (then) {
        case LayoutThen::DockNormal:
            if (MainForm) MainForm->DockNormal(false);
            break;
        case LayoutThen::DockSizeChange:
            if (MainForm) MainForm->DockSizeChange();
            break;
        case LayoutThen::RebuildMagnifiedClass: RebuildSizeClass(2); break;
    }
}

int SlotAt(float x, float y) {
    // Slot 0 is tested first, so the centre wins wherever its square overlaps a ring slot.
    for (int slot = 0; slot <= ShownSlots(); ++slot) {
        const SlotRect& rect = SlotGeometry[slot];
        auto left = static_cast<float>(rect.IconX), top = static_cast<float>(rect.IconY);
        auto size = static_cast<float>(rect.IconSize);
        if (left <= x && x < left + size && top < y && y < top + size) return slot;
    }
    return -1;
}

void IniIconParam() {
    SlotIcon.fill(0);
    SlotKind.fill(0);
    SlotLabel.fill(std::string());
    // The loop stops at the first slot IsSlot rejects; the slots after it keep the blanks from the
    // fills. A grouped slot shows its first member, or its own item when that member is invalid.
    for (int slot = 1; slot <= kLastSlot && IsSlot(slot); ++slot) {
        const GroupList& list = GroupLists[slot];
        int owner = list.Members.empty() ? slot : list.Members[0];
        if (!IsValidItem(owner)) owner = slot;
        const ItemData& item = Items[owner];
        SlotIcon[slot] = item.ImageIndex;
        SlotKind[slot] = item.Kind;
        SlotLabel[slot] = item.Title.Get();
    }
}

}  // namespace vyr
