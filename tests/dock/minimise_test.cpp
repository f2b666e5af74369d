/*
 * Checks where the minimised ring goes and how the ring moves between shown, minimised and hidden.
 * PlaceMinimized turns MinimizedPosition into the corner of the 190-pixel ring picture and of the
 * 128 icon inside it. MinWindows switches DockState, and with AutoHide an idle count driven by the
 * clock hides the ring after seven seconds. MinimiseTest places the picture before showing the
 * ring, then uses the InputTest pointer helpers.
 */
#include <gtest/gtest.h>

#include "dock/minimise.h"
#include "groupmenu/frm_sub_menu.h"
#include "input_fixture.h"

using namespace vyr;

namespace ring {
namespace {

// Places 1 and 2 are top and bottom centre, 3 and 4 left and right middle, and 5 to 8 the corners
// from top left. The right edge gives 1280 - 190 - 2 = 1088, the bottom 994 - 190 - 2 = 802, and
// the icon sits (190 - 128) / 2 = 31 in.
TEST(MinimisedPlaceTest, NinePlacesOnTheWorkArea) {
    ScreenWidthPx = 1280;
    ScreenHeightPx = 994;
    CentreX = 640;
    CentreY = 497;
    CentreIconSize = 190;
    MaxIconSize = 128;
    struct Case {
        int position, ringX, ringY;
    };
    // The ring picture is 190 wide, 2 pixels from the edges; centred it starts at 640 - 95.
    const Case cases[] = {{0, 545, 402}, {1, 545, 2},  {2, 545, 802},  {3, 2, 402},   {4, 1088, 402},
                          {5, 2, 2},     {6, 1088, 2}, {7, 2, 802},    {8, 1088, 802}};
    for (const Case& c : cases) {
        MinimizedPosition = static_cast<std::uint8_t>(c.position);
        PlaceMinimized();
        EXPECT_EQ(MinRingX, c.ringX) << c.position;
        EXPECT_EQ(MinRingY, c.ringY) << c.position;
        EXPECT_EQ(MinIconX, c.ringX + 31) << c.position;
        EXPECT_EQ(MinIconY, c.ringY + 31) << c.position;
    }
    // Position 9 follows place 8, so the values stay 1088 and 802 + 31. The global is reset
    // afterwards because this plain test has no fixture to do it.
    MinimizedPosition = 9;
    PlaceMinimized();
    EXPECT_EQ(MinRingX, 1088) << "an unknown place keeps the last one";
    EXPECT_EQ(MinIconY, 833);
    MinimizedPosition = 0;
}

class MinimiseTest : public InputTest {
protected:
    // Placement runs before ShowRing, so the minimised place is already known when the ring
    // appears.
    void ShowAt(int position) {
        MinimizedPosition = static_cast<std::uint8_t>(position);
        PlaceMinimized();
        ShowRing();
    }
    void ClickCentre() { Click(Screen({CentreX, CentreY})); }
};

TEST_F(MinimiseTest, AClickOnTheCentreMinimisesToItsPlaceAndAClickThereBringsTheRingBack) {
    ShowAt(8);  // bottom right
    // Active mode is entered first; the minimise leaves it. The minimised frame shows the icon,
    // whose middle is MinIconX + 64, and nothing where the ring was, and a move there reaches no
    // window.
    form->AltSpace();
    ClickCentre();
    EXPECT_EQ(DockState, kDockMinimised);
    EXPECT_FALSE(ActiveMode);
    EXPECT_EQ(sim::WindowOrder().back(), form->Handle()) << "at the bottom of the window order";
    sim::PresentedFrame frame = Frame();
    EXPECT_EQ(frame.constantAlpha, 255);
    EXPECT_EQ(At(frame, MinIconX + 64, MinIconY + 64), kCentre);
    EXPECT_EQ(At(frame, MinRingX + 95, MinRingY + 3), kBorder);
    EXPECT_EQ(At(frame, CentreX, CentreY), kTransparent) << "nothing of the ring is left";
    auto [sx, sy] = Middle(5);
    EXPECT_EQ(At(frame, sx, sy), kTransparent);
    EXPECT_EQ(Move(Screen(Middle(5))), 0u) << "where the ring was, clicks pass through";

    // Clicking the minimised icon's middle restores the ring, topmost, with slot 5 drawn again.
    Click(Screen({MinIconX + 64, MinIconY + 64}));
    EXPECT_EQ(DockState, kDockShown);
    EXPECT_TRUE(platform::WindowTopmost(*form->Window()));
    EXPECT_EQ(At(Frame(), CentreX, CentreY), kCentre);
    EXPECT_EQ(At(Frame(), sx, sy), SlotColour(5));
}

TEST_F(MinimiseTest, TheMinimisedPictureHasNoSlotsAndADragOnItRemovesNothing) {
    ShowAt(0);  // the minimised picture covers the centre and nothing else
    ClickCentre();
    ASSERT_EQ(DockState, kDockMinimised);
    int saves = sim::OperationCount(sim::FileOp::Write);
    auto at = Screen({CentreX, CentreY});
    // The press on the minimised picture finds no slot and arms nothing, so the 20-pixel move
    // starts no drag and no question or save follows.
    Down(at);
    EXPECT_EQ(HoverSlot, -1);
    EXPECT_FALSE(form->DragArmed);
    Move({at.first + 20, at.second + 20});
    EXPECT_FALSE(DockDragging);
    Up({at.first + 20, at.second + 20});
    EXPECT_EQ(DockState, kDockShown) << "the release does what a click on the picture does";
    EXPECT_TRUE(sim::MessageBoxes().empty());
    EXPECT_EQ(sim::OperationCount(sim::FileOp::Write), saves);
    for (int slot = 1; slot <= IconQuantity; ++slot) EXPECT_EQ(Items[slot].Kind, kKindShortcut) << slot;
}

TEST_F(MinimiseTest, ChangingToTheCurrentStateDoesNothing) {
    ShowAt(0);
    // Each state is entered, then asked for again; the second call presents no frame and leaves
    // the window order unchanged.
    for (std::int32_t state : {kDockShown, kDockMinimised, kDockHidden}) {
        form->MinWindows(state);
        std::vector<platform::WindowHandle> order = sim::WindowOrder();
        sim::PresentedFrame before = Frame();
        form->MinWindows(state);
        EXPECT_EQ(Frame().presents, before.presents) << state;
        EXPECT_EQ(sim::WindowOrder(), order) << state;
        EXPECT_EQ(DockState, state);
    }
}

TEST_F(MinimiseTest, SevenIdleSecondsFadeTheRingOutAndClicksThenPassThrough) {
    AutoHide = true;
    ShowAt(0);
    // IdleTicks counts whole seconds, 6 after 6.5 s. The seventh tick, before 7.1 s, hides the
    // ring with a 32-step fade to alpha 0. After that, a press on the centre reaches no window.
    sim::AdvanceClock(6500);
    EXPECT_EQ(DockState, kDockShown);
    EXPECT_EQ(IdleTicks, 6);
    int presents = Frame().presents;
    sim::AdvanceClock(600);
    EXPECT_EQ(DockState, kDockHidden);
    EXPECT_TRUE(DockHidden);
    EXPECT_EQ(Frame().presents, presents + 32) << "32 steps of fading";
    EXPECT_EQ(Frame().constantAlpha, 0);
    EXPECT_FALSE(AnimateFade) << "the fade is the idle hide's own";
    EXPECT_FALSE(form->TimerEnabled(FrmMain::Timer4));
    EXPECT_EQ(sim::MouseDown(platform::kButtonLeft, CentreX, CentreY), 0u);
    sim::MouseUp(platform::kButtonLeft, CentreX, CentreY);

    form->AltSpace();
    EXPECT_EQ(Frame().constantAlpha, 255) << "shown again at full opacity";
}

TEST_F(MinimiseTest, AMinimisedRingVanishesAtOnceAfterSevenIdleSeconds) {
    AutoHide = true;
    ShowAt(5);
    ClickCentre();
    ASSERT_EQ(DockState, kDockMinimised);
    int presents = Frame().presents;
    sim::AdvanceClock(7000);
    EXPECT_EQ(DockState, kDockHidden);
    // A minimised ring skips the fade: a single frame at alpha 0.
    EXPECT_EQ(Frame().presents, presents + 1);
    EXPECT_EQ(Frame().constantAlpha, 0);
}

TEST_F(MinimiseTest, HoveringOrDraggingKeepsTheIdleCountAtZero) {
    AutoHide = true;
    ShowAt(0);
    // Hovering slot 4, and later a drag off every slot, each hold IdleTicks at 0 through 10 s.
    PointTo(4);
    sim::AdvanceClock(10000);
    EXPECT_EQ(IdleTicks, 0);
    EXPECT_EQ(DockState, kDockShown);

    // A drag off every slot: no hover slot, but the drag keeps the ring up.
    Down(Screen(Middle(4)));
    Move(Empty());
    ASSERT_TRUE(DockDragging);
    ASSERT_EQ(HoverSlot, -1);
    sim::AdvanceClock(10000);
    EXPECT_EQ(IdleTicks, 0);
    EXPECT_EQ(DockState, kDockShown);
}

TEST_F(MinimiseTest, MovingThePointerOverAGroupMenuKeepsTheRingUp) {
    AutoHide = true;
    // The menu picture is supplied as a plain grey 268 by 38 image before the menu loads.
    sim::SetProgramResource("CUSTOM", "MENUBODY", pictures::SolidPng(268, 38, 0xFFC0C0C0u));
    ShowAt(0);
    ConnectDockHooks(*form);
    FrmSubMenu menu;
    ASSERT_TRUE(menu.Load());
    MakeGroup(11, 3);
    menu.MenuFocus(true, 11);
    ASSERT_TRUE(MenuShown);

    // The menu's left margin: its own picture, but beside its rows, so no row holds the ring up.
    auto margin = Screen({menu.MenuLeft + 4, menu.MenuTop + 30});
    // Each second the pointer alternates between two rows of the margin, so every step is a real
    // move onto the menu window. This keeps the ring up for 12 s, past the seven idle seconds.
    for (int second = 0; second < 12; ++second) {
        ASSERT_EQ(Move({margin.first, margin.second + second % 2}), platform::HandleOf(*menu.WindowOf()));
        sim::AdvanceClock(1000);
    }
    EXPECT_TRUE(MenuShown);
    EXPECT_EQ(DockState, kDockShown);

    sim::AdvanceClock(8000);
    EXPECT_FALSE(MenuShown) << "an idle ring closes its menu before it hides";
    EXPECT_EQ(DockState, kDockHidden);
    menu.Unload();
}

TEST_F(MinimiseTest, WithoutAutoHideTheRingNeverHidesByItself) {
    ShowAt(0);
    sim::AdvanceClock(20000);
    EXPECT_EQ(IdleTicks, 0);
    EXPECT_EQ(DockState, kDockShown);
}

}  // namespace
}  // namespace ring
