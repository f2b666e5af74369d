// The ring's three window states (shown, minimised, hidden), the idle hide and its fade-out.
#include "dock/minimise.h"

#include "dock/frm_main.h"
#include "dock/geometry.h"
#include "groupmenu/frm_sub_menu.h"
#include "items/image_cache.h"
#include "platform/window.h"
#include "base/globals.h"
#include "store/item_store.h"
#include "base/rounding.h"

namespace vyr {

namespace {

constexpr int kSkinBorder = 12;
constexpr int kFadeSteps = 32;
constexpr unsigned kFadeStepMilliseconds = 25;
constexpr int kIdleSeconds = 7;
constexpr int kScreenMargin = 2;

}  // namespace

// The nine places keep the ring c pixels square and kScreenMargin in from the edges; the middle
// ones centre it on CentreX and CentreY. For example, with ScreenWidthPx 1920 and CentreIconSize
// 128, the right column starts at 1920 - 128 - 2 = 1790.
void PlaceMinimized() {
    const int c = CentreIconSize;
    const int middleX = RoundToInt(CentreX - c / 2.0), middleY = RoundToInt(CentreY - c / 2.0);
    const int right = ScreenWidthPx - c - kScreenMargin, bottom = ScreenHeightPx - c - kScreenMargin;
    const int left = kScreenMargin, top = kScreenMargin;
    struct Place {
        int x, y;
    };
    const Place places[] = {{middleX, middleY}, {middleX, top}, {middleX, bottom}, {left, middleY}, {right, middleY},
                            {left, top},         {right, top},   {left, bottom},   {right, bottom}};
    if (MinimizedPosition >= std::size(places)) return;
    MinRingX = places[MinimizedPosition].x;
    MinRingY = places[MinimizedPosition].y;
    // This centres the MaxIconSize picture inside the ring square: with c 128 and MaxIconSize 96,
    // the inset is 16 on each side.
    const int inset = RoundToInt((c - MaxIconSize) / 2.0);
    MinIconX = MinRingX + inset;
    MinIconY = MinRingY + inset;
}

// IniIconParam runs on every call, with or without focus. Only gaining focus redraws, restarts the
// idle count and turns all five ring timers on.
void FrmMain::DockFocus(bool getFocus) {
    IniIconParam();
    if (!getFocus) return;
    DockNormal(false);
    IdleTicks = 0;
    for (TimerId id : {Timer1, Timer2, Timer3, Timer4, Timer5}) EnableTimer(id, true);
}

// A repeated state is ignored, so ShowRing, Minimise and Hide run only on a real change. DockState
// is set before they run, so each sees the new state.
void FrmMain::MinWindows(std::int32_t newState) {
    if (newState == DockState) return;
    DockState = newState;
    if (newState != kDockShown) {
        ActiveMode = false;
        // Nothing of the ring is on screen any more: no slot can be hovered or dragged.
        HoverSlot = -1;
        DisarmDrag();
    }
    switch (newState) {
        case kDockShown: return ShowRing();
        case kDockMinimised: return Minimise();
        case kDockHidden: return Hide();
        default: return;
    }
}

void FrmMain::ShowRing() {
    DockHidden = false;
    DockFocus(true);
    if (!window_) return;
    platform::MakeForeground(*window_);
    platform::GiveFocus(*window_);
    platform::SetWindowOrder(*window_, platform::WindowOrder::Topmost);
}

void FrmMain::Minimise() {
    DockHidden = false;
    DockFocus(false);
    // Events are pumped before drawing, so the check below can see a state change made by one of
    // them.
    platform::PumpPendingEvents();
    // An event that ran just now may have changed the state again; its picture stands.
    if (DockState != kDockMinimised) return;
    if (DockGraphics && surface_) {
        RestoreGDIPlus();
        DrawItemImage(*DockGraphics, kCentreItem, 0, MinIconX, MinIconY, MaxIconSize, MaxIconSize, nullptr);
        DrawSkinImage(*DockGraphics, kSkinBorder, 0, MinRingX, MinRingY, CentreIconSize, CentreIconSize, nullptr);
        ExUpdateGDIPlus(255);
    }
    HoverSlot = -1;
    MenuFocusRow = -1;
    if (window_) platform::SetWindowOrder(*window_, platform::WindowOrder::Bottom);
    // A minimised ring can still hide after idling, because Timer4 keeps counting.
    if (AutoHide) EnableTimer(Timer4, true);
}

void FrmMain::Hide() {
    if (AnimateFade) {
        // The ring is no longer shown, so DockNormal leaves the last picture as it is and only
        // the constant alpha falls.
        for (int step = 1; step <= kFadeSteps; ++step) {
            DockNormal(true);
            // FadeLevels is read from index 31 down to 0, so the last present of the fade uses
            // FadeLevels[0].
            ExUpdateGDIPlus(FadeLevels[kFadeSteps - step]);
            platform::SleepMilliseconds(kFadeStepMilliseconds);
        }
    } else {
        RestoreGDIPlus();
        ExUpdateGDIPlus(0);
    }
    EnableTimer(Timer4, false);
    IdleTicks = 0;
    DockHidden = true;
    if (window_) platform::SetWindowOrder(*window_, platform::WindowOrder::Bottom);
}

void FrmMain::Timer4_Timer() {
    // Any hover, menu focus or drag resets the count to zero, so the ring hides only after seven
    // ticks in a row with nothing in use.
    bool idle = AutoHide && HoverSlot == -1 && MenuFocusRow == -1 && !DockDragging && !MenuDragging;
    IdleTicks = idle ? IdleTicks + 1 : 0;
    if (IdleTicks < kIdleSeconds) return;
    IdleTicks = 0;
    // The group menu is cancelled first. AnimateFade is then forced so that only a ring that is
    // not minimised fades, and the user's setting is put back after the hide.
    if (MenuShown && SubMenuForm) SubMenuForm->EscCancel(true);
    bool fade = AnimateFade;
    AnimateFade = DockState != kDockMinimised;
    EscCancel();
    MinWindows(kDockHidden);
    AnimateFade = fade;
    EnableTimer(Timer4, false);
}

}  // namespace vyr
