// Every picture the ring shows while it is up: at rest, with one slot magnified or pressed, the
// centre preview, the removal animation and the size preview.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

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

// The cached bitmap a ring pass draws for a cache column at its normal size, if any.
const platform::CachedBitmapObject* ScaledPicture(const std::vector<CacheColumn>& cache, int column) {
    if (column < 0 || column >= static_cast<int>(cache.size())) return nullptr;
    return cache[column].Scaled[1].get();
}

// The smallest rectangle holding both; an empty one holds nothing.
platform::Rect Union(const platform::Rect& a, const platform::Rect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

platform::Rect Bounds(const std::vector<platform::Rect>& areas, platform::Rect start) {
    for (const platform::Rect& area : areas) start = Union(start, area);
    return start;
}

}  // namespace

std::string LetterOf(int slot) {
    if (slot >= 1 && slot <= 10) return std::string(1, static_cast<char>(slot + 47));
    if (slot >= 11 && slot <= 36) return std::string(1, static_cast<char>(slot + 54));
    return "~";
}

void FrmMain::Background() {
    hoverOnBase_ = false;
    ClearSurface(*DockGraphics, ActiveMode ? BackColorArgb : kTransparentWhite);
}

void FrmMain::SlotLetter(int slot) {
    std::string letter = LetterOf(slot);
    DrawText(letter, SlotGeometry[slot].LabelX, SlotGeometry[slot].LabelY + CentreY - 12);
}

void FrmMain::DrawSlot(int slot) {
    const SlotRect& g = SlotGeometry[slot];
    DrawSkinImage(*DockGraphics, kSkinHighlight, 1, g.IconX, g.IconY, -1, -1, nullptr);
    DrawItemImage(*DockGraphics, SlotIcon[slot], 1, g.IconX, g.IconY, -1, -1, nullptr);
    if (LettersShown()) SlotLetter(slot);
}

void FrmMain::RingPass(int leftOut) {
    for (int slot = 1; slot <= IconQuantity && slot <= kLastSlot; ++slot)
        if (slot != leftOut) DrawSlot(slot);
}

// Every pixel a slot's drawing in the ring pass may touch: its two pictures at their own size and
// a box around its letter. The box allows three times the font size below the letter's top and one
// and a half on either side of its centre, more than a single letter or digit of any text font
// covers with its outline.
platform::Rect FrmMain::SlotFootprint(int slot) const {
    const SlotRect& g = SlotGeometry[slot];
    platform::Rect area{g.IconX, g.IconY, g.IconX, g.IconY};
    auto add = [&area](int left, int top, int right, int bottom) { area = Union(area, {left, top, right, bottom}); };
    for (const platform::CachedBitmapObject* picture : {ScaledPicture(SkinCache, kSkinHighlight), ScaledPicture(IconCache, SlotIcon[slot])})
        if (picture)
            add(g.IconX, g.IconY, g.IconX + platform::CachedBitmapWidth(*picture), g.IconY + platform::CachedBitmapHeight(*picture));
    if (LettersShown() && font_) {
        int centre = g.LabelX + ScreenWidthPx / 2, top = g.LabelY + CentreY - 12;
        int half = fontSize_ * 3 / 2 + 2;
        add(centre - half, top - 2, centre + half, top + fontSize_ * 3 + 2);
    }
    return area;
}

