/*
 * Checks the ring layout that ComputeSlotGeometry writes into SlotGeometry and CacheSizes, the
 * SlotAt hit test over those rectangles, the default radius InitData picks, and the per-slot kind,
 * icon and label tables IniIconParam fills. Each test sets the globals it reads, runs the
 * computation, then compares fixed pixel values.
 */
#include "dock/geometry.h"
#include "platform/sim/sim.h"
#include "sim_fixture.h"

using namespace vyr;

namespace {

class GeometryTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        CentreX = 512;
        CentreY = 384;
        CircleRadius = 300;
    }
};

// Slot 0 is the centre: 512 - 64 = 448 for the 128 icon and 512 - 95 = 417 for the 190 zoom. Ring
// slots step 360 / 8 = 45 degrees from three o'clock. Slot 1 centres on 812,384, so its 48 icon
// starts at 812 - 24 = 788. Slot 2 centres on 512 + 212, 384 + 212.
TEST_F(GeometryTest, RingSlotsStandClockwiseFromThreeOClock) {
    IconQuantity = 8;
    ComputeSlotGeometry();
    struct Case {
        int slot;
        SlotRect rect;
    } const cases[] = {
        {0, {448, 320, 128, 417, 289, 190, 512, 479}},
        {1, {788, 360, 48, 780, 352, 64, 348, 0}},
        {2, {700, 572, 48, 692, 564, 64, 246, 246}},  // 45 degrees, below right: y grows downwards
        {3, {488, 660, 48, 480, 652, 64, 0, 348}},
        {5, {188, 360, 48, 180, 352, 64, -348, 0}},
        {7, {488, 60, 48, 480, 52, 64, 0, -348}},
    };
    for (const Case& c : cases) {
        const SlotRect& got = SlotGeometry[c.slot];
        EXPECT_EQ((std::array{got.IconX, got.IconY, got.IconSize, got.ZoomX, got.ZoomY, got.ZoomSize, got.LabelX, got.LabelY}),
                  (std::array{c.rect.IconX, c.rect.IconY, c.rect.IconSize, c.rect.ZoomX, c.rect.ZoomY, c.rect.ZoomSize,
                              c.rect.LabelX, c.rect.LabelY}))
            << "slot " << c.slot;
    }
    EXPECT_EQ((std::array<std::int32_t, 5>{0, 48, 64, 128, 32}), CacheSizes);
}

// Slot n lies at (n - 1) x 10 degrees, so slot 10 is at 90 degrees and slot 19 at 180.
TEST_F(GeometryTest, ThirtySixSlotsStandTenDegreesApart) {
    IconQuantity = 36;
    ComputeSlotGeometry();
    EXPECT_EQ(SlotGeometry[10].IconX, 488) << "slot 10 is at 90 degrees";
    EXPECT_EQ(SlotGeometry[10].IconY, 660);
    EXPECT_EQ(SlotGeometry[19].IconX, 188) << "slot 19 is at 180 degrees";
    EXPECT_EQ(SlotGeometry[2].IconX, 295 + 512 - 24) << "cos 10 degrees x 300 = 295.4";
}

// A 49 icon centred on x = 813 gives 813 - 24.5 = 788.5, which becomes 788. Likewise 384 - 24.5 =
// 359.5 becomes 360: a half goes to its even neighbour.
TEST_F(GeometryTest, OddSizesRoundTheirHalvesToEven) {
    IconQuantity = 8;
    NormalIconSize = 49;
    MagnifiedIconSize = 65;
    CentreX = 513;
    ComputeSlotGeometry();
    EXPECT_EQ(SlotGeometry[1].IconX, 788);  // 813 - 24.5
    EXPECT_EQ(SlotGeometry[1].IconY, 360);  // 384 - 24.5
    EXPECT_EQ(SlotGeometry[1].ZoomX, 780);  // 813 - 32.5
    EXPECT_EQ(SlotGeometry[0].ZoomX, 418);  // 513 - 95
}

