// Where the centre and the ring slots stand on the dock window, and which slot a point is in.
// Coordinates are pixels from the top-left corner of the work area.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace vyr {

struct SlotRect {
    std::int32_t IconX = 0, IconY = 0, IconSize = 0;  // the normal square, also the hit rectangle
    std::int32_t ZoomX = 0, ZoomY = 0, ZoomSize = 0;  // the magnified square
    // Slot 0: the point below the centre ring. Ring slots: the letter anchor as an offset from the
    // centre.
    std::int32_t LabelX = 0, LabelY = 0;
};

// Entries 0..IconQuantity are current; entries above keep what they held and are never read.
inline std::array<SlotRect, 37> SlotGeometry;

// What follows a new layout.
enum class LayoutThen { DockNormal = 0, DockSizeChange = 1, RebuildMagnifiedClass = 2 };

// Recomputes CacheSizes and the slot geometry from the settings; evaluated only here, never per
// frame.
void ComputeSlotGeometry();
// Entry 0 alone, after the centre ring picture set CentreIconSize.
void ComputeCentreGeometry();
void LayoutDock(LayoutThen then);

// The first of slots 0..IconQuantity whose normal square holds the point, else -1. The left edge
// column belongs to a square, the top edge row does not; pointer coordinates compare as floats.
int SlotAt(float x, float y);

// The per-slot values the dock reads from the store, indexed 0..36; entry 0 stays blank because
// the centre reads Items(0) itself.
inline std::array<std::int32_t, 37> SlotIcon{};
inline std::array<std::int32_t, 37> SlotKind{};
inline std::array<std::string, 37> SlotLabel;
void IniIconParam();

}  // namespace vyr
