// The off-screen drawing surface of a layered window and presenting it: a memory DC, a 32-bit
// top-down DIB section selected into it and an imaging-library graphics object on that DC, owned
// together by one Surface handle (the old bitmap is selected back, then the DIB and the DC are
// deleted). Make one surface per window and reuse it for every frame. No call throws.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics.h"
#include "platform/window.h"

namespace platform {

struct SurfaceObject;
struct SurfaceRelease {
    void operator()(SurfaceObject* object) const noexcept;
};
using Surface = std::unique_ptr<SurfaceObject, SurfaceRelease>;

// CreateCompatibleDC (with the window's DC), CreateDIBSection (32 bits, top-down) and a graphics
// object on the DC. Null when any step fails, or for a size below 1.
Surface CreateSurface(const WindowObject& window, int width, int height);
// The graphics object that draws on the surface; it also serves as the target that cached
// bitmaps are made for (CreateCachedBitmap). It writes premultiplied pixels.
GraphicsObject& SurfaceGraphics(SurfaceObject& surface);
int SurfaceWidth(const SurfaceObject& surface);
int SurfaceHeight(const SurfaceObject& surface);
// The surface's pixels as premultiplied ARGB, row by row from the top, after pending drawing ended.
std::vector<std::uint32_t> SurfacePixels(const SurfaceObject& surface);
// The surface's pixels kept aside in `saved` (its storage reused) and put back later, whole or
// only inside `area` (clipped to the surface), after pending drawing ended: a picture that repeats
// is copied back rather than drawn again. Saved pixels are in the surface's own format and fit a
// surface of the same size only. False when the copy fails.
bool SaveSurfacePixels(SurfaceObject& surface, std::vector<std::uint32_t>& saved);
bool RestoreSurfacePixels(SurfaceObject& surface, const std::vector<std::uint32_t>& saved,
                          std::optional<Rect> area = std::nullopt);

// UpdateLayeredWindow with ULW_ALPHA and the blend record {AC_SRC_OVER, 0, constantAlpha,
// AC_SRC_ALPHA}: the window shows the whole surface at its per-pixel alpha times constantAlpha/255,
// takes the surface's size, and stays where it is unless topLeft gives a new screen position.
// The surface is read, never changed. False when the system refuses the frame.
bool Present(WindowObject& window, SurfaceObject& surface, std::uint8_t constantAlpha,
             std::optional<Point> topLeft = std::nullopt);

// UpdateLayeredWindowIndirect with the same blend and a dirty rectangle, where the system has it:
// only the surface's pixels inside `dirty` (clipped to the surface) are taken, and the window keeps
// what it showed elsewhere. The window must already show a frame of the surface's size. Without
// that call, the whole surface is presented. False when the system refuses the frame.
bool PresentArea(WindowObject& window, SurfaceObject& surface, std::uint8_t constantAlpha, Rect dirty);

}  // namespace platform
