/*
 * Runs the group menu window: opening and closing it for a ring slot, copying the slot's group
 * into per-position row tables, paging, highlighting, choosing members and dragging them out.
 * MenuFocus or MenuResize calls PlaceFor, which sets ItemCount, the position and the hit
 * rectangles; IniMenuParam then fills the Row tables that painting, clicks and keys read. Paint
 * starts from a cleared surface and redraws the whole frame, so each change to rows or highlight
 * repaints and then presents. Two window timers close the menu when it loses the foreground and
 * drop a highlight the pointer has left.
 */
#include "groupmenu/frm_sub_menu.h"

#include <algorithm>
#include <cstdlib>

#include "base/globals.h"
#include "base/item_menu_opener.h"
#include "base/text.h"
#include "dialogs/store_messages.h"
#include "dock/geometry.h"
#include "items/image_cache.h"
#include "shell/item_moves.h"
#include "shell/launch.h"
#include "store/item_file.h"
#include "store/item_store.h"

namespace vyr {

namespace {

// Skin pictures by their index in SkinNames.
constexpr int kSkinSelect = 1;
constexpr int kSkinMouseDown = 2;
constexpr int kSkinUpUnselect = 3;
constexpr int kSkinUpSelect = 4;
constexpr int kSkinDownUnselect = 5;
constexpr int kSkinDownSelect = 6;
constexpr int kSkinSpace = 7;
constexpr int kSkinBody = 8;
constexpr int kSkinTop = 9;
constexpr int kSkinBottom = 10;
constexpr int kSkinDelete = 19;

// The drawing class passed with skin pictures and with member icons; kMenuIconHalf is subtracted
// from the pointer position so a dragged icon is drawn around it.
constexpr int kSkinClass = 1;
constexpr int kMenuIconClass = 4;
constexpr int kMenuIconHalf = 16;
// A press must move more than this many pixels along either axis before it becomes a drag.
constexpr int kDragThreshold = 5;
// The removal animation takes five 128-pixel square frames from one skin strip, shown 25 ms apart,
// about 125 ms in all.
constexpr int kDeleteFrames = 5;
constexpr int kDeleteFrameSide = 128;
constexpr unsigned kFrameMilliseconds = 25;
constexpr unsigned kCloseMilliseconds = 50;
constexpr unsigned kTimerMilliseconds = 100;

// Colours are ARGB; the clear colour has alpha 0, so a cleared surface holds fully transparent
// pixels.
constexpr std::uint32_t kTextArgb = 0xFF010203u;
constexpr std::uint32_t kGreyTextArgb = 0xFF808080u;
constexpr std::uint32_t kClearArgb = 0x00FFFFFFu;

constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr int kKeyPageUp = 33;
constexpr int kKeyPageDown = 34;
constexpr int kKeyUp = 38;
constexpr int kKeyDown = 40;

// Strips leading and trailing spaces only, not tabs; an empty or all-space text becomes empty,
// which DrawText then skips.
std::string TrimSpaces(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// ---- window and drawing objects ----

bool FrmSubMenu::Load() {
    // The window spans the screen size from the work area's top-left corner, so window coordinates
    // are work-area coordinates; Timer converts the cursor the same way.
    platform::Rect bounds{WorkArea.left, WorkArea.top, WorkArea.left + ScreenWidthPx, WorkArea.top + ScreenHeightPx};
    window_ = platform::CreateLayeredWindow(bounds, ProgramTitle, *this);
    if (!window_) return false;
    // Without a surface there is nothing to present, so the window is dropped too and WindowOf
    // returns null.
    surface_ = platform::CreateSurface(*window_, ScreenWidthPx, ScreenHeightPx);
    if (!surface_) {
        window_.reset();
        return false;
    }
    platform::SetInterpolationMode(platform::SurfaceGraphics(*surface_), platform::kInterpolationHighQualityBicubic);
    // Must follow the surface: CreateGraphicFont sets the text rendering hint on the surface's
    // graphics.
    CreateGraphicFont("Arial", 12);
    platform::DetachInputContext(*window_);
    RestoreGDIPlus();
    ExUpdateGDIPlus(255);
    platform::PumpPendingEvents();
    // Timer2 runs from load on; Timer1 runs only while a menu is open.
    platform::SetWindowTimer(*window_, kTimer2, kTimerMilliseconds);
    // Set only after every step succeeded; a failed Load leaves SubMenuForm unchanged.
    SubMenuForm = this;
    return true;
}

FrmSubMenu::~FrmSubMenu() {
    if (SubMenuForm == this) SubMenuForm = nullptr;
}

// The window is reset last because EndDrag compares the mouse capture against its handle.
void FrmSubMenu::Unload() {
    if (window_) {
        platform::KillWindowTimer(*window_, kTimer1);
        platform::KillWindowTimer(*window_, kTimer2);
        platform::SetWindowVisible(*window_, false);
    }
    MenuShown = false;
    EndDrag();
    DeleteGraphic();
    window_.reset();
    if (SubMenuForm == this) SubMenuForm = nullptr;
}

// Load ignores the result; when a font, format or brush is missing, DrawText still records texts
// but draws none.
bool FrmSubMenu::CreateGraphicFont(const std::string& fontName, float fontSize) {
    // A missing family falls back to an installed sans-serif one, as on the ring.
    family_ = platform::CreateFontFamily(fontName);
    if (family_) font_ = platform::CreatePixelFont(*family_, fontSize, platform::kFontStyleRegular);
    format_ = platform::CreateStringFormat(platform::kStringAlignmentNear, platform::kStringAlignmentCenter);
    // A ClearType setting of 1 picks grid-fitted ClearType text, any other value plain
    // anti-aliasing.
    platform::SetTextRenderingHint(platform::SurfaceGraphics(*surface_), ClearType == 1
                                                                            ? platform::kTextRenderingHintClearTypeGridFit
                                                                            : platform::kTextRenderingHintAntiAlias);
    textBrush_ = platform::CreateSolidBrush(kTextArgb);
    greyBrush_ = platform::CreateSolidBrush(kGreyTextArgb);
    return font_ && format_ && textBrush_ && greyBrush_;
}

void FrmSubMenu::DeleteGraphic() {
    textBrush_.reset();
    greyBrush_.reset();
    format_.reset();
    font_.reset();
    family_.reset();
    surface_.reset();
}

void FrmSubMenu::RestoreGDIPlus() {
    // Paint begins with this call, so clearing the list here keeps DrawnTexts to the frame being
    // painted.
    drawnTexts_.clear();
    if (surface_) platform::Clear(platform::SurfaceGraphics(*surface_), kClearArgb);
}

void FrmSubMenu::ExUpdateGDIPlus(std::uint8_t alpha) {
    if (window_ && surface_) platform::Present(*window_, *surface_, alpha);
}

void FrmSubMenu::CleanGDIPlus() {
    RestoreGDIPlus();
    ExUpdateGDIPlus(255);
    if (window_) platform::SetWindowVisible(*window_, false);
    MenuShown = false;
}

// ---- the open group ----

int FrmSubMenu::GroupCount(int slot) const {
    // A slot outside 0..kLastSlot or beyond GroupLists counts as an empty group, which MenuFocus
    // treats as nothing to open.
    if (slot < 0 || slot > kLastSlot || static_cast<std::size_t>(slot) >= GroupLists.size()) return 0;
    return HeldMembers(GroupLists[static_cast<std::size_t>(slot)]);
}

int FrmSubMenu::RowItem(int position) const {
    // Checks both the position and the stored item, so a non-negative result can index Items
    // directly; -1 means no member.
    if (position < 1 || position > ItemCount || static_cast<std::size_t>(position) >= RowItems.size()) return -1;
    int item = RowItems[static_cast<std::size_t>(position)];
    return IsValidItem(item) && static_cast<std::size_t>(item) < Items.size() ? item : -1;
}

bool FrmSubMenu::IsItemRow(int row) const {
    // In the paged layout rows 0 and MenuRowsShown()+1 are the page strips, not member rows.
    return row >= 1 && row <= (MenuPages(ItemCount) ? MenuRowsShown() : ItemCount);
}

std::int32_t FrmSubMenu::GetMenuLoc(bool isWidth, int count, int slot) const {
    return vyr::GetMenuLoc(isWidth, count, slot == -1 ? GroupSlot : slot);
}

void FrmSubMenu::PlaceFor(int count) {
    // IniMenuParam, painting and hit tests all read ItemCount and MenuRects, so both are set
    // together from one count.
    ItemCount = count;
    MenuLeft = GetMenuLoc(true, count);
    MenuTop = GetMenuLoc(false, count);
    MenuRects = BuildMenuRects(MenuLeft, MenuTop, count);
}

void FrmSubMenu::IniMenuParam() {
    // Tables are indexed by position 1..ItemCount with index 0 unused: 3 members gives 4 entries.
    // A member that is not a valid item leaves -1, 0, 0 and an empty name, which RowItem reports
    // as no member. GroupSlot must index GroupLists.
    std::size_t size = static_cast<std::size_t>(ItemCount) + 1;
    RowItems.assign(size, -1);
    RowIcons.assign(size, 0);
    RowCommands.assign(size, 0);
    RowNames.assign(size, std::string());
    const GroupList& group = GroupLists[static_cast<std::size_t>(GroupSlot)];
    for (std::size_t p = 1; p < size && p < group.Members.size(); ++p) {
        int item = group.Members[p];
        if (!IsValidItem(item) || static_cast<std::size_t>(item) >= Items.size()) continue;
        const ItemData& data = Items[static_cast<std::size_t>(item)];
        RowItems[p] = item;
        RowIcons[p] = data.ImageIndex;
        RowCommands[p] = data.CommandId;
        RowNames[p] = TrimNull(data.Title.Get());
    }
}

// ---- opening, closing, choosing ----

void FrmSubMenu::MenuFocus(bool isGetFocus, int slot) {
    if (!window_) return;
    if (!isGetFocus) {
        // Closing drops any drag, presents a cleared frame, hides the window, stops both timers
        // and sends the window to the bottom before pausing.
        EndDrag();
        CleanGDIPlus();
        platform::KillWindowTimer(*window_, kTimer1);
        platform::KillWindowTimer(*window_, kTimer2);
        MenuShown = false;
        platform::SetWindowOrder(*window_, platform::WindowOrder::Bottom);
        platform::SleepMilliseconds(kCloseMilliseconds);
        return;
    }
    // Another group's menu goes first, with its highlight and any drag.
    if (MenuShown) EscCancel(true);
    // Drag and highlight state are cleared before counting, so an empty group returns with none
    // left over; GroupSlot then keeps the previous slot.
    EndDrag();
    MenuFocusRow = -1;
    HoverRow = -1;
    int count = GroupCount(slot);
    if (count == 0) return;
    GroupSlot = slot;
    // Pictures not yet made in idle time are made now, before the rows show them.
    EnsureMemberImages(slot);
    // Placement comes before the scroll and row tables, which depend on the ItemCount it sets.
    PlaceFor(count);
    Scroll = OpeningScroll(count);
    platform::SetWindowVisible(*window_, true);
    platform::SetWindowOrder(*window_, platform::WindowOrder::Topmost);
    platform::MakeForeground(*window_);
    platform::GiveFocus(*window_);
    IniMenuParam();
    RestoreGDIPlus();
    // The cleared surface is presented at alpha 0 first, then the painted frame at 255.
    ExUpdateGDIPlus(0);
    MenuNormal();
    ExUpdateGDIPlus(255);
    platform::SetWindowTimer(*window_, kTimer1, kTimerMilliseconds);
    platform::SetWindowTimer(*window_, kTimer2, kTimerMilliseconds);
    // Set last; every event handler returns early while it is false.
    MenuShown = true;
}

void FrmSubMenu::EscCancel(bool noFormMainFocus) {
    if (MenuShown) {
        // MenuFocus(false) already stops both timers and clears MenuShown; the highlight rows are
        // dropped here as well.
        MenuFocus(false, GroupSlot);
        if (window_) platform::KillWindowTimer(*window_, kTimer1);
        MenuFocusRow = -1;
        HoverRow = -1;
        MenuShown = false;
    }
    // Runs even when no menu was up, so Escape hands focus to the ring whenever the ring has
    // connected the call.
    if (!noFormMainFocus && SubMenuCalls.FocusRing) SubMenuCalls.FocusRing();
}

void FrmSubMenu::MenuClick(int position) {
    // Closing does not clear the row tables, so the position is still looked up in the group just
    // shown.
    EscCancel(false);
    int item = RowItem(position);
    MenuShown = false;
    // A position outside the group names no item and runs nothing.
    if (item > 0) ActivateMenuRow(item, RowCommands[position]);
}

// ---- scrolling ----

void FrmSubMenu::MenuWheel(bool upOrDown, bool arrowUpDown) {
    // A wheel step always scrolls; an arrow key scrolls only when MoveHighlight reports that the
    // highlight ran past the first or last shown row.
    bool step = !arrowUpDown;
    if (arrowUpDown) {
        ArrowMove move = MoveHighlight(MenuFocusRow, upOrDown, Scroll, ItemCount);
        MenuFocusRow = move.focusRow;
        step = move.scroll;
    }
    if (step) ScrollOneStep(Scroll, upOrDown, ItemCount);
    if (MenuFocusRow < 0) {
        MenuNormal();
        ExUpdateGDIPlus(255);
    } else {
        MenuAction(false);
    }
}

void FrmSubMenu::MenuUpAndDown(bool upOrDown) {
    // MenuFocusRow is a screen row, so after paging the highlight stays on the same line while the
    // members under it change.
    ScrollOnePage(Scroll, upOrDown, ItemCount);
    if (MenuFocusRow < 0) {
        MenuNormal();
        ExUpdateGDIPlus(255);
    } else {
        MenuAction(false);
    }
}

void FrmSubMenu::MenuResize() {
    // An emptied group closes the menu and hands focus to the ring.
    int count = GroupCount(GroupSlot);
    if (count == 0) {
        EscCancel(false);
        return;
    }
    PlaceFor(count);
    ScrollAfterResize(Scroll, count);
    IniMenuParam();
    // The rows moved under any highlight: none is shown, so none is kept for Enter either.
    MenuFocusRow = -1;
    HoverRow = -1;
    MenuNormal();
    ExUpdateGDIPlus(255);
}

// ---- dragging a member out ----

void FrmSubMenu::EndDrag() {
    // Also disarms a press that never became a drag; capture is released only when this window
    // holds it.
    MenuDragging = false;
    DragItem = -1;
    DragArmed = false;
    if (window_ && platform::MouseCaptureWindow() == platform::HandleOf(*window_)) platform::ReleaseMouseCapture();
}

void FrmSubMenu::MenuDelEffect(int x, int y) {
    // Needs the surface and a skin cache reaching index 19; when the strip picture is empty the
    // five timed repaints still run without it.
    if (!surface_ || SkinCache.size() <= static_cast<std::size_t>(kSkinDelete)) return;
    const platform::Image& strip = SkinCache[kSkinDelete].Master;
    for (int frame = 0; frame < kDeleteFrames; ++frame) {
        MenuNormal();
        if (strip) {
            // Each frame is a 128-pixel square centred on the drop point; source frame k starts at
            // x = k*128 in the strip, so frame 2 starts at 256.
            platform::RectF target{static_cast<float>(x - kDeleteFrameSide / 2), static_cast<float>(y - kDeleteFrameSide / 2),
                                   kDeleteFrameSide, kDeleteFrameSide};
            platform::RectF source{static_cast<float>(frame * kDeleteFrameSide), 0, kDeleteFrameSide, kDeleteFrameSide};
            platform::DrawImageRect(platform::SurfaceGraphics(*surface_), *strip, target, source, nullptr);
        }
        ExUpdateGDIPlus(255);
        // The sleeps block the thread for the whole animation; events wait until DropDraggedMember
        // pumps them.
        platform::SleepMilliseconds(kFrameMilliseconds);
    }
}

void FrmSubMenu::DropDraggedMember(int x, int y) {
    bool removed = false;
    // Only a drop beyond the menu's whole picture removes; its frame counts as the menu.
    if (!InsideMenu(MenuLeft, MenuTop, ItemCount, x, y)) {
        // Only a result of 1 counts as removed; anything else keeps the member and skips the
        // animation and the save.
        removed = RemoveItem(DragItem, false) == 1;
        if (removed) MenuDelEffect(x, y);
    }
    // The drag ends before MenuResize so its repaint shows no dragged icon; MenuResize closes the
    // menu if the group emptied.
    EndDrag();
    MenuResize();
    if (removed) {
        if (GroupCount(GroupSlot) == 0) IniIconParam();
        ReportItemsSave(SaveItems());
    }
    // Events that queued during the animation see the rows as they are now, or a closed menu.
    platform::PumpPendingEvents();
}

// ---- pointer, wheel, keys, timers ----

void FrmSubMenu::MouseMove(int buttons, int, int x, int y) {
    if (!MenuShown) return;
    if (SubMenuCalls.ResetIdle) SubMenuCalls.ResetIdle();
    bool leftDown = (buttons & platform::kButtonLeft) != 0;
    // Either axis alone counts: 6 pixels sideways and 0 down passes the 5-pixel threshold.
    bool farEnough = std::abs(x - DragStartX) > kDragThreshold || std::abs(y - DragStartY) > kDragThreshold;
    // DragLocked blocks a drag even when armed; once dragging, each move repaints the menu and
    // draws the member's icon under the pointer.
    if (leftDown && DragArmed && !DragLocked && farEnough && surface_ && IsValidItem(DragItem)) {
        MenuDragging = true;
        MenuNormal();
        DrawItemImage(platform::SurfaceGraphics(*surface_), Items[static_cast<std::size_t>(DragItem)].ImageIndex,
                      kMenuIconClass, x - kMenuIconHalf, y - kMenuIconHalf, -1, -1, nullptr);
        ExUpdateGDIPlus(255);
    }
    // The hit row is stored even when it is -1; the old highlight stays on screen until Timer2
    // finds the pointer outside every row.
    MenuFocusRow = MenuHitTest(MenuRects, ItemCount, x, y);
    // While a member follows the pointer, a highlight frame would paint over it.
    if (MenuDragging) return;
    // Repaints only when the pointer enters a different row, not on each move within one.
    if (MenuFocusRow != -1 && MenuFocusRow != HoverRow) {
        HoverRow = MenuFocusRow;
        MenuAction(false);
    }
}

void FrmSubMenu::MouseDown(int button, int, int x, int y) {
    if (!MenuShown) return;
    MenuFocusRow = MenuHitTest(MenuRects, ItemCount, x, y);
    if (button == platform::kButtonLeft && IsItemRow(MenuFocusRow)) {
        // Screen row plus scroll offset gives the member position: row 2 with offset 3 is member
        // 5.
        int item = RowItem(MenuFocusRow + Scroll.ScrollOffset);
        // Only entries of group-member kind arm a drag; other rows are still chosen on release.
        if (item >= 0 && Items[static_cast<std::size_t>(item)].Kind == kKindGroupMember) {
            DragArmed = true;
            DragItem = item;
            DragStartX = x;
            DragStartY = y;
            // A drop over the desktop, where the menu's pixels are transparent, still comes here.
            if (!DragLocked) platform::SetMouseCapture(*window_);
        }
    }
    if (MenuFocusRow != -1) MenuAction(true);
}

void FrmSubMenu::MouseUp(int button, int, int x, int y) {
    // A release after the menu closed still drops an armed press and the capture taken for it.
    if (!MenuShown) {
        EndDrag();
        return;
    }
    // A started drag always ends in a drop; an armed press that never moved far enough falls
    // through to a normal release.
    if (DragArmed && MenuDragging) {
        DropDraggedMember(x, y);
        return;
    }
    EndDrag();
    MenuFocusRow = MenuHitTest(MenuRects, ItemCount, x, y);
    if (MenuFocusRow != -1) ReleaseRow(button, MenuFocusRow);
}

void FrmSubMenu::ReleaseRow(int button, int row) {
    // Left release: row 0 pages up, row MenuRowsShown()+1 pages down, any other row chooses row
    // plus offset; in the plain layout the offset is 0.
    bool pages = MenuPages(ItemCount);
    if (button == platform::kButtonLeft) {
        if (pages && row == 0) MenuUpAndDown(true);
        else if (pages && row == MenuRowsShown() + 1) MenuUpAndDown(false);
        else MenuClick(row + Scroll.ScrollOffset);
        return;
    }
    // The item context menu is for members only; the page strips have none.
    if (!IsItemRow(row)) return;
    int position = row + Scroll.ScrollOffset;
    int item = RowItem(position);
    if (item < 0) return;
    // The position, member and group are recorded before the item menu opens for this window;
    // nothing opens when OpenItemMenu is unset.
    CurPosition = position;
    CurItem = item;
    CurGroup = GroupSlot;
    if (OpenItemMenu) OpenItemMenu(platform::HandleOf(*window_));
}

void FrmSubMenu::CaptureLost() {
    // Capture is taken only for an armed press, so only then does losing it matter; the repaint
    // removes a dragged icon left on the frame.
    if (!DragArmed) return;
    EndDrag();
    if (MenuShown) {
        MenuNormal();
        ExUpdateGDIPlus(255);
    }
}

// A delta of 0 counts the same as a turn away from the user.
void FrmSubMenu::MouseWheel(int delta, int, int, int) {
    if (!MenuShown) return;
    // Turning the wheel away from the user shows later members.
    MenuWheel(delta <= 0, false);
}

void FrmSubMenu::KeyDown(int keyCode, int) {
    if (!MenuShown) return;
    switch (keyCode) {
    case kKeyEnter:
        // Only a highlighted member row chooses; a highlighted page strip has no member.
        if (IsItemRow(MenuFocusRow) && Scroll.ScrollOffset + MenuFocusRow <= ItemCount)
            MenuClick(Scroll.ScrollOffset + MenuFocusRow);
        return;
    case kKeyEscape: EscCancel(false); return;
    case kKeyPageUp: MenuUpAndDown(true); return;
    case kKeyPageDown: MenuUpAndDown(false); return;
    case kKeyUp: MenuWheel(true, true); return;
    case kKeyDown: MenuWheel(false, true); return;
    default:
        // Accelerators map '0' to position 1 and 'A' to 11; MenuPositionOfKey gives 0 for other
        // keys, which does nothing, and a position past the group's end only closes the menu.
        if (int position = MenuPositionOfKey(keyCode)) MenuClick(position);
        return;
    }
}

void FrmSubMenu::Timer(int timerId) {
    if (!window_) return;
    if (timerId == kTimer1) {
        // The menu closes, handing focus to the ring, on the first tick after another window
        // became foreground.
        if (platform::ForegroundWindow() == platform::HandleOf(*window_)) return;
        platform::KillWindowTimer(*window_, kTimer1);
        EscCancel(false);
        return;
    }
    if (timerId != kTimer2) return;
    if (!MenuShown) {
        HoverRow = -1;
        return;
    }
    if (HoverRow == -1 || MenuDragging) return;
    platform::Point cursor = platform::CursorPosition();
    // The cursor comes in screen coordinates; subtracting the work area's corner gives window
    // coordinates, since Load placed the window there.
    if (MenuHitTest(MenuRects, ItemCount, cursor.x - WorkArea.left, cursor.y - WorkArea.top) != -1) return;
    MenuNormal();
    ExUpdateGDIPlus(255);
    HoverRow = -1;
    MenuFocusRow = -1;
}

// ---- painting ----

void FrmSubMenu::MenuNormal() { Paint(-1, false); }

void FrmSubMenu::MenuAction(bool isMouseDown) {
    Paint(MenuFocusRow, isMouseDown);
    ExUpdateGDIPlus(255);
}

void FrmSubMenu::Paint(int highlightRow, bool isMouseDown) {
    // The clear also empties DrawnTexts, so without a surface the list stays empty.
    RestoreGDIPlus();
    if (!surface_) return;
    PaintFrame();
    bool pages = MenuPages(ItemCount);
    // highlightRow 0 or MenuRowsShown()+1 selects a strip, 1..rows a member row, and -1 nothing.
    if (pages) PaintStrips(highlightRow);
    int rows = pages ? MenuRowsShown() : ItemCount;
    for (int row = 1; row <= rows; ++row) PaintRow(row, row == highlightRow, isMouseDown);
}

void FrmSubMenu::PaintFrame() {
    bool pages = MenuPages(ItemCount);
    // With row height H and n rows, the body spans from y 10 for n*H, plus 60 for the strips when
    // paged, and the bottom cap sits at 8+n*H or 68+n*H.
    int rowsHeight = (pages ? MenuRowsShown() : ItemCount) * kMenuRowHeight;
    int bodyHeight = pages ? rowsHeight + 60 : rowsHeight;
    DrawSkinImage(platform::SurfaceGraphics(*surface_), kSkinBody, 0, MenuLeft, MenuTop + 10, kMenuWidth, bodyHeight,
                  nullptr);
    DrawSkin(kSkinTop, 0, 0);
    DrawSkin(kSkinBottom, 0, (pages ? 68 : 8) + rowsHeight);
    if (!pages) return;
    DrawSkin(kSkinSpace, 10, 35);
    DrawSkin(kSkinSpace, 10, 40 + rowsHeight);
}

void FrmSubMenu::PaintStrips(int highlightRow) {
    int rows = MenuRowsShown();
    // Strip positions repeat BuildMenuRects, up at 10 and down at 45 plus the rows' height, so
    // pictures and hit tests line up.
    int downTop = 45 + rows * kMenuRowHeight;
    // A strip looks selected only when highlighted and paging that way is possible; its label is
    // grey when it is not.
    DrawSkin(highlightRow == 0 && Scroll.CanPageUp ? kSkinUpSelect : kSkinUpUnselect, 10, 10);
    DrawText("PgUp", static_cast<float>(MenuLeft + 210), static_cast<float>(MenuTop + 10), 48, 25, !Scroll.CanPageUp);
    DrawSkin(highlightRow == rows + 1 && Scroll.CanPageDown ? kSkinDownSelect : kSkinDownUnselect, 10, downTop);
    DrawText("PgDn", static_cast<float>(MenuLeft + 210), static_cast<float>(MenuTop + downTop), 48, 25,
             !Scroll.CanPageDown);
}

void FrmSubMenu::PaintRow(int row, bool highlighted, bool isMouseDown) {
    // Row tops repeat BuildMenuRects: 40 in the paged layout, 10 in the plain one, plus H for each
    // earlier row.
    int rowTop = (MenuPages(ItemCount) ? 40 : 10) + (row - 1) * kMenuRowHeight;
    int textTop = rowTop + 5;
    // The highlight is drawn first so icon and text sit on it; a shown row with no member keeps
    // only the highlight.
    if (highlighted) DrawSkin(isMouseDown ? kSkinMouseDown : kSkinSelect, 10, rowTop);
    int position = row + Scroll.ScrollOffset;
    if (RowItem(position) < 0) return;
    std::size_t p = static_cast<std::size_t>(position);
    DrawItemImage(platform::SurfaceGraphics(*surface_), RowIcons[p], kMenuIconClass, MenuLeft + 13,
                  MenuTop + textTop - 2, -1, -1, nullptr);
    float top = static_cast<float>(MenuTop + textTop);
    DrawText(RowNames[p], static_cast<float>(MenuLeft + 48), top, 183, 28, false);
    DrawText(MenuAccelerator(position), static_cast<float>(MenuLeft + 237), top, 18, 28, false);
}

void FrmSubMenu::DrawSkin(int skin, int x, int y) {
    // x and y are offsets from the menu's top-left corner.
    DrawSkinImage(platform::SurfaceGraphics(*surface_), skin, kSkinClass, MenuLeft + x, MenuTop + y, -1, -1, nullptr);
}

void FrmSubMenu::DrawText(const std::string& text, float x, float y, float width, float height, bool grey) {
    std::string shown = TrimSpaces(text);
    if (shown.empty()) return;
    // Recorded before the font and brush check, so DrawnTexts lists each text even when nothing
    // can be drawn.
    drawnTexts_.push_back({shown, x, y, width, height, grey});
    const platform::Brush& brush = grey ? greyBrush_ : textBrush_;
    if (!font_ || !format_ || !brush) return;
    platform::DrawString(platform::SurfaceGraphics(*surface_), shown, *font_, {x, y, width, height}, *format_, *brush);
}

}  // namespace vyr
