/*
 * Tests the dock ring by showing it on the simulated desktop and reading single pixels of the last
 * presented frame against the solid colours set up by the fixture. They drive it through pointer
 * moves, simulated clock advances, and direct calls to the form's drawing entry points with
 * HoverSlot, ActiveMode or DockState set by hand. The timers are covered, and so are active-mode
 * letters, the removal animation, layout changes, the recycle bin and drawing-object counts. One
 * test requires that the incremental hover redraw matches a whole redraw pixel for pixel. Others
 * cover the failure paths: no fonts, no surface, refused presents and deleted graphics.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ring_fixture.h"

using namespace vyr;

namespace ring {
namespace {

// The rectangle is clamped to the frame, so callers may pass areas that run past an edge. Opaque
// white pixels are how drawn text is detected.
bool HasWhite(const sim::PresentedFrame& frame, int left, int top, int width, int height) {
    for (int y = std::max(top, 0); y < std::min(top + height, frame.height); ++y)
        for (int x = std::max(left, 0); x < std::min(left + width, frame.width); ++x)
            if (frame.pixels[static_cast<std::size_t>(y) * frame.width + x] == 0xFFFFFFFFu) return true;
    return false;
}

TEST_F(RingTest, TheRestingRingShowsEverySlotOnItsHighlightAndTheCentreInsideItsRing) {
    ShowRing();
    sim::PresentedFrame frame = Frame();
    ASSERT_EQ(frame.width, ScreenWidthPx);
    ASSERT_EQ(frame.height, ScreenHeightPx);
    EXPECT_EQ(frame.constantAlpha, 255);
    for (int slot = 1; slot <= IconQuantity; ++slot) {
        const SlotRect& g = SlotGeometry[slot];
        // Both the middle and the top-left corner are checked, so the picture fills the whole
        // normal square.
        EXPECT_EQ(At(frame, g.IconX + 24, g.IconY + 24), SlotColour(slot)) << "slot " << slot;
        EXPECT_EQ(At(frame, g.IconX, g.IconY), SlotColour(slot)) << "slot " << slot;
        EXPECT_EQ(At(frame, g.ZoomX + 2, g.ZoomY + 2), kTransparent) << "slot " << slot << " is not magnified";
    }
    EXPECT_EQ(At(frame, CentreX, CentreY), kCentre);
    const SlotRect& centre = SlotGeometry[0];
    // Row 3 at the centre column of the 190-pixel ring picture falls inside its opaque band.
    EXPECT_EQ(At(frame, centre.ZoomX + 95, centre.ZoomY + 3), kBorder);
    // Corners far from the ring stay transparent at rest.
    EXPECT_EQ(At(frame, 3, 3), kTransparent);
    EXPECT_EQ(At(frame, ScreenWidthPx - 3, ScreenHeightPx - 3), kTransparent);
    EXPECT_TRUE(HasWhite(frame, 0, centre.LabelY, ScreenWidthPx, 24)) << "the owner's title under the ring";
    EXPECT_TRUE(sim::WindowOrder().size() >= 1);
    // All five timers are running once the ring is shown.
    for (auto id : {FrmMain::Timer1, FrmMain::Timer2, FrmMain::Timer3, FrmMain::Timer4, FrmMain::Timer5})
        EXPECT_TRUE(form->TimerEnabled(id)) << id;
}

TEST_F(RingTest, PointingAtASlotMagnifiesItAloneAndRedrawsOncePerSlot) {
    ShowRing();
    int before = Frame().presents;
    PointTo(7);
    sim::PresentedFrame frame = Frame();
    // Entering a new slot presents exactly one frame.
    EXPECT_EQ(frame.presents, before + 1);
    EXPECT_EQ(HoverSlot, 7);
    auto [zx, zy] = ZoomCorner(7);
    EXPECT_EQ(At(frame, zx, zy), SlotColour(7)) << "the magnified picture fills the magnified square";
    for (int neighbour : {6, 8}) {
        auto [nx, ny] = ZoomCorner(neighbour);
        EXPECT_EQ(At(frame, nx, ny), kTransparent) << neighbour;
        auto [mx, my] = Middle(neighbour);
        EXPECT_EQ(At(frame, mx, my), SlotColour(neighbour)) << neighbour;
    }
    EXPECT_EQ(At(frame, CentreX, CentreY), kCentre) << "no preview before the pointer rests";

    auto [x, y] = Middle(7);
    sim::MouseMove(x + 3, y + 2);
    // A move that stays inside the hovered slot presents nothing.
    EXPECT_EQ(Frame().presents, before + 1) << "moving inside the slot draws nothing";
    PointTo(8);
    EXPECT_EQ(Frame().presents, before + 2);
}

TEST_F(RingTest, LeavingTheRingBringsBackTheRestingPicture) {
    ShowRing();
    PointTo(3);
    sim::MouseMove(5, 5);  // transparent: the ring's window never hears of it
    auto [zx, zy] = ZoomCorner(3);
    EXPECT_EQ(At(Frame(), zx, zy), SlotColour(3));
    // The pictures above are sampled before the clock moves. After 100 ms the leave timer has
    // restored the resting picture.
    sim::AdvanceClock(100);
    EXPECT_EQ(At(Frame(), zx, zy), kTransparent);
    EXPECT_EQ(HoverSlot, -1);
    EXPECT_EQ(LastHoverSlot, -1);
}

TEST_F(RingTest, RestingOnASlotPreviewsItInTheCentreAndRestingOffTheRingTakesItBack) {
    ShowRing();
    const SlotRect& centre = SlotGeometry[0];
    PointTo(5);
    // 150 ms is not yet long enough to count as resting. Another 100 ms below starts the preview.
    sim::AdvanceClock(150);
    EXPECT_EQ(At(Frame(), CentreX, CentreY), kCentre) << "not yet at rest";
    int restingPresents = Frame().presents;
    sim::AdvanceClock(100);
    sim::PresentedFrame preview = Frame();
    EXPECT_EQ(At(preview, CentreX, CentreY), SlotColour(5));
    EXPECT_EQ(At(preview, centre.ZoomX + 95, centre.ZoomY + 3), kTransparent) << "a preview stands without the ring";
    // The preview fades in over eight frames plus the finished frame, so nine presents in all.
    EXPECT_EQ(preview.presents, restingPresents + 9) << "eight faded frames and the finished one";
    EXPECT_EQ(form->CentreIcon, 5);
    EXPECT_TRUE(form->TimerEnabled(FrmMain::Timer5));

    int presents = Frame().presents;
    sim::AdvanceClock(300);
    EXPECT_EQ(Frame().presents, presents) << "resting on the previewed slot draws nothing";

    // Off the ring the leave timer takes the ring back, the rest timer the centre's own picture.
    sim::MouseMove(4, 4);
    // Because of the transparent point, the move is handed straight to the form so it learns that
    // the pointer has left.
    form->MouseMove(0, 0, 4, 4);
    // 400 ms lets both the leave timer and the rest timer fire.
    sim::AdvanceClock(400);
    EXPECT_EQ(At(Frame(), CentreX, CentreY), kCentre);
    EXPECT_EQ(At(Frame(), centre.ZoomX + 95, centre.ZoomY + 3), kBorder);
    EXPECT_FALSE(form->TimerEnabled(FrmMain::Timer5));
}

TEST_F(RingTest, ActiveModeDrawsTheBackdropAndTheLettersUnlessLettersAreOff) {
    ShowRing();
    ActiveMode = true;
    form->DockNormal(false);
    sim::PresentedFrame frame = Frame();
    // In active mode the corner that is transparent at rest holds the backdrop.
    EXPECT_EQ(At(frame, 3, 3), 0xC0000000u) << "the backdrop at the opacity setting";
    const SlotRect& g1 = SlotGeometry[1];
    // Slot 1's letter is looked for at its label offset from the centre, 12 pixels above the label
    // row.
    int letterX = CentreX + g1.LabelX, letterY = g1.LabelY + CentreY - 12;
    EXPECT_TRUE(HasWhite(frame, letterX - 10, letterY, 20, 22)) << "slot 1's letter beside it";
    const SlotRect& centre = SlotGeometry[0];
    // The centre's letter is looked for CentreIconSize + 20 pixels above its label row.
    int tildeY = centre.LabelY - CentreIconSize - 20;
    EXPECT_TRUE(HasWhite(frame, CentreX - 10, tildeY, 20, 22)) << "the centre's letter above the ring";

    NoShortcutLetters = true;
    form->DockNormal(false);
    frame = Frame();
    EXPECT_FALSE(HasWhite(frame, letterX - 10, letterY, 20, 22));
    EXPECT_FALSE(HasWhite(frame, CentreX - 10, tildeY, 20, 22));
}

TEST_F(RingTest, HoveringTheCentreInActiveModeAddsOnlyItsHighlight) {
    ShowRing();
    ActiveMode = true;
    form->DockNormal(false);
    sim::PresentedFrame resting = Frame();
    // HoverSlot is set directly and DockAction draws from it, with no pointer involved.
    HoverSlot = 0;
    form->DockAction(false);
    sim::PresentedFrame hovered = Frame();
    const SlotRect& centre = SlotGeometry[0];
    int differences = 0;
    for (int y = 0; y < hovered.height; ++y)
        for (int x = 0; x < hovered.width; ++x) {
            bool insideCentre = x >= centre.ZoomX && x < centre.ZoomX + centre.ZoomSize && y >= centre.ZoomY &&
                                y < centre.ZoomY + centre.ZoomSize;
            // Only pixels outside the centre's magnified square are compared, so the highlight
            // inside it is allowed to differ.
            if (!insideCentre && At(resting, x, y) != At(hovered, x, y)) ++differences;
        }
    EXPECT_EQ(differences, 0) << "no letter of the centre drawn anywhere else";
}

TEST_F(RingTest, APressedSlotShowsItsNormalPictureOnTheMagnifiedHighlight) {
    ShowRing();
    HoverSlot = 4;
    form->DockAction(true);
    auto [zx, zy] = ZoomCorner(4);
    auto [mx, my] = Middle(4);
    // Pressed, the magnified square shows only the highlight, while the normal-size picture stays
    // in the middle.
    EXPECT_EQ(At(Frame(), zx, zy), kHighlight);
    EXPECT_EQ(At(Frame(), mx, my), SlotColour(4));
}

TEST_F(RingTest, AHoverSlotOffTheRingDrawsTheRestingPicture) {
    ShowRing();
    form->DockNormal(false);
    std::vector<std::uint32_t> resting = Frame().pixels;
    IconQuantity = 8;
    // The ring is shrunk to 8 slots and the geometry recomputed. The frame after the redraw is the
    // reference.
    ComputeSlotGeometry();
    form->DockNormal(false);
    resting = Frame().pixels;
    // -1 means no hover, 9 is just past the last slot, 37 lies outside the ring's slots, and 1000
    // is far out of range. Each must present once and leave the resting picture unchanged.
    for (int hover : {-1, 9, 37, 1000}) {
        HoverSlot = hover;
        int presents = Frame().presents;
        form->DockAction(false);
        EXPECT_EQ(Frame().presents, presents + 1) << hover;
        EXPECT_TRUE(Frame().pixels == resting) << hover;
    }
}

TEST_F(RingTest, NothingIsDrawnWhileTheRingIsMinimisedOrHidden) {
    ShowRing();
    sim::PresentedFrame before = Frame();
    for (std::int32_t state : {kDockMinimised, kDockHidden}) {
        DockState = state;
        HoverSlot = 3;
        form->DockNormal(false);
        form->DockAction(false);
        // Every drawing entry point is called in each state. None of them may present or change
        // the frame's opacity.
        form->EffectAction(3);
        form->DockDelEffect(CentreX, CentreY);
        form->DockSizeChange();
        EXPECT_EQ(DockState, state) << "the size preview does not show a hidden ring";
        EXPECT_EQ(Frame().presents, before.presents) << state;
        EXPECT_EQ(Frame().constantAlpha, before.constantAlpha) << state;
    }
}

TEST_F(RingTest, TheRestTimerStopsOnceTheRingIsNoLongerShown) {
    ShowRing();
    PointTo(6);
    DockState = kDockHidden;
    // On its next tick the rest timer sees the ring is not shown and switches itself off.
    sim::AdvanceClock(50);
    EXPECT_FALSE(form->TimerEnabled(FrmMain::Timer5));
}

TEST_F(RingTest, TheRemovalAnimationPlaysItsFiveFramesAtThePoint) {
    ShowRing();
    int presents = Frame().presents;
    int x = 100, y = 100;
    std::uint32_t start = platform::TickCount();
    form->DockDelEffect(x, y);
    EXPECT_EQ(Frame().presents, presents + 5);
    // The five frames are spaced in time, so at least 125 ms pass before DockDelEffect returns.
    EXPECT_GE(platform::TickCount() - start, 125u);
    EXPECT_EQ(At(Frame(), x, y), RemovalColour(4)) << "the last frame of the strip";
    // The frame is a 128-pixel square centred on the point. It spans 64 pixels each way, so (x -
    // 64, y - 64) is its corner and x + 70 lies outside it.
    EXPECT_EQ(At(Frame(), x - 64, y - 64), RemovalColour(4));
    EXPECT_EQ(At(Frame(), x + 70, y), kTransparent);
}

TEST_F(RingTest, TheSizePreviewStretchesEveryIconWithoutHighlights) {
    ShowRing();
    NormalIconSize = 40;
    LayoutDock(LayoutThen::DockSizeChange);
    for (int slot : {1, 10, 24}) {
        const SlotRect& g = SlotGeometry[slot];
        EXPECT_EQ(g.IconSize, 40);
        EXPECT_EQ(At(Frame(), g.IconX + 1, g.IconY + 1), SlotColour(slot)) << slot;
        // 42 pixels in is just past the 40-pixel icon. It is transparent because the size preview
        // draws no highlight.
        EXPECT_EQ(At(Frame(), g.IconX + 42, g.IconY + 20), kTransparent) << slot;
    }
    EXPECT_EQ(At(Frame(), CentreX, CentreY), kCentre);
}

TEST_F(RingTest, ANewLayoutRedrawsTheRingAtItsNewPlaces) {
    ShowRing();
    IconQuantity = 8;
    LayoutDock(LayoutThen::DockNormal);
    auto [mx, my] = Middle(2);
    EXPECT_EQ(At(Frame(), mx, my), SlotColour(2));
    EXPECT_EQ(At(Frame(), Middle(9).first, Middle(9).second), kTransparent) << "slot 9 is no longer drawn";

    MagnifiedIconSize = 80;
    // Rebuilding the magnified class rescales the cached skin bitmaps. The entry checked must be
    // 80 pixels wide afterwards.
    LayoutDock(LayoutThen::RebuildMagnifiedClass);
    const platform::CachedBitmap& highlight = SkinCache[20].Scaled[2];
    ASSERT_TRUE(highlight);
    EXPECT_EQ(platform::CachedBitmapWidth(*highlight), 80);
}

TEST_F(RingTest, AFullRecycleBinChangesSlotTwosPicture) {
    ShowRing();
    // The empty-bin picture (item 37) becomes the recycle bin's item before the icon parameters
    // are re-read.
    Items[kRecycleBinItem] = Items[37];
    IniIconParam();
    form->DockNormal(false);
    sim::SetRecycleBin(1024, 1);
    // A second of simulated time lets the bin check run. A non-empty bin switches the item to
    // picture 38.
    sim::AdvanceClock(1000);
    EXPECT_EQ(Items[kRecycleBinItem].ImageIndex, 38);
    auto [mx, my] = Middle(2);
    EXPECT_EQ(At(Frame(), mx, my), 0xFFF0F0F0u);
    sim::SetRecycleBin(0, 0);
    sim::AdvanceClock(1000);
    EXPECT_EQ(Items[kRecycleBinItem].ImageIndex, 37);
    EXPECT_EQ(At(Frame(), mx, my), 0xFF101010u);
}

TEST_F(RingTest, MovingOverTenSlotsCreatesNoDrawingObject) {
    ShowRing();
    IconQuantity = 36;
    LayoutDock(LayoutThen::DockNormal);
    ActiveMode = true;
    using platform::ObjectKind;
    std::vector<long> before;
    // Counts of created objects of every kind are taken before the hovers. Any increase afterwards
    // fails the test.
    for (int kind = 0; kind < static_cast<int>(ObjectKind::Count); ++kind)
        before.push_back(platform::CreatedObjects(static_cast<ObjectKind>(kind)));
    for (int slot = 1; slot <= 10; ++slot) PointTo(slot);
    EXPECT_EQ(HoverSlot, 10);
    for (int kind = 0; kind < static_cast<int>(ObjectKind::Count); ++kind)
        EXPECT_EQ(platform::CreatedObjects(static_cast<ObjectKind>(kind)), before[kind]) << "kind " << kind;
}

// The ring drawn whole for every frame (what it does when it cannot keep its resting picture) is
// the reference: the kept picture with the hovered slot's area drawn again must match it to the
// pixel. Translucent pictures make any change of drawing order show.
TEST_F(RingTest, HoverFramesMatchTheRingDrawnWholeToThePixel) {
    // A translucent highlight and translucent items (alpha 0x90) make any change in drawing order
    // visible in the blended pixels.
    sim::SetProgramResource("CUSTOM", "BACKSELECTCOLOR", pictures::SolidPng(128, 128, 0x80203040u));
    // Titles of every width: a short one after a long one must leave nothing of it.
    const char* const titles[] = {"", "A title as long as a program's own name may be", "i", "WWWWWWWWWWWW  WWWWWWWWWWWW"};
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        MakeItem(slot, (SlotColour(slot) & 0xFFFFFFu) | 0x90000000u);
        Items[slot].Title.Set(titles[slot % 4]);
    }
    ShowRing();
    IconQuantity = 36;
    LayoutDock(LayoutThen::DockNormal);
    ActiveMode = true;
    auto hover = [&](int slot, bool whole) {
        // Failing surface copies forces the ring to be drawn whole. Copies are re-enabled before
        // the frame is read.
        sim::SetSurfaceCopiesFail(whole);
        HoverSlot = slot;
        form->DockAction(false);
        sim::SetSurfaceCopiesFail(false);
        return Frame().pixels;
    };
    // Covers the first and last slots and some in between.
    const int slots[] = {1, 2, 9, 18, 35, 36};
    std::vector<std::vector<std::uint32_t>> kept;
    for (int slot : slots) kept.push_back(hover(slot, false));
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_TRUE(kept[i] == hover(slots[i], true)) << "slot " << slots[i];
    // Different slots give different frames, so the equality checks above actually test something.
    EXPECT_FALSE(kept[0] == kept[1]);

    // Something else drawn over the ring and presented between two hover frames is gone in the next.
    hover(7, false);
    // Draws item 5 straight onto the surface and presents it, outside the ring's own drawing.
    DrawItemImage(*DockGraphics, 5, 1, 3, 3, -1, -1, nullptr);
    form->UpdateGDIPlus();
    EXPECT_TRUE(hover(8, false) == hover(8, true));

    // A picture replaced, with the backdrop or without, after the ring was kept shows in the next frame.
    for (bool backdrop : {true, false}) {
        std::vector<std::uint32_t> before = hover(6, false);
        MakeItem(5, backdrop ? 0x90FF0000u : 0x9000FF00u);
        // The item's cached picture is rebuilt after its file changes. Toggling ActiveMode covers
        // both the backdrop and no-backdrop cases.
        BuildIconCache(5);
        ActiveMode = backdrop;
        std::vector<std::uint32_t> changed = hover(6, false);
        EXPECT_FALSE(changed == before);
        EXPECT_TRUE(changed == hover(6, true)) << "backdrop " << backdrop;
    }
}

TEST_F(RingTest, DrawTextTrimsItsTextAndDrawsWithAFallbackFamily) {
    // Verdana is not installed, so text must be drawn with another family.
    sim::SetInstalledFonts({"Some Serif", "DejaVu Sans"});  // no "Verdana"
    ShowRing();
    form->RestoreGDIPlus();
    std::string blank = "   ";
    form->DrawText(blank, 0, 100);
    // DrawText trims the caller's string in place.
    EXPECT_EQ(blank, "");
    std::string label = "  Mail  ";
    form->DrawText(label, 0, 300);
    EXPECT_EQ(label, "Mail");
    form->UpdateGDIPlus();
    sim::PresentedFrame frame = Frame();
    // An all-blank string draws nothing.
    EXPECT_FALSE(HasWhite(frame, 0, 95, ScreenWidthPx, 30));
    EXPECT_TRUE(HasWhite(frame, CentreX - 40, 300, 80, 24)) << "centred on the middle of the surface";
    EXPECT_FALSE(HasWhite(frame, 0, 300, CentreX - 60, 24));
    // Text is outlined in this colour, so at least one pixel of it must appear.
    bool outlined = std::count(frame.pixels.begin(), frame.pixels.end(), 0xFF010203u) > 0;
    EXPECT_TRUE(outlined);
}

TEST_F(RingTest, WithoutAnyFontTheRingStillDrawsWithoutLabels) {
    sim::SetInstalledFonts({});
    ShowRing();
    EXPECT_EQ(At(Frame(), CentreX, CentreY), kCentre);
    // The Windows build's simulated desktop draws text with the real installed fonts.
    if (!platform::CreateFontFamily("Verdana")) {
        EXPECT_FALSE(HasWhite(Frame(), 0, SlotGeometry[0].LabelY, ScreenWidthPx, 24));
    }
}

TEST_F(RingTest, WithoutASurfaceTheFormSaysSoAndDoesNotLoad) {
    sim::SetSurfacesFail(true);
    FrmMain failed;
    EXPECT_FALSE(failed.Load());
    EXPECT_FALSE(failed.Loaded());
    // A failed load leaves the form and surface globals null and shows exactly one message box.
    EXPECT_EQ(MainForm, nullptr);
    EXPECT_EQ(DockGraphics, nullptr);
    ASSERT_EQ(sim::MessageBoxes().size(), 1u);
    EXPECT_EQ(sim::MessageBoxes()[0].caption, "VYR Zevarev");
    // The drawing calls are made on the unloaded form with no surface behind them.
    failed.DockNormal(false);
    failed.DockAction(false);
    failed.EffectAction(1);
}

TEST_F(RingTest, RefusedFramesAreReportedAndNotWaitedFor) {
    ShowRing();
    sim::SetPresentsFail(true);
    // Both present paths report a refused frame as failure.
    EXPECT_FALSE(form->UpdateGDIPlus());
    EXPECT_FALSE(form->ExUpdateGDIPlus(128));
    std::uint32_t start = platform::TickCount();
    form->EffectAction(3);
    form->DockDelEffect(100, 100);
    // Under 100 ms means neither the fade nor the removal animation waits between refused frames.
    EXPECT_LT(platform::TickCount() - start, 100u);
    EXPECT_EQ(form->CentreIcon, 3) << "the surface holds the preview for the next frame";
    sim::SetPresentsFail(false);
    form->DockNormal(false);
    // Once presents work again, the next redraw shows slot 3's preview held on the surface.
    EXPECT_EQ(At(Frame(), CentreX, CentreY), SlotColour(3));
}

TEST_F(RingTest, DeletingTheGraphicsLeavesNothingToDrawThrough) {
    ShowRing();
    int presents = Frame().presents;
    // After deletion no call below presents a frame, and UpdateGDIPlus reports failure.
    form->DeleteGraphic();
    EXPECT_EQ(DockGraphics, nullptr);
    EXPECT_FALSE(form->Loaded());
    form->DockNormal(false);
    HoverSlot = 2;
    form->DockAction(false);
    std::string text = "x";
    form->DrawText(text, 0, 0);
    EXPECT_FALSE(form->UpdateGDIPlus());
    EXPECT_EQ(Frame().presents, presents);
    form->DeleteGraphic();  // twice is harmless
}

}  // namespace
}  // namespace ring
