// Drawing surfaces of the simulated desktop: an ARGB bitmap of the imaging library and a graphics
// object on it. Presenting copies the frame into the window's record, where hit tests and tests
// read it.
#include <algorithm>

#include "platform/sim/state.h"
#include "platform/surface.h"

using namespace sim::detail;

namespace platform {

// The graphics object draws on image; it is declared after it, so it is destroyed first.
struct SurfaceObject {
    Image image;
    Graphics graphics;
};

void SurfaceRelease::operator()(SurfaceObject* object) const noexcept { delete object; }

Surface CreateSurface(const WindowObject&, int width, int height) {
    if (D().surfacesFail) return nullptr;
    // If any step fails the function returns null, and the Surface owner frees the partly built
    // object; only a complete surface is counted.
    Surface surface(new SurfaceObject{CreateBitmap(width, height), nullptr});
    if (!surface->image) return nullptr;
    surface->graphics = GraphicsOnImage(*surface->image);
    if (!surface->graphics) return nullptr;
    CountCreated(ObjectKind::Surface);
    return surface;
}

GraphicsObject& SurfaceGraphics(SurfaceObject& surface) { return *surface.graphics; }
int SurfaceWidth(const SurfaceObject& surface) { return ImageWidth(*surface.image); }
int SurfaceHeight(const SurfaceObject& surface) { return ImageHeight(*surface.image); }

std::vector<std::uint32_t> SurfacePixels(const SurfaceObject& surface) {
    return ReadPremultipliedPixels(*surface.image);
}

bool SaveSurfacePixels(SurfaceObject& surface, std::vector<std::uint32_t>& saved) {
    // Both pixel copies fail when the test flag surfaceCopiesFail is set, before saved or the
    // image is touched.
    if (D().surfaceCopiesFail) return false;
    return CopyStoredPixels(*surface.image, saved);
}

bool RestoreSurfacePixels(SurfaceObject& surface, const std::vector<std::uint32_t>& saved, std::optional<Rect> area) {
    if (D().surfaceCopiesFail) return false;
    // Without an area the whole surface is restored.
    Rect all = area.value_or(Rect{0, 0, SurfaceWidth(surface), SurfaceHeight(surface)});
    return WriteStoredPixels(*surface.image, saved, all.left, all.top, all.right, all.bottom);
}

bool Present(WindowObject& window, SurfaceObject& surface, std::uint8_t constantAlpha, std::optional<Point> topLeft) {
    SimWindow* target = FindSimWindow(window.handle);
    if (!target || D().presentsFail) return false;
    sim::PresentedFrame& frame = target->frame;
    frame.width = SurfaceWidth(surface);
    frame.height = SurfaceHeight(surface);
    frame.pixels = SurfacePixels(surface);
    frame.constantAlpha = constantAlpha;
    ++frame.presents;
    Rect& bounds = target->bounds;
    // A given top-left moves the window there, and without one the window keeps its position. The
    // size always follows the frame: topLeft (10, 20) with a 100 by 50 surface gives bounds 10,
    // 20, 110, 70.
    if (topLeft) bounds = {topLeft->x, topLeft->y, topLeft->x, topLeft->y};
    bounds.right = bounds.left + frame.width;
    bounds.bottom = bounds.top + frame.height;
    return true;
}

bool PresentArea(WindowObject& window, SurfaceObject& surface, std::uint8_t constantAlpha, Rect dirty) {
    SimWindow* target = FindSimWindow(window.handle);
    int width = SurfaceWidth(surface), height = SurfaceHeight(surface);
    // A missing window, or a surface size that differs from the last frame, falls back to a full
    // Present. That fails for a missing window and otherwise replaces the whole frame, for example
    // after the surface grows from 100 to 120 wide.
    if (!target || target->frame.width != width || target->frame.height != height)
        return Present(window, surface, constantAlpha);
    if (D().presentsFail) return false;
    sim::PresentedFrame& frame = target->frame;
    // Only the dirty rectangle of the stored frame is replaced; the rest keeps the earlier
    // present.
    if (!ReadPremultipliedArea(*surface.image, frame.pixels, dirty.left, dirty.top, dirty.right, dirty.bottom)) return false;
    frame.constantAlpha = constantAlpha;
    ++frame.presents;
    return true;
}

}  // namespace platform