// What the resting ring is drawn from: when none of it changed, the kept pixels are still right.
// A picture made since may have taken the place of one the ring shows at the same address, so
// the count of objects made is part of it.
bool FrmMain::RingBaseCurrent() {
    std::vector<std::uintptr_t>& key = ringKeyScratch_;
    key.clear();
    auto address = [](const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); };
    key.insert(key.end(), {address(surface_.get()), address(DockGraphics), address(font_.get()), fontSize_,
                           LettersShown(), ActiveMode ? BackColorArgb : kTransparentWhite, std::uintptr_t(IconQuantity),
                           std::uintptr_t(ScreenWidthPx), std::uintptr_t(CentreY),
                           address(ScaledPicture(SkinCache, kSkinHighlight))});
    long made = 0;
    for (int kind = 0; kind < static_cast<int>(platform::ObjectKind::Count); ++kind)
        made += platform::CreatedObjects(static_cast<platform::ObjectKind>(kind));
    key.push_back(static_cast<std::uintptr_t>(made));
    for (int slot = 1; slot <= IconQuantity && slot <= kLastSlot; ++slot) {
        const SlotRect& g = SlotGeometry[slot];
        key.insert(key.end(), {std::uintptr_t(SlotIcon[slot]), address(ScaledPicture(IconCache, SlotIcon[slot])),
                               std::uintptr_t(g.IconX), std::uintptr_t(g.IconY), std::uintptr_t(g.LabelX),
                               std::uintptr_t(g.LabelY)});
    }
    return !ringBase_.empty() && key == ringBaseKey_;
}

// Hover frames differ from the resting ring only around the hovered slot: the ring is drawn once
// and kept, then each frame puts it back and draws the hovered slot's area again without it,
// clipped, with the neighbours that reach into that area in their order. True when only the last
// hover frame's areas were put back, so that the rest of the surface is what the window shows.
bool FrmMain::HoverRing(int hovered) {
    bool kept = RingBaseCurrent();
    bool lastAreasOnly = kept && hoverOnBase_;
    // After a hover frame only what it drew over the ring needs putting back.
    if (lastAreasOnly) {
        for (const platform::Rect& area : drawnOverBase_)
            kept = kept && platform::RestoreSurfacePixels(*surface_, ringBase_, area);
    } else if (kept) {
        kept = platform::RestoreSurfacePixels(*surface_, ringBase_);
    }
    if (!kept) {
        Background();
        RingPass(-1);
        kept = platform::SaveSurfacePixels(*surface_, ringBase_);
        ringBaseKey_ = kept ? ringKeyScratch_ : std::vector<std::uintptr_t>{};
    }
    if (!kept) {
        Background();
        RingPass(hovered);
        return false;
    }
    platform::Rect area = SlotFootprint(hovered);
    if (area.Empty()) return lastAreasOnly;
    platform::SetClipRectangle(*DockGraphics, area.left, area.top, area.right - area.left, area.bottom - area.top);
    Background();
    for (int slot = 1; slot <= IconQuantity && slot <= kLastSlot; ++slot) {
        if (slot == hovered) continue;
        platform::Rect other = SlotFootprint(slot);
        bool meets = other.left < area.right && area.left < other.right && other.top < area.bottom && area.top < other.bottom;
        if (meets) DrawSlot(slot);
    }
    platform::ResetClip(*DockGraphics);
    return lastAreasOnly;
}

void FrmMain::CentreTitleAndLetter(std::string title, const std::string& letter, platform::Rect (*drawn)[2]) {
    const SlotRect& centre = SlotGeometry[kCentreItem];
    int x = RoundToInt(centre.LabelX - ScreenWidthPx / 2.0);
    const int letterY = centre.LabelY - CentreIconSize - 20;
    DrawText(title, x, centre.LabelY);
    std::string shown = LettersShown() ? letter : std::string();
    DrawText(shown, x, letterY);
    if (drawn) {
        (*drawn)[0] = TextArea(title, x, centre.LabelY);
        (*drawn)[1] = TextArea(shown, x, letterY);
    }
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
    CentreTitleAndLetter(CentreTitle(), LetterOf(kCentreItem));
    CentrePicture();
    if (!noUpdate) UpdateGDIPlus();
}

