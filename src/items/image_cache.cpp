/*
 * Decodes every picture the ring and group menu draw and keeps it in CacheColumn tables, one per
 * skin and one per item. LoadRingImages fills the skin table, the fade attributes and brushes, the
 * centre picture and the ring items. Group members are built either all at once by
 * LoadMemberImages, or in idle time through the pendingMembers flags. BuildIconCache picks an
 * item's source picture, or makes it borrow a stand-by. Make*Bitmap stores pictures either as an
 * ARGB master or as cached bitmaps for the launcher window's graphics.
 */
#include "items/image_cache.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/globals.h"
#include "base/text.h"
#include "dock/geometry.h"
#include "items/image_handling.h"
#include "platform/files.h"
#include "platform/icons.h"
#include "store/item_store.h"

namespace vyr {

namespace {

// Pool items whose pictures are still to be made in idle time, and where that work goes on.
std::vector<bool> pendingMembers;
// The next pool item LoadMoreMemberImages looks at. It only moves forward, until DeferMemberImages
// resets it to kFirstPoolItem.
int nextPendingMember = 0;

constexpr int kCentreFrameSide = 128;
constexpr std::uint32_t kTransparentWhite = 0x00FFFFFFu;
constexpr int kMenuIconSize = 32;

enum SkinIndex { kSkinLogo = 0, kSkinBorder = 12, kSkinHighlight = 20 };

// Cached bitmaps need a target; until the launcher window has one, a surface of the same format.
platform::Image referenceSurface;
platform::Graphics referenceGraphics;

// Cached bitmaps are made against DockGraphics once it is set. Before that, a 1 x 1 bitmap is
// created once and reused. When even that cannot be made, the result is null, and Store then
// leaves a null in the class.
platform::GraphicsObject* CacheTarget() {
    if (DockGraphics) return DockGraphics;
    if (!referenceGraphics) {
        referenceSurface = platform::CreateBitmap(1, 1);
        if (referenceSurface) referenceGraphics = platform::GraphicsOnImage(*referenceSurface);
    }
    return referenceGraphics.get();
}

// Safe to call before any load: it only fills what is missing. resize keeps the columns that
// already exist, and the store's release hook is set only when nobody set it.
void EnsureTables() {
    if (!ReleaseItemImages) ReleaseItemImages = FreeItemImages;
    if (IconCache.size() != kIconCacheCount) IconCache.resize(kIconCacheCount);
    if (SkinCache.size() != kSkinCount) SkinCache.resize(kSkinCount);
}

// Only a master is moved in as it is. For classes 1..6 a cached copy is made and the bitmap is
// dropped at the end. Class 0 without keepAsImage, or a class out of range, stores nothing.
void Store(platform::Image bitmap, CacheColumn& column, int sizeClass, bool keepAsImage) {
    if (!bitmap) return;
    if (keepAsImage) {
        column.Master = std::move(bitmap);  // already a fresh ARGB bitmap of its own
    } else if (sizeClass >= 1 && sizeClass < kSizeClassCount) {
        platform::GraphicsObject* target = CacheTarget();
        column.Scaled[sizeClass] = target ? platform::CreateCachedBitmap(*bitmap, *target) : nullptr;
    }
}

// With keepAsImage, width and height are ignored and the copy keeps the source's own size, so
// masters stay at full resolution.
platform::Image Sized(int width, int height, const platform::ImageObject& source, bool keepAsImage) {
    if (keepAsImage) return DrawScaled(source, platform::ImageWidth(source), platform::ImageHeight(source));
    return DrawScaled(source, width, height);
}

struct SkinLoad {
    int skin;
    int sizeClass;  // 0: the master
    int width, height;
};

// Each entry loads a skin resource. Class 0 keeps the decoded image as the master; any other class
// becomes a cached bitmap of the listed width and height.
constexpr SkinLoad kSkinLoads[] = {
    {1, 1, 248, 38}, {2, 1, 248, 38},  {3, 1, 248, 25},  {4, 1, 248, 25}, {5, 1, 248, 25}, {6, 1, 248, 25},
    {7, 1, 248, 5},  {8, 0, 0, 0},     {9, 1, 268, 12},  {10, 1, 268, 12}, {12, 0, 0, 0},  {16, 1, 48, 48},
    {17, 1, 48, 48}, {18, 1, 48, 48},  {19, 0, 0, 0},
};

platform::Image LoadSkinResource(int skin) {
    std::optional<std::string> bytes = platform::ReadProgramResource("CUSTOM", SkinNames[skin]);
    return bytes ? platform::LoadImageBytes(*bytes) : nullptr;
}

// The centre ring picture decides the centre square.
void PlaceCentreSquare(int size) {
    CentreIconSize = size;
    ComputeCentreGeometry();
}

// A skin that fails to load is skipped and its column stays empty. The border skin's master width
// then sets CentreIconSize through ComputeCentreGeometry. The highlight skin gets a master plus a
// class for each image bank up to class 6. For example, ImageBankCount 3 gives classes 1, 2 and 3
// at CacheSizes[1..3].
void LoadSkins() {
    for (const SkinLoad& load : kSkinLoads) {
        platform::Image work = LoadSkinResource(load.skin);
        if (!work) continue;
        CacheColumn& column = SkinCache[load.skin];
        if (load.sizeClass == 0) {
            column.Master = std::move(work);
            if (load.skin == kSkinBorder) PlaceCentreSquare(platform::ImageWidth(*column.Master));
        } else {
            MakeScaledBitmap(load.width, load.height, *work, column, load.sizeClass, false);
        }
    }
    platform::Image highlight = LoadSkinResource(kSkinHighlight);
    if (!highlight) return;
    CacheColumn& column = SkinCache[kSkinHighlight];
    MakeScaledBitmap(0, 0, *highlight, column, 0, true);
    for (int sizeClass = 1; sizeClass <= ImageBankCount && sizeClass < kSizeClassCount; ++sizeClass)
        MakeScaledBitmap(CacheSizes[sizeClass], CacheSizes[sizeClass], *highlight, column, sizeClass, false);
}

// Ten fade attributes, one per entry of FadeMatrices. FreeDrawingObjects releases these and both
// brushes.
void CreateDrawingObjects() {
    for (int i = 0; i < 10; ++i) FadeAttributes[i] = platform::CreateColorMatrixAttributes(FadeMatrices[i]);
    BackBrush = platform::CreateSolidBrush(BackColorArgb);
    ClearBrush = platform::CreateSolidBrush(kTransparentWhite);
}

// The trimmed text of a field, written back trimmed.
template <std::size_t N>
std::string Trimmed(FixedText<N>& field) {
    std::string text = TrimNull(field.Get());
    field.Set(text);
    return text;
}

// An empty path or a file that is not there gives null before any decode is tried, so the caller
// can fall through to its next source.
platform::Image LoadIfExists(const std::string& path) {
    if (path.empty() || platform::FileAttributes(path) == platform::kInvalidFileAttributes) return nullptr;
    return platform::LoadImageFile(path);
}

// The item's own IconFile comes first, then the built-in logo skin. The result is framed and kept
// as a master at the source's size.
void LoadCentreImage() {
    platform::Image work = LoadIfExists(Trimmed(Items[kCentreItem].IconFile));
    if (!work) work = LoadSkinResource(kSkinLogo);
    if (work) MakeFramedBitmap(0, 0, *work, IconCache[kCentreItem], 0, true);
}

// Sources are tried in order: CustomIcon, then IconFile, then the shell's icon for the Link path.
// The first one that loads wins.
platform::Image ItemSource(ItemData& data) {
    if (platform::Image image = LoadIfExists(Trimmed(data.CustomIcon))) return image;
    if (platform::Image image = LoadIfExists(Trimmed(data.IconFile))) return image;
    std::string link = Trimmed(data.Link);
    platform::Icon icon = link.empty() ? nullptr : platform::ShellFileIcon(link);
    return icon ? vyr::IconToBitmap(*icon) : nullptr;
}

// The stand-by pictures an item without one of its own borrows, by its fallback class.
constexpr int kStandByFile = 39;
constexpr int kStandByShortcut = 40;
constexpr int kStandByProgram = 41;

// Items 39 to 41 double as the stand-by pictures that BorrowFallback points other items at.
bool IsStandBy(int item) { return item >= kStandByFile && item <= kStandByProgram; }

// Items whose column is their own; the image and command items in between share theirs.
bool IsOrdinaryItem(int item) { return item <= kLastSlot || item >= kFirstPoolItem; }

// A FallbackImage outside the three known classes leaves ImageIndex as it was.
void BorrowFallback(ItemData& data) {
    switch (data.FallbackImage) {
        case kFallbackShortcut: data.ImageIndex = kStandByShortcut; break;
        case kFallbackProgram: data.ImageIndex = kStandByProgram; break;
        case kFallbackFile: data.ImageIndex = kStandByFile; break;
    }
}

// Out-of-range indices give null, which Draw treats as nothing to draw.
CacheColumn* Column(std::vector<CacheColumn>& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
    return &table[index];
}

void Draw(platform::GraphicsObject& graphics, const CacheColumn* column, int sizeClass, int x, int y, int width,
          int height, const platform::AttributesObject* attributes) {
    // Class 1 and above draw the cached bitmap at its own size; width, height and attributes are
    // ignored. Only the master is scaled into the rectangle.
    if (!column || sizeClass < 0 || sizeClass >= kSizeClassCount) return;
    if (sizeClass >= 1) {
        if (column->Scaled[sizeClass]) platform::DrawCachedBitmap(graphics, *column->Scaled[sizeClass], x, y);
        return;
    }
    if (!column->Master) return;
    const platform::ImageObject& master = *column->Master;
    platform::DrawImageRect(graphics, master, {float(x), float(y), float(width), float(height)},
                            {0, 0, float(platform::ImageWidth(master)), float(platform::ImageHeight(master))}, attributes);
}

}  // namespace

void CacheColumn::Free() {
    Master.reset();
    for (platform::CachedBitmap& bitmap : Scaled) bitmap.reset();
}

// True only when the master and all seven scaled slots are null.
bool CacheColumn::Empty() const {
    if (Master) return false;
    for (const platform::CachedBitmap& bitmap : Scaled)
        if (bitmap) return false;
    return true;
}

void MakeScaledBitmap(int width, int height, const platform::ImageObject& source, CacheColumn& column, int sizeClass,
                      bool keepAsImage) {
    Store(Sized(width, height, source, keepAsImage), column, sizeClass, keepAsImage);
}

void MakeFramedBitmap(int width, int height, const platform::ImageObject& source, CacheColumn& column, int sizeClass,
                      bool keepAsImage) {
    platform::Image bitmap = Sized(width, height, source, keepAsImage);
    platform::Graphics graphics = bitmap ? platform::GraphicsOnImage(*bitmap) : nullptr;
    if (!graphics) return;
    // Source-copy with a transparent pen clears pixels rather than drawing over them.
    platform::SetCompositingMode(*graphics, platform::kCompositingSourceCopy);
    // kLast is 127, the last pixel of the 128-pixel frame. The outline runs from 0 to 127, and the
    // four corner squares start at 0 or 126.
    constexpr int kLast = kCentreFrameSide - 1;
    platform::DrawRectangle(*graphics, kTransparentWhite, 1, 0, 0, kLast, kLast);
    for (auto [x, y] : {std::pair{0, 0}, {kLast - 1, 0}, {kLast - 1, kLast - 1}, {0, kLast - 1}})
        platform::DrawRectangle(*graphics, kTransparentWhite, 1, x, y, 1, 1);
    // The graphics drawing on the bitmap is released before Store takes the bitmap. In the cached
    // case Store destroys the bitmap once it has made its copy.
    graphics.reset();
    Store(std::move(bitmap), column, sizeClass, keepAsImage);
}

void LoadAllImages() {
    LoadRingImages();
    LoadMemberImages();
}

// Skins and drawing objects are loaded even when there are no items. Items 39 to 42 are built
// first, then every other ring item below kFirstPoolItem, so each item is built once.
void LoadRingImages() {
    EnsureTables();
    LoadSkins();
    CreateDrawingObjects();
    if (Items.empty()) return;
    LoadCentreImage();
    for (int item = 39; item <= 42; ++item) BuildIconCache(item);
    for (int item = 1; item < kFirstPoolItem && item < static_cast<int>(Items.size()); ++item)
        if (item < 39 || item > 42) BuildIconCache(item);
}

void LoadMemberImages() {
    EnsureTables();
    for (int item = kFirstPoolItem; item < static_cast<int>(Items.size()) && item < kIconCacheCount; ++item)
        BuildIconCache(item);
}

// Only non-empty pool items are marked. The flags are sized to the whole cache, so item numbers
// index them directly.
void DeferMemberImages() {
    pendingMembers.assign(kIconCacheCount, false);
    for (int item = kFirstPoolItem; item < static_cast<int>(Items.size()) && item < kIconCacheCount; ++item)
        pendingMembers[item] = Items[item].Kind != kKindEmpty;
    nextPendingMember = kFirstPoolItem;
}

// Only pictures actually built use up `count`; unmarked items are skipped for free. For example,
// with count 2 and only 130 and 135 marked from 129, both are built and the cursor ends at 136.
// Before any DeferMemberImages call the flags are empty, so end is 0 and the result is false.
bool LoadMoreMemberImages(int count) {
    const int end = std::min(static_cast<int>(pendingMembers.size()), static_cast<int>(Items.size()));
    for (; nextPendingMember < end && count > 0; ++nextPendingMember) {
        if (!pendingMembers[nextPendingMember]) continue;
        BuildIconCache(nextPendingMember);
        --count;
    }
    return nextPendingMember < end;
}

void EnsureMemberImages(int slot) {
    if (!IsSlot(slot) || slot >= static_cast<int>(GroupLists.size())) return;
    const GroupList& group = GroupLists[slot];
    // Members are read from position 1 up to HeldMembers. Only those still flagged are built, so a
    // second call for the same group decodes nothing.
    for (int position = 1; position <= HeldMembers(group); ++position) {
        const int item = group.Members[position];
        if (item >= 0 && item < static_cast<int>(pendingMembers.size()) && pendingMembers[item]) BuildIconCache(item);
    }
}

void BuildIconCache(int item) {
    EnsureTables();
    if (!IsValidItem(item) || item >= kIconCacheCount) return;
    // The flag is cleared before the empty-kind check, so idle loading never comes back to this
    // item whatever happens below.
    if (item < static_cast<int>(pendingMembers.size())) pendingMembers[item] = false;
    ItemData& data = Items[item];
    if (data.Kind == kKindEmpty) return;
    CacheColumn& column = IconCache[item];
    // The column is freed first. If no source is found, the item keeps no stale picture and
    // borrows a stand-by through ImageIndex instead.
    column.Free();
    platform::Image source = ItemSource(data);
    if (!source) return BorrowFallback(data);
    // A picture borrowed while this one was missing gives way to the item's own.
    if (IsOrdinaryItem(item)) data.ImageIndex = item;
    // Menu entries borrow the stand-by pictures too, and the menu draws at its own size.
    if (IsStandBy(item)) MakeScaledBitmap(kMenuIconSize, kMenuIconSize, *source, column, 4, false);
    // The kind decides the classes: members and commands get the 32-pixel menu class 4, the centre
    // a framed master, and ring kinds both class 1 and a master. Other kinds get nothing beyond
    // the stand-by's class 4.
    switch (data.Kind) {
        case kKindGroupMember:
        case kKindCommand: MakeScaledBitmap(kMenuIconSize, kMenuIconSize, *source, column, 4, false); break;
        case kKindCentre: MakeFramedBitmap(0, 0, *source, column, 0, true); break;
        case kKindShortcut:
        case kKindBlankSlot:
        case kKindGroup:
        case kKindAllPrograms:
        case kKindRecycleBin:
        case kKindSystemFolder:
            MakeScaledBitmap(CacheSizes[1], CacheSizes[1], *source, column, 1, false);
            MakeScaledBitmap(0, 0, *source, column, 0, true);
            break;
        default: break;
    }
}

// Only columns with a master can be rebuilt. Other columns just lose this class. For example, a
// CacheSizes change for class 2 redraws the highlight skin and items 1..kLastImageItem at the new
// side.
void RebuildSizeClass(int sizeClass) {
    if (sizeClass < 1 || sizeClass >= kSizeClassCount || sizeClass >= static_cast<int>(CacheSizes.size())) return;
    EnsureTables();
    int side = CacheSizes[sizeClass];
    auto rebuild = [&](CacheColumn& column) {
        column.Scaled[sizeClass].reset();
        if (column.Master) MakeScaledBitmap(side, side, *column.Master, column, sizeClass, false);
    };
    rebuild(SkinCache[kSkinHighlight]);
    for (int item = 1; item <= kLastImageItem; ++item) rebuild(IconCache[item]);
}

void DrawSkinImage(platform::GraphicsObject& graphics, int skin, int sizeClass, int x, int y, int width, int height,
                   const platform::AttributesObject* attributes) {
    Draw(graphics, Column(SkinCache, skin), sizeClass, x, y, width, height, attributes);
}

void DrawItemImage(platform::GraphicsObject& graphics, int item, int sizeClass, int x, int y, int width, int height,
                   const platform::AttributesObject* attributes) {
    Draw(graphics, Column(IconCache, item), sizeClass, x, y, width, height, attributes);
}

void FreeItemImages(int item) {
    if (CacheColumn* column = Column(IconCache, item)) column->Free();
}

// Both tables keep their size; only their pictures go. The drawing objects stay until
// FreeDrawingObjects is called.
void FreeAllImages() {
    for (CacheColumn& column : SkinCache) column.Free();
    for (CacheColumn& column : IconCache) column.Free();
    // Freed pictures are made again by whoever loads them next, never by the idle time.
    pendingMembers.clear();
}

void FreeDrawingObjects() {
    for (platform::Attributes& attributes : FadeAttributes) attributes.reset();
    BackBrush.reset();
    ClearBrush.reset();
    referenceGraphics.reset();
    referenceSurface.reset();
}

void ClearSurface(platform::GraphicsObject& graphics, std::uint32_t argb) { platform::Clear(graphics, argb); }

}  // namespace vyr
