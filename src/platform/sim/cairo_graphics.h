// What the Cairo-backed imaging objects hold, for the simulated desktop's text drawing.
#pragma once
#include <cairo.h>

#include <cstdint>

#include "platform/graphics.h"

namespace platform {

cairo_t* CairoOf(GraphicsObject& graphics);
cairo_operator_t CairoOperatorOf(const GraphicsObject& graphics);
std::uint32_t BrushColor(const BrushObject& brush);

}  // namespace platform
