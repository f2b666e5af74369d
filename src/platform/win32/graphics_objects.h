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

// The start routine starts the library; tests and the simulated desktop may draw before it does.
void EnsureGdiplusStarted();

}  // namespace platform
