// What the graphics handles hold in the GDI+ implementation; shared by its sources only.
#pragma once
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include "platform/graphics.h"

namespace platform {

struct ImageObject {
    Gdiplus::Bitmap* bitmap = nullptr;
};
struct GraphicsObject {
    Gdiplus::Graphics* graphics = nullptr;
    Gdiplus::ImageAttributes edges;  // for draws without attributes of their own
};
struct CachedBitmapObject {
    Gdiplus::CachedBitmap* bitmap = nullptr;
    int width = 0, height = 0;
};
struct AttributesObject {
    Gdiplus::ImageAttributes attributes;
};
struct BrushObject {
    Gdiplus::SolidBrush brush;
    explicit BrushObject(std::uint32_t argb) : brush(Gdiplus::Color(argb)) {}
};

// Takes ownership of a graphics object made elsewhere (on a device context) with the drawing
// defaults every graphics handle has.
Graphics AdoptGraphics(Gdiplus::Graphics* graphics);

// The screen's device context for as long as it is in scope.
struct ScreenDc {
    HDC dc = GetDC(nullptr);
    ScreenDc() = default;
    ~ScreenDc() {
        if (dc) ReleaseDC(nullptr, dc);
    }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
};

// One start of the library shared by the program's start routine and by every drawing call, which
// tests and the simulated desktop make without that routine; the stop ends it for real.
bool EnsureGdiplusStarted();
void StopGdiplus();

}  // namespace platform
