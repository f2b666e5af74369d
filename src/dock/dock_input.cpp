// The ring's pointer and keyboard input: hovering, pressing and clicking a slot, dragging an item
// off the ring, the item context menu, active mode with its slot letters, and the foreground watch.
#include <cmath>

#include "dock/frm_main.h"
#include "dock/geometry.h"
#include "base/item_menu_opener.h"
#include "groupmenu/frm_sub_menu.h"
#include "items/image_cache.h"
#include "platform/window.h"
#include "shell/item_moves.h"
#include "shell/launch.h"
#include "base/globals.h"
#include "dialogs/frm_started.h"
#include "dialogs/store_messages.h"
#include "store/item_file.h"
#include "store/item_store.h"
#include "base/rounding.h"

namespace vyr {

namespace {

constexpr int kKeyEscape = 27;
constexpr int kKeySpace = 32;
constexpr int kKeyF1 = 112;
constexpr int kKeyTilde = 192;
// Kinds below this one get the item context menu on a right click; the others their group menu.
constexpr int kFirstMenuOnlyKind = 7;

bool IsDraggable(int slot) {
    if (slot < 1 || slot > kLastSlot) return false;
    int kind = SlotKind[slot];
    return kind == kKindShortcut || kind == kKindGroup || kind == kKindAllPrograms;
}

// The slot a key chooses in active mode, or -1.
int SlotOfKey(int keyCode) {
    if (keyCode >= '0' && keyCode <= '9') return keyCode - 47;
    if (keyCode >= 'A' && keyCode <= 'Z') return keyCode - 54;
    if (keyCode == kKeyTilde) return kCentreItem;
    return -1;
}

}  // namespace

void FrmMain::DisarmDrag() {
    DragArmed = false;
    DockDragging = false;
    DragSlot = -1;
}

// The resting picture, or the hovered slot magnified.
void FrmMain::RedrawRing() {
    if (HoverSlot < 1)
        DockNormal(false);
    else
        DockAction(false);
}

void FrmMain::MouseDown(int button, int shiftMask, int x, int y) {
    (void)shiftMask;
    // The release must come back here even over transparent pixels, which otherwise let it through.
    if (window_) platform::SetMouseCapture(*window_);
    EnableTimer(Timer2, true);
    if (button == platform::kButtonLeft && DockState == kDockShown && IsDraggable(HoverSlot)) {
        DragArmed = true;
        DragSlot = HoverSlot;
        DragStartX = static_cast<float>(x);
        DragStartY = static_cast<float>(y);
    }
    if (HoverSlot == -1 && ActiveMode) EscCancel();
    if (HoverSlot != -1 && DockState != kDockMinimised && button == platform::kButtonLeft) DockAction(true);
}

void FrmMain::MouseMove(int buttons, int shiftMask, int x, int y) {
    (void)shiftMask;
    IdleTicks = 0;
    PointerX = x;
    PointerY = y;
    EnableTimer(Timer5, true);
    if ((buttons & platform::kButtonLeft) && DragArmed && !DragLocked) DragTo(x, y);
    HoverSlot = DockState == kDockShown ? SlotAt(static_cast<float>(x), static_cast<float>(y)) : -1;
    if (HoverSlot == -1 || HoverSlot == LastHoverSlot) return;
    LastHoverSlot = HoverSlot;
    if (!DockDragging && DockState != kDockMinimised) DockAction(false);
}

// More than one pixel from the press on either axis is a drag: the ring without the dragged item,
// which follows the pointer.
void FrmMain::DragTo(int x, int y) {
    if (std::fabs(DragStartX - x) <= 1 && std::fabs(DragStartY - y) <= 1) {
        DockDragging = false;
        return;
    }
    DockDragging = true;
    if (!Shown() || DragSlot < 1 || DragSlot > kLastSlot) return;
    DockNormal(true);
    DrawItemImage(*DockGraphics, SlotIcon[DragSlot], 1, RoundToInt(x - NormalIconSize / 2.0),
                  RoundToInt(y - NormalIconSize / 2.0), -1, -1, nullptr);
    UpdateGDIPlus();
}

void FrmMain::MouseUp(int button, int shiftMask, int x, int y) {
    (void)shiftMask;
    // The drag ends here whatever follows: a question or an animation below must not see it armed,
    // nor may a second release act on it again.
    const bool armed = DragArmed, dragging = DockDragging;
    const int dragged = DragSlot;
    DisarmDrag();
    if (platform::MouseCaptureWindow() == Handle()) platform::ReleaseMouseCapture();
    HoverSlot = DockState == kDockShown ? SlotAt(static_cast<float>(x), static_cast<float>(y)) : -1;
    // Minimising clears HoverSlot; only a release that really was off every slot may hide the ring.
    const bool offRing = HoverSlot == -1;
    if (armed && dragging && !DragLocked && offRing) return DropOffRing(dragged, x, y);
    if (DockState == kDockMinimised) return MinWindows(kDockShown);
    if (offRing) {
        // Released off every slot: nothing to open.
        DockNormal(false);
    } else {
        CurGroup = HoverSlot;
        if (button == platform::kButtonLeft)
            LeftRelease(dragging);
        else
            OtherRelease();
    }
    if (offRing && AutoHide) MinWindows(kDockHidden);
}

void FrmMain::LeftRelease(bool dragged) {
    if (HoverSlot != kCentreItem) {
        // Items are not reordered by dragging: a drag released over a slot only redraws.
        DockAction(false);
        if (!dragged) IconClick(0);
    } else if (DockState == kDockShown) {
        MinWindows(kDockMinimised);
        if (window_) platform::SetWindowOrder(*window_, platform::WindowOrder::Bottom);
    }
}

void FrmMain::OtherRelease() {
    DockAction(false);
    if (Items[HoverSlot].Kind >= kFirstMenuOnlyKind) return IconClick(1);
    CurItem = HoverSlot;
    // The notification icon's form owns the item menu and acts on its entries.
    if (OpenItemMenu) OpenItemMenu(Handle());
}

void FrmMain::DropOffRing(int slot, int x, int y) {
    if (RemoveItem(slot, false) == 1) {
        // The slot arrays first: the animation's frames show the slot already emptied.
        IniIconParam();
        DockDelEffect(x, y);
    }
    DockNormal(false);
    ReportItemsSave(SaveItems());
}

void FrmMain::CaptureLost() {
    // Another window took the pointer: a drag in progress ends without removing anything.
    if (!DragArmed && !DockDragging) return;
    bool dragging = DockDragging;
    DisarmDrag();
    if (dragging) DockNormal(false);
}

void FrmMain::IconClick(int mode) {
    int h = HoverSlot;
    if (h < 0 || h > kLastSlot) return;
    static constexpr ItemClick kClicks[] = {ItemClick::Left, ItemClick::OtherButton, ItemClick::Key};
    if (mode < 0 || mode > 2) return;
    if (ActivateDockItem(h, kClicks[mode]) == ItemAction::OpenMenu && SubMenuForm) SubMenuForm->MenuFocus(true, h);
}

void FrmMain::KeyDown(int keyCode, int shiftMask) {
    if (MenuShown && SubMenuForm) SubMenuForm->EscCancel(false);
    const int remembered = HoverSlot;
    if (keyCode == kKeyEscape) {
        EscCancel();
        if (AutoHide) MinWindows(kDockHidden);
    } else if (keyCode == kKeySpace && shiftMask == platform::kShiftMaskAlt) {
        AltSpace();
    } else if (int slot = SlotOfKey(keyCode); slot >= 0 && ActiveMode) {
        HoverSlot = slot;
        IconClick(2);
    }
    // A key that hid or minimised the ring leaves no slot hovered.
    HoverSlot = DockState == kDockShown ? remembered : -1;
}

void FrmMain::KeyUp(int keyCode, int shiftMask) {
    (void)shiftMask;
    if (keyCode != kKeyF1) return;
    EscCancel();
    StartedPage = 0;
    ShowTourFromStart();
}

void FrmMain::EscCancel() {
    if (!window_) return;
    platform::SetWindowOrder(*window_, platform::WindowOrder::Bottom);
    if (!ActiveMode) return;
    ActiveMode = false;
    if (DockState == kDockShown) RedrawRing();
    platform::SetWindowOrder(*window_, platform::WindowOrder::Bottom);
}

void FrmMain::AltSpace() {
    if (!ActiveMode) {
        ActiveMode = true;
        EnableTimer(Timer2, true);
        if (DockState != kDockShown)
            MinWindows(kDockShown);
        else
            RedrawRing();
    }
    if (!window_) return;
    // The hot key and the notification icon call this while another program is in front: the
    // foreground watch would take active mode away again at its next tick.
    platform::MakeForeground(*window_);
    platform::GiveFocus(*window_);
    platform::SetWindowOrder(*window_, platform::WindowOrder::Topmost);
}

void FrmMain::Timer2_Timer() {
    // Every top-level window of this process is its own, its message boxes and dialogs too; with
    // none in the foreground, no other program has taken it either.
    platform::WindowHandle foreground = platform::ForegroundWindow();
    if (foreground == 0 || platform::IsOwnProcessWindow(foreground)) return;
    EscCancel();
    if (AutoHide) MinWindows(kDockHidden);
    EnableTimer(Timer2, false);
}

}  // namespace vyr
