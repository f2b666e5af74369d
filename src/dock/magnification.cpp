// Every picture the ring shows while it is up: at rest, with one slot magnified or pressed, the
// centre preview, the removal animation and the size preview.
#include <cmath>

#include "dock/frm_main.h"
#include "dock/geometry.h"
#include "items/image_cache.h"
#include "platform/recycle_bin.h"
#include "base/globals.h"
#include "store/item_store.h"
#include "base/rounding.h"
#include "base/text.h"

namespace vyr {

namespace {

constexpr int kSkinBorder = 12;
constexpr int kSkinRemovalStrip = 19;
constexpr int kSkinHighlight = 20;
constexpr int kRemovalFrameSide = 128;
constexpr int kRemovalFrames = 5;
constexpr int kCrossFadeFrames = 8;
constexpr unsigned kFrameMilliseconds = 25;
constexpr int kRestTicks = 4;
constexpr std::uint32_t kTransparentWhite = 0x00FFFFFFu;
constexpr int kEmptyBinPicture = 37;
constexpr int kFullBinPicture = 38;

bool LettersShown() { return ActiveMode && !NoShortcutLetters; }

bool IsRingSlot(int slot) { return slot >= 1 && slot <= IconQuantity && slot <= kLastSlot; }

std::string CentreTitle() { return TrimNull(Items[kCentreItem].Title.Get()); }

}  // namespace

std::string LetterOf(int slot) {
    if (slot >= 1 && slot <= 10) return std::string(1, static_cast<char>(slot + 47));
    if (slot >= 11 && slot <= 36) return std::string(1, static_cast<char>(slot + 54));
    return "~";
}

void FrmMain::Background() {
    ClearSurface(*DockGraphics, ActiveMode ? BackColorArgb : kTransparentWhite);
}

void FrmMain::SlotLetter(int slot) {
    std::string letter = LetterOf(slot);
    DrawText(letter, SlotGeometry[slot].LabelX, SlotGeometry[slot].LabelY + CentreY - 12);
}

void FrmMain::RingPass(int leftOut) {
    for (int slot = 1; slot <= IconQuantity && slot <= kLastSlot; ++slot) {
        if (slot == leftOut) continue;
        const SlotRect& g = SlotGeometry[slot];
        DrawSkinImage(*DockGraphics, kSkinHighlight, 1, g.IconX, g.IconY, -1, -1, nullptr);
        DrawItemImage(*DockGraphics, SlotIcon[slot], 1, g.IconX, g.IconY, -1, -1, nullptr);
        if (LettersShown()) SlotLetter(slot);
    }
}

void FrmMain::CentreTitleAndLetter(std::string title, const std::string& letter) {
    const SlotRect& centre = SlotGeometry[kCentreItem];
    int x = RoundToInt(centre.LabelX - ScreenWidthPx / 2.0);
    DrawText(title, x, centre.LabelY);
    if (!LettersShown()) return;
    std::string shown = letter;
    DrawText(shown, x, centre.LabelY - CentreIconSize - 20);
}

// The centre's picture: a preview column alone, or the centre item's own picture in its ring.
void FrmMain::DrawCentre(int column, const platform::AttributesObject* attributes) {
    const SlotRect& centre = SlotGeometry[kCentreItem];
    if (column > 0) {
        DrawItemImage(*DockGraphics, column, 0, centre.IconX, centre.IconY, MaxIconSize, MaxIconSize, attributes);
        return;
    }
    DrawItemImage(*DockGraphics, kCentreItem, 0, centre.IconX, centre.IconY, MaxIconSize, MaxIconSize, attributes);
    DrawSkinImage(*DockGraphics, kSkinBorder, 0, centre.ZoomX, centre.ZoomY, CentreIconSize, CentreIconSize,
                  attributes);
}

void FrmMain::CentrePicture() { DrawCentre(CentreIcon, nullptr); }

void FrmMain::DockNormal(bool noUpdate) {
    if (!Shown()) return;
    Background();
    RingPass(DockDragging ? DragSlot : -1);
    CentreTitleAndLetter(CentreTitle(), "~");
    CentrePicture();
    if (!noUpdate) UpdateGDIPlus();
}

void FrmMain::DockAction(bool pressed) {
    int h = HoverSlot;
    // Off every slot there is nothing to magnify: the resting picture.
    if (h < 0 || h > IconQuantity || h > kLastSlot) return DockNormal(false);
    if (!Shown()) return;
    Background();
    RingPass(h);
    const SlotRect& g = SlotGeometry[h];
    DrawSkinImage(*DockGraphics, kSkinHighlight, 2, g.ZoomX, g.ZoomY, -1, -1, nullptr);
    if (pressed) {
        DrawItemImage(*DockGraphics, SlotIcon[h], 1, g.IconX, g.IconY, -1, -1, nullptr);
    } else if (SlotIcon[h] > 0) {
        DrawItemImage(*DockGraphics, SlotIcon[h], 0, g.ZoomX, g.ZoomY, MagnifiedIconSize, MagnifiedIconSize, nullptr);
    }
    // The centre's label point is absolute, not an offset: its letter is drawn with its title.
    if (IsRingSlot(h) && LettersShown()) SlotLetter(h);
    if (h > 0)
        CentreTitleAndLetter(SlotLabel[h], LetterOf(h));
    else
        CentreTitleAndLetter(CentreTitle(), "~");
    CentrePicture();
    UpdateGDIPlus();
}

void FrmMain::ClearCentreSquare() {
    const platform::BrushObject* brush = ActiveMode ? BackBrush.get() : ClearBrush.get();
    if (!brush) return;
    const SlotRect& centre = SlotGeometry[kCentreItem];
    platform::SetCompositingMode(*DockGraphics, platform::kCompositingSourceCopy);
    platform::FillRectangle(*DockGraphics, *brush, centre.ZoomX, centre.ZoomY, CentreIconSize, CentreIconSize);
    platform::SetCompositingMode(*DockGraphics, platform::kCompositingSourceOver);
}

void FrmMain::EffectAction(int slot) {
    if (slot < 0 || slot > kLastSlot) slot = 0;
    int next = SlotIcon[slot];
    if (next == CentreIcon || !Shown()) return;
    for (int k = 0; k < kCrossFadeFrames; ++k) {
        ClearCentreSquare();
        DrawCentre(next, FadeAttributes[9 - k].get());
        DrawCentre(CentreIcon, FadeAttributes[k].get());
        // Frames the system refuses are not waited for.
        if (!UpdateGDIPlus()) break;
        platform::SleepMilliseconds(kFrameMilliseconds);
    }
    ClearCentreSquare();
    DrawCentre(next, nullptr);
    UpdateGDIPlus();
    CentreIcon = next;
}

void FrmMain::DockDelEffect(int x, int y) {
    // A hidden or minimised ring must not be brought back by an animation on its stale picture.
    if (!Shown()) return;
    const CacheColumn* strip = kSkinRemovalStrip < static_cast<int>(SkinCache.size()) ? &SkinCache[kSkinRemovalStrip] : nullptr;
    for (int frame = 0; frame < kRemovalFrames; ++frame) {
        DockNormal(true);
        if (strip && strip->Master) {
            constexpr float side = kRemovalFrameSide;
            platform::DrawImageRect(*DockGraphics, *strip->Master, {float(x - 64), float(y - 64), side, side},
                                    {side * frame, 0, side, side}, nullptr);
        }
        if (!UpdateGDIPlus()) break;
        platform::SleepMilliseconds(kFrameMilliseconds);
    }
    platform::PumpPendingEvents();
}

void FrmMain::DockSizeChange() {
    // Only a shown ring previews; showing it is the job of the normal path, which also raises it.
    if (!Shown()) return;
    Background();
    for (int slot = 1; slot <= IconQuantity && slot <= kLastSlot; ++slot) {
        if (DockDragging && slot == DragSlot) continue;
        const SlotRect& g = SlotGeometry[slot];
        DrawItemImage(*DockGraphics, SlotIcon[slot], 0, g.IconX, g.IconY, NormalIconSize, NormalIconSize, nullptr);
        if (LettersShown()) SlotLetter(slot);
    }
    DrawCentre(0, nullptr);
    CentreTitleAndLetter(CentreTitle(), "~");
    UpdateGDIPlus();
}

void FrmMain::Timer5_Timer() {
    // After a launch hid the ring nothing can rest on it any more.
    if (DockState != kDockShown) return EnableTimer(Timer5, false);
    if (PointerX != RestX || PointerY != RestY) {
        RestX = PointerX;
        RestY = PointerY;
        RestTicks = 0;
        return;
    }
    if (++RestTicks < kRestTicks) return;
    EffectAction(HoverSlot);
    RestX = RestY = RestTicks = 0;
    if (HoverSlot <= 0 || DockState != kDockShown) EnableTimer(Timer5, false);
}

void FrmMain::Timer1_Timer() {
    if (DockState > kDockShown) LastHoverSlot = -1;
    if (LastHoverSlot == -1 || DockDragging) return;
    platform::Point cursor = platform::CursorPosition();
    int x = cursor.x - WorkArea.left, y = cursor.y - WorkArea.top;
    if (SlotAt(static_cast<float>(x), static_cast<float>(y)) != -1) return;
    DockNormal(false);
    LastHoverSlot = -1;
    HoverSlot = -1;
}

void FrmMain::Timer3_Timer() {
    if (Items.size() <= kFullBinPicture) return;
    platform::RecycleBinInfo bin;
    if (!platform::QueryRecycleBin(bin)) return;
    int wanted = bin.items > 0 || bin.size > 0 ? kFullBinPicture : kEmptyBinPicture;
    // A picture record the catalogue has not filled would blank the slot rather than change it.
    if (Items[kRecycleBinItem].ImageIndex == wanted || Items[wanted].Kind == kKindEmpty) return;
    Items[kRecycleBinItem] = Items[wanted];
    IniIconParam();
    if (HoverSlot < 1)
        DockNormal(false);
    else
        DockAction(false);
}

}  // namespace vyr
