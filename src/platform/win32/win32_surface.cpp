// The drawing surface: a memory DC with a 32-bit top-down DIB section and a GDI+ graphics object
// on it, presented with UpdateLayeredWindow.
#include <algorithm>

#include "platform/common/pixels.h"
#include "platform/surface.h"
#include "platform/win32/graphics_objects.h"
#include "platform/win32/late_library.h"
#include "platform/win32/window_object.h"

namespace platform {

// Owns every handle the surface needs; bits points into the DIB's memory and is valid only while
// dib exists.
struct SurfaceObject {
    HDC dc = nullptr;
    HBITMAP dib = nullptr;
    HGDIOBJ previous = nullptr;  // the DC's own bitmap, selected back before the DIB goes
    std::uint32_t* bits = nullptr;
    int width = 0, height = 0;
    Graphics graphics;

    SurfaceObject() = default;
    SurfaceObject(const SurfaceObject&) = delete;
    SurfaceObject& operator=(const SurfaceObject&) = delete;
    // Tears down in reverse order: the GDI+ object goes first because it draws on the DC. The DC's
    // own bitmap is then selected back, so the DIB is no longer selected when it is deleted. The
    // DC goes last.
    ~SurfaceObject() {
        graphics.reset();
        if (previous) SelectObject(dc, previous);
        if (dib) DeleteObject(dib);
        if (dc) DeleteDC(dc);
    }
};

// This is the deleter behind Surface, so an early return from CreateSurface cleans up whatever had
// been made.
void SurfaceRelease::operator()(SurfaceObject* object) const noexcept { delete object; }

namespace {

// GetDC/ReleaseDC of a window as a scope.
class WindowDc {
public:
    // The window DC is released when the scope ends.
    explicit WindowDc(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
    ~WindowDc() {
        if (dc_) ReleaseDC(hwnd_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC get() const { return dc_; }

private:
    HWND hwnd_;
    HDC dc_;
};

bool MakeDib(SurfaceObject& surface) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = surface.width;
    info.bmiHeader.biHeight = -surface.height;  // top-down: row 0 is the top
    info.bmiHeader.biPlanes = 1;
    // At 32 bits per pixel each row is exactly width values with no padding, which the y * width
    // indexing below relies on.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    surface.dib = CreateDIBSection(surface.dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!surface.dib || !bits) return false;
    surface.bits = static_cast<std::uint32_t*>(bits);
    surface.previous = SelectObject(surface.dc, surface.dib);
    // The selection must succeed, or drawing would not reach the DIB.
    return surface.previous != nullptr && surface.previous != HGDI_ERROR;
}

// Flushes both pending GDI+ drawing and GDI's batch, so bits hold everything drawn before pixels
// are read, restored or presented.
void Flush(SurfaceObject& surface) {
    surface.graphics->graphics->Flush(Gdiplus::FlushIntentionSync);
    GdiFlush();
}

}  // namespace

Surface CreateSurface(const WindowObject& window, int width, int height) {
    if (width < 1 || height < 1 || !EnsureGdiplusStarted()) return nullptr;
    Surface surface(new SurfaceObject);
    surface->width = width;
    surface->height = height;
    {
        // The window DC is needed only to make a compatible memory DC, and it is released as this
        // block ends.
        WindowDc windowDc(window.hwnd);
        if (!windowDc.get()) return nullptr;
        surface->dc = CreateCompatibleDC(windowDc.get());
    }
    if (!surface->dc || !MakeDib(*surface)) return nullptr;
    auto* graphics = new Gdiplus::Graphics(surface->dc);
    // A graphics object that failed to start is deleted here, because the surface has not adopted
    // it yet.
    if (graphics->GetLastStatus() != Gdiplus::Ok) {
        delete graphics;
        return nullptr;
    }
    surface->graphics = AdoptGraphics(graphics);
    // Only surfaces that were fully made are counted.
    CountCreated(ObjectKind::Surface);
    return surface;
}

GraphicsObject& SurfaceGraphics(SurfaceObject& surface) { return *surface.graphics; }
int SurfaceWidth(const SurfaceObject& surface) { return surface.width; }
int SurfaceHeight(const SurfaceObject& surface) { return surface.height; }

std::vector<std::uint32_t> SurfacePixels(const SurfaceObject& surface) {
    Flush(const_cast<SurfaceObject&>(surface));
    // Rows come top row first: in a 3 by 2 surface the pixel at x 1, y 1 is value 4.
    return {surface.bits, surface.bits + static_cast<std::size_t>(surface.width) * surface.height};
}

bool SaveSurfacePixels(SurfaceObject& surface, std::vector<std::uint32_t>& saved) {
    Flush(surface);
    saved.assign(surface.bits, surface.bits + static_cast<std::size_t>(surface.width) * surface.height);
    return true;
}

bool RestoreSurfacePixels(SurfaceObject& surface, const std::vector<std::uint32_t>& saved, std::optional<Rect> area) {
    // A saved copy of another size is refused without touching the surface.
    if (saved.size() != static_cast<std::size_t>(surface.width) * surface.height) return false;
    const Rect clip = ClipToImage(area.value_or(Rect{0, 0, surface.width, surface.height}), surface.width, surface.height);
    // Flushing first keeps pending drawing from landing on the restored pixels afterwards.
    Flush(surface);
    if (clip.Empty()) return true;
    for (int y = clip.top; y < clip.bottom; ++y) {
        // Example: at width 4, the area left 1, top 1, right 3, bottom 2 copies indices 5 and 6.
        std::size_t row = static_cast<std::size_t>(y) * surface.width;
        std::copy(saved.data() + row + clip.left, saved.data() + row + clip.right, surface.bits + row + clip.left);
    }
    return true;
}

bool Present(WindowObject& window, SurfaceObject& surface, std::uint8_t constantAlpha, std::optional<Point> topLeft) {
    Flush(surface);
    SIZE size = {surface.width, surface.height};
    POINT source = {0, 0};
    POINT destination = topLeft ? POINT{topLeft->x, topLeft->y} : POINT{};
    // AC_SRC_ALPHA blends with each pixel's own alpha, which the system expects premultiplied;
    // constantAlpha then scales the whole window, and 255 leaves it unchanged.
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, constantAlpha, AC_SRC_ALPHA};
    // Without topLeft no position is passed, and the window stays where it is.
    return UpdateLayeredWindow(window.hwnd, nullptr, topLeft ? &destination : nullptr, &size, surface.dc, &source, 0, &blend,
                               ULW_ALPHA) != FALSE;
}

bool PresentArea(WindowObject& window, SurfaceObject& surface, std::uint8_t constantAlpha, Rect dirty) {
    static const auto updateIndirect =
        win32::LateFunction<decltype(&UpdateLayeredWindowIndirect)>("user32.dll", "UpdateLayeredWindowIndirect");
    // Without the indirect call, the whole surface is presented instead, at the window's current
    // position.
    if (!updateIndirect) return Present(window, surface, constantAlpha);
    Flush(surface);
    SIZE size = {surface.width, surface.height};
    POINT source = {0, 0};
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, constantAlpha, AC_SRC_ALPHA};
    const Rect clip = ClipToImage(dirty, surface.width, surface.height);
    RECT area = {clip.left, clip.top, clip.right, clip.bottom};
    UPDATELAYEREDWINDOWINFO info = {};
    info.cbSize = sizeof info;
    info.psize = &size;
    info.hdcSrc = surface.dc;
    info.pptSrc = &source;
    info.pblend = &blend;
    info.dwFlags = ULW_ALPHA;
    // The clipped dirty rectangle tells the system which part changed; size and source still
    // describe the whole surface.
    info.prcDirty = &area;
    return updateIndirect(window.hwnd, &info) != FALSE;
}

}  // namespace platform
