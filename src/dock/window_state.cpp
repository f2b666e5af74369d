// Showing the ring, its timers and the window events it handles itself.
#include "dock/frm_main.h"
#include "dock/geometry.h"
#include "platform/window.h"
#include "base/globals.h"

namespace vyr {

void FrmMain::DockFocus(bool getFocus) {
    IniIconParam();
    if (!getFocus) return;
    DockNormal(false);
    IdleTicks = 0;
    for (TimerId id : {Timer1, Timer2, Timer3, Timer4, Timer5}) EnableTimer(id, true);
}

void FrmMain::MinWindows(std::int32_t newState) {
    if (newState == DockState) return;
    if (newState != kDockShown) {
        // FIXME: minimising and hiding draw their own pictures and reorder the window.
        return;
    }
    DockState = kDockShown;
    DockHidden = false;
    DockFocus(true);
    if (!window_) return;
    platform::GiveFocus(*window_);
    platform::SetWindowOrder(*window_, platform::WindowOrder::Topmost);
}

void FrmMain::MouseMove(int buttons, int shiftMask, int x, int y) {
    (void)buttons;
    (void)shiftMask;
    IdleTicks = 0;
    PointerX = x;
    PointerY = y;
    EnableTimer(Timer5, true);
    // FIXME: a left-button move on an armed ring item drags it.
    HoverSlot = SlotAt(static_cast<float>(x), static_cast<float>(y));
    if (HoverSlot == -1 || HoverSlot == LastHoverSlot) return;
    LastHoverSlot = HoverSlot;
    if (!DockDragging && DockState != kDockMinimised) DockAction(false);
}

void FrmMain::Timer(int timerId) {
    switch (timerId) {
        case Timer1: return Timer1_Timer();
        case Timer3: return Timer3_Timer();
        case Timer5: return Timer5_Timer();
        default: return;  // FIXME: the foreground watch (2) and the idle hide (4).
    }
}

void FrmMain::CloseRequested() {
    if (RequestProgramExit) RequestProgramExit(false);
}

void FrmMain::EndSession(bool ending) {
    if (ending && RequestProgramExit) RequestProgramExit(true);
}

}  // namespace vyr
