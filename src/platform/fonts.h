// Text drawn with the imaging library: font families by name, pixel-unit fonts, string formats,
// the text rendering hint and DrawString. Make these once and reuse them for every frame. Text is
// UTF-8. No call throws; a null handle is a failed call.
#pragma once
#include <memory>
#include <string>

#include "platform/graphics.h"

namespace platform {

struct FontFamilyObject;
struct FontObject;
struct StringFormatObject;
struct FontRelease {
    void operator()(FontFamilyObject* object) const noexcept;
    void operator()(FontObject* object) const noexcept;
    void operator()(StringFormatObject* object) const noexcept;
};
using FontFamily = std::unique_ptr<FontFamilyObject, FontRelease>;
using Font = std::unique_ptr<FontObject, FontRelease>;
using StringFormat = std::unique_ptr<StringFormatObject, FontRelease>;

// The installed family of that name. A missing name (a machine may lack any named family) falls
// back to an installed sans-serif family found by enumerating the installed families, else to the
// first installed one. Null only when no family is installed at all.
FontFamily CreateFontFamily(const std::string& name);
// The name of the family actually used.
std::string FontFamilyName(const FontFamilyObject& family);

constexpr int kFontStyleRegular = 0;
constexpr int kFontStyleBold = 1;
// A font of `size` pixels (UnitPixel) in the style.
Font CreatePixelFont(const FontFamilyObject& family, float size, int style);

constexpr int kStringAlignmentNear = 0;
constexpr int kStringAlignmentCenter = 1;
constexpr int kStringAlignmentFar = 2;
// A string format with default flags and language: `alignment` along the line, `lineAlignment`
// across it.
StringFormat CreateStringFormat(int alignment, int lineAlignment);

constexpr int kTextRenderingHintAntiAlias = 4;
constexpr int kTextRenderingHintClearTypeGridFit = 5;
void SetTextRenderingHint(GraphicsObject& graphics, int hint);

// DrawString of the whole text inside the layout rectangle (clipped to it), with the graphics'
// compositing mode. An outline is drawn by the caller as offset copies in another brush.
void DrawString(GraphicsObject& graphics, const std::string& text, const FontObject& font, RectF layout,
                const StringFormatObject& format, const BrushObject& brush);

// The box DrawString's layout of the text takes inside `layout` (MeasureString): glyphs of this
// font may reach a pixel or two past it with anti-aliasing, never further. The whole layout when
// the system cannot say; empty for empty text.
RectF MeasureString(GraphicsObject& graphics, const std::string& text, const FontObject& font, RectF layout,
                    const StringFormatObject& format);

}  // namespace platform
