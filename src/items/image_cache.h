// Every picture the ring and the group menu draw, decoded once and held for the whole run in size
// classes: class 0 the full-resolution master, drawn scaled; classes 1..6 pre-scaled cached
// bitmaps drawn at their own size, so that fixed-size draws cost no scaling.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/graphics.h"

namespace vyr {

constexpr int kSizeClassCount = 7;  // 0..6; 5 and 6 stay empty
constexpr int kSkinCount = 33;      // 0..32
constexpr int kIconCacheCount = 1025;

// One picture in every size class; an empty entry is null, and freeing resets it to null.
struct CacheColumn {
    platform::Image Master;
    std::array<platform::CachedBitmap, kSizeClassCount> Scaled;  // index 1..6
    void Free();
    bool Empty() const;
};

inline std::vector<CacheColumn> IconCache;  // by item number
inline std::vector<CacheColumn> SkinCache;  // by skin index (SkinNames)
// Drawing through entry i fades a picture to alpha 0.9 - 0.1 i.
inline std::array<platform::Attributes, 10> FadeAttributes;
inline platform::Brush BackBrush;   // BackColorArgb
inline platform::Brush ClearBrush;  // transparent white
// The launcher window's graphics, when it exists: cached bitmaps are made for it.
inline platform::GraphicsObject* DockGraphics = nullptr;

void LoadAllImages();
// The two halves of LoadAllImages, in its order: what the ring shows (the skins, the drawing
// objects, items 0..128), then the group members' pictures, which only a group menu shows, so
// that a start can present the ring before decoding them.
void LoadRingImages();
void LoadMemberImages();
// The members' pictures in idle time instead: DeferMemberImages marks them all as still to make,
// LoadMoreMemberImages makes up to `count` of them and says whether any remain, and
// EnsureMemberImages makes those of one group at once, for its menu about to show them.
void DeferMemberImages();
bool LoadMoreMemberImages(int count);
void EnsureMemberImages(int slot);
void BuildIconCache(int item);
void RebuildSizeClass(int sizeClass);
// Stores into column `column`, class `sizeClass`: with keepAsImage an ARGB copy at the source's own
// size as the master, else a width x height cached bitmap.
void MakeScaledBitmap(int width, int height, const platform::ImageObject& source, CacheColumn& column, int sizeClass,
                      bool keepAsImage);
// As MakeScaledBitmap, with the outer pixel ring and the corners of the first 128 x 128 pixels
// cleared.
void MakeFramedBitmap(int width, int height, const platform::ImageObject& source, CacheColumn& column, int sizeClass,
                      bool keepAsImage);
// Class 1 and above: the cached bitmap at (x, y) at its own size. Class 0: the master into
// (x, y, width, height) through the attributes (null for none). Empty entries draw nothing.
void DrawSkinImage(platform::GraphicsObject& graphics, int skin, int sizeClass, int x, int y, int width, int height,
                   const platform::AttributesObject* attributes);
void DrawItemImage(platform::GraphicsObject& graphics, int item, int sizeClass, int x, int y, int width, int height,
                   const platform::AttributesObject* attributes);
// Every class of one item's column (the store's ReleaseItemImages).
void FreeItemImages(int item);
void FreeAllImages();
// The fade attributes, the brushes and the cache's own reference surface; before the imaging
// library stops.
void FreeDrawingObjects();
void ClearSurface(platform::GraphicsObject& graphics, std::uint32_t argb);

}  // namespace vyr