// Every area a hover frame draws over the kept ring: the hovered slot's, its magnified pictures,
// the centre's two texts and its pictures. The scaled pictures get a margin for the filter.
void FrmMain::NoteHoverDrawing(int hovered, const platform::Rect (&texts)[2]) {
    constexpr int kMargin = 2;
    const SlotRect& g = SlotGeometry[hovered];
    const SlotRect& centre = SlotGeometry[kCentreItem];
    auto square = [](int x, int y, int side) {
        return platform::Rect{x - kMargin, y - kMargin, x + side + kMargin, y + side + kMargin};
    };
    int zoomSide = MagnifiedIconSize;
    if (const platform::CachedBitmapObject* highlight = SkinCache.size() > kSkinHighlight ? SkinCache[kSkinHighlight].Scaled[2].get() : nullptr)
        zoomSide = std::max({zoomSide, platform::CachedBitmapWidth(*highlight), platform::CachedBitmapHeight(*highlight)});
    drawnOverBase_.clear();
    drawnOverBase_.insert(drawnOverBase_.end(),
                          {SlotFootprint(hovered), square(g.ZoomX, g.ZoomY, zoomSide), square(centre.IconX, centre.IconY, MaxIconSize),
                           square(centre.ZoomX, centre.ZoomY, CentreIconSize)});
    for (const platform::Rect& text : texts)
        if (!text.Empty()) drawnOverBase_.push_back(text);
}

void FrmMain::DockAction(bool pressed) {
    int h = HoverSlot;
    // Off every slot there is nothing to magnify: the resting picture.
    if (h < 0 || h > IconQuantity || h > kLastSlot) return DockNormal(false);
    if (!Shown()) return;
    // The window already shows everything but what the last hover frame drew and this one draws.
    bool lastAreasOnly = HoverRing(h);
    platform::Rect changed = lastAreasOnly ? Bounds(drawnOverBase_, {}) : platform::Rect{};
    const SlotRect& g = SlotGeometry[h];
    DrawSkinImage(*DockGraphics, kSkinHighlight, 2, g.ZoomX, g.ZoomY, -1, -1, nullptr);
    if (pressed) {
        DrawItemImage(*DockGraphics, SlotIcon[h], 1, g.IconX, g.IconY, -1, -1, nullptr);
    } else if (SlotIcon[h] > 0) {
        DrawItemImage(*DockGraphics, SlotIcon[h], 0, g.ZoomX, g.ZoomY, MagnifiedIconSize, MagnifiedIconSize, nullptr);
    }
    // The centre's label point is absolute, not an offset: its letter is drawn with its title.
    if (IsRingSlot(h) && LettersShown()) SlotLetter(h);
    platform::Rect texts[2];
    if (h > 0)
        CentreTitleAndLetter(SlotLabel[h], LetterOf(h), &texts);
    else
        CentreTitleAndLetter(CentreTitle(), LetterOf(kCentreItem), &texts);
    CentrePicture();
    bool keptRing = !ringBaseKey_.empty();
    if (keptRing) NoteHoverDrawing(h, texts);
    bool presented = keptRing && lastAreasOnly ? UpdateArea(Bounds(drawnOverBase_, changed)) : UpdateGDIPlus();
    hoverOnBase_ = keptRing && presented;
}

void FrmMain::ClearCentreSquare() {
    const platform::BrushObject* brush = ActiveMode ? BackBrush.get() : ClearBrush.get();
    if (!brush) return;
    const SlotRect& centre = SlotGeometry[kCentreItem];
    platform::SetCompositingMode(*DockGraphics, platform::kCompositingSourceCopy);
    platform::FillRectangle(*DockGraphics, *brush, centre.ZoomX, centre.ZoomY, CentreIconSize, CentreIconSize);
    platform::SetCompositingMode(*DockGraphics, platform::kCompositingSourceOver);
}

// A cross-fade frame changes the centre square alone: presenting only that costs a fraction of a
// whole present. The window already shows the rest of the surface.
bool FrmMain::PresentCentre() {
    constexpr int kMargin = 2;
    const SlotRect& centre = SlotGeometry[kCentreItem];
    return UpdateArea({std::min(centre.ZoomX, centre.IconX) - kMargin, std::min(centre.ZoomY, centre.IconY) - kMargin,
                       std::max(centre.ZoomX + CentreIconSize, centre.IconX + MaxIconSize) + kMargin,
                       std::max(centre.ZoomY + CentreIconSize, centre.IconY + MaxIconSize) + kMargin});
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
        if (!PresentCentre()) break;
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
    CentreTitleAndLetter(CentreTitle(), LetterOf(kCentreItem));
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
