// Drawing surfaces of the simulated desktop: an ARGB bitmap of the imaging library and a graphics
// object on it. Presenting copies the frame into the window's record, where hit tests and tests
// read it.
#include "platform/sim/state.h"
#include "platform/surface.h"

using namespace sim::detail;

namespace platform {

struct SurfaceObject {
    Image image;
    Graphics graphics;
};

void SurfaceRelease::operator()(SurfaceObject* object) const noexcept { delete object; }

namespace {

std::uint32_t Premultiply(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | scale(argb >> 16 & 0xFF) << 16 | scale(argb >> 8 & 0xFF) << 8 | scale(argb & 0xFF);
}

}  // namespace

Surface CreateSurface(const WindowObject&, int width, int height) {
    if (D().surfacesFail) return nullptr;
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
    std::vector<std::uint32_t> pixels = ReadPixels(*surface.image);
    for (std::uint32_t& pixel : pixels) pixel = Premultiply(pixel);
    return pixels;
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
    if (topLeft) bounds = {topLeft->x, topLeft->y, topLeft->x, topLeft->y};
    bounds.right = bounds.left + frame.width;
    bounds.bottom = bounds.top + frame.height;
    return true;
}

}  // namespace platform