// The 8-slot computation leaves slot 30's 36-slot rectangle in place, yet SlotAt only tests slots
// up to IconQuantity.
TEST_F(GeometryTest, SlotsAboveTheQuantityKeepTheirEntries) {
    IconQuantity = 36;
    ComputeSlotGeometry();
    SlotRect kept = SlotGeometry[30];
    IconQuantity = 8;
    ComputeSlotGeometry();
    EXPECT_EQ(SlotGeometry[30].IconX, kept.IconX);
    EXPECT_EQ(SlotAt(kept.IconX + 1.0f, kept.IconY + 1.0f), -1) << "not hit while not shown";
}

// Slot 1's square hits for x from 788 up to but not 836 and for y above 360 up to but not 408. So
// the left edge counts as a hit and the top edge does not.
TEST_F(GeometryTest, HitTestEdgesAndOverlaps) {
    IconQuantity = 8;
    ComputeSlotGeometry();
    const SlotRect& one = SlotGeometry[1];  // 788, 360, 48
    struct Case {
        float x, y;
        int slot;
    } const cases[] = {
        {788.0f, 361.0f, 1}, {787.99f, 361.0f, -1}, {835.99f, 361.0f, 1}, {836.0f, 361.0f, -1},
        {800.0f, 360.0f, -1}, {800.0f, 360.01f, 1}, {800.0f, 407.99f, 1}, {800.0f, 408.0f, -1},
        {512.0f, 384.0f, 0},  {10.0f, 10.0f, -1},
    };
    EXPECT_EQ(one.IconX, 788);
    for (const Case& c : cases) EXPECT_EQ(SlotAt(c.x, c.y), c.slot) << c.x << "," << c.y;

    CircleRadius = 40;  // large icons on a small circle overlap the centre and each other
    NormalIconSize = 128;
    ComputeSlotGeometry();
    EXPECT_EQ(SlotAt(540.0f, 390.0f), 0) << "the centre first";
    EXPECT_EQ(SlotAt(600.0f, 390.0f), 1) << "then the lowest slot";
}

// A height of 1000 gives 300 and 700 gives 270. The centre x is half the 1280 width, so slot 1
// starts at 640 + radius - 24.
TEST_F(GeometryTest, TheDefaultRadiusFollowsTheWorkAreaHeight) {
    const std::pair<int, int> cases[] = {{1000, 300}, {700, 270}};
    for (const auto& [height, radius] : cases) {
        sim::SetScreen(1280, height, 0);
        InitData({.firstTime = true});
        EXPECT_EQ(CircleRadius, radius) << height;
        EXPECT_EQ(SlotGeometry[1].IconX, 640 + radius - 24) << "the start computes the layout";
    }
}

// Members[0] names the item each slot shows. Slot 9's 5000 is out of range, so Items[9] is read
// instead. Labels are trimmed of spaces, and slot 20's old label is cleared.
TEST_F(GeometryTest, IniIconParamReadsEachSlotsItem) {
    Items[0].ImageIndex = 42;
    Items[4].Kind = kKindGroup;
    Items[4].ImageIndex = 4;
    Items[4].Title.Set("  Tools ");
    for (int slot = 0; slot <= 36; ++slot) GroupLists[slot].Members[0] = slot;
    GroupLists[9].Members[0] = 5000;  // damaged: the slot's own item stands in
    Items[9].Kind = kKindBlankSlot;
    SlotLabel[20] = "stale";
    IniIconParam();
    EXPECT_EQ(SlotIcon[0], 0) << "the centre reads its item itself";
    EXPECT_EQ(SlotKind[4], kKindGroup);
    EXPECT_EQ(SlotIcon[4], 4);
    EXPECT_EQ(SlotLabel[4], "Tools");
    EXPECT_EQ(SlotKind[9], kKindBlankSlot);
    EXPECT_EQ(SlotLabel[20], "");
}

}  // namespace
