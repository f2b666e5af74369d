// Text of the simulated desktop, drawn with Cairo's own font selection over the simulated list of
// installed families. One line per string, laid out by the string format's two alignments.
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/fonts.h"
#include "platform/sim/cairo_graphics.h"
#include "platform/sim/state.h"

using namespace sim::detail;

namespace platform {

// Holds the installed family that CreateFontFamily settled on, which may differ from the name that
// was asked for.
struct FontFamilyObject {
    std::string name;
};
// Copies its family name when created, so it stays valid after the FontFamily is released; size
// goes to Cairo as a pixel size, and PlaceText reads only the bold bit of style.
struct FontObject {
    std::string family;
    float size = 0;
    int style = 0;
};
struct StringFormatObject {
    // Each value goes to Aligned: alignment places the text horizontally and lineAlignment
    // vertically; any value other than center or far counts as near.
    int alignment = 0, lineAlignment = 0;
};

void FontRelease::operator()(FontFamilyObject* object) const noexcept { delete object; }
void FontRelease::operator()(FontObject* object) const noexcept { delete object; }
void FontRelease::operator()(StringFormatObject* object) const noexcept { delete object; }

namespace {

// Compares case-insensitively, ASCII only; the four-iterator std::equal returns false when lengths
// differ, and the unsigned char cast keeps toupper defined for bytes above 127.
bool SameName(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y)); });
}

bool LooksSansSerif(const std::string& name) {
    // Case-sensitive: a name with "Sans" but also "Mono" is refused, so a monospaced sans family
    // is never the fallback.
    return name.find("Sans") != std::string::npos && name.find("Mono") == std::string::npos;
}

// The font machinery keeps process-wide caches; releasing them at exit keeps leak checks quiet.
void ReleaseFontCachesAtExit() {
    // The flag makes repeated calls from DrawString and MeasureString register the exit handler
    // only once.
    static bool registered = false;
    if (registered) return;
    registered = true;
    std::atexit([] {
        // Cairo's static font data is reset before fontconfig is finalised, since Cairo's font
        // caches sit on fontconfig objects.
        cairo_debug_reset_static_data();
        FcFini();
    });
}

// Example: start 10, room 100, extent 40 gives 40 for center, 70 for far and 10 otherwise; an
// extent larger than room places the text before start.
double Aligned(int alignment, double start, double room, double extent) {
    if (alignment == kStringAlignmentCenter) return start + (room - extent) / 2;
    if (alignment == kStringAlignmentFar) return start + room - extent;
    return start;
}

}  // namespace

// Picks the first installed name equal to the request ignoring case, else the first sans-serif,
// non-mono family, else the first installed family; returns null only when nothing is installed.
FontFamily CreateFontFamily(const std::string& name) {
    const std::vector<std::string>& installed = D().fonts;
    auto exact = std::find_if(installed.begin(), installed.end(), [&](const std::string& f) { return SameName(f, name); });
    auto chosen = exact != installed.end() ? exact : std::find_if(installed.begin(), installed.end(), LooksSansSerif);
    if (chosen == installed.end()) chosen = installed.begin();
    if (chosen == installed.end()) return nullptr;
    return FontFamily(new FontFamilyObject{*chosen});
}

std::string FontFamilyName(const FontFamilyObject& family) { return family.name; }

Font CreatePixelFont(const FontFamilyObject& family, float size, int style) {
    // Rejects zero, negative and NaN sizes, since NaN fails the comparison as well.
    if (!(size > 0)) return nullptr;
    CountCreated(ObjectKind::Font);
    return Font(new FontObject{family.name, size, style});
}

StringFormat CreateStringFormat(int alignment, int lineAlignment) {
    CountCreated(ObjectKind::StringFormat);
    return StringFormat(new StringFormatObject{alignment, lineAlignment});
}

void SetTextRenderingHint(GraphicsObject& graphics, int hint) {
    cairo_font_options_t* options = cairo_font_options_create();
    // The clear-type grid-fit hint maps to subpixel antialiasing; every other hint maps to
    // grayscale.
    cairo_font_options_set_antialias(options, hint == kTextRenderingHintClearTypeGridFit ? CAIRO_ANTIALIAS_SUBPIXEL
                                                                                           : CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(CairoOf(graphics), options);
    // Cairo merges the options into the context, so the local options object can be destroyed at
    // once.
    cairo_font_options_destroy(options);
}

namespace {

// Where DrawString puts a line of text: the pen's start, the line's top and the text's extents,
// with the font selected on the context.
struct TextPlacement {
    double x = 0, top = 0;
    cairo_font_extents_t line{};
    cairo_text_extents_t extent{};
};

// Leaves the font selected on cr, so callers wrap it in save and restore; slant is always normal.
TextPlacement PlaceText(cairo_t* cr, const std::string& text, const FontObject& font, RectF layout,
                        const StringFormatObject& format) {
    cairo_select_font_face(cr, font.family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           font.style & kFontStyleBold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, font.size);
    TextPlacement place;
    cairo_font_extents(cr, &place.line);
    cairo_text_extents(cr, text.c_str(), &place.extent);
    // The horizontal position uses the text's advance width, not its ink width.
    place.x = Aligned(format.alignment, layout.x, layout.width, place.extent.x_advance);
    // The vertical position uses the font's ascent plus descent, not the string's ink; e.g. y 0,
    // height 30, ascent 12, descent 4, centred gives top 7.
    place.top = Aligned(format.lineAlignment, layout.y, layout.height, place.line.ascent + place.line.descent);
    return place;
}

}  // namespace

void DrawString(GraphicsObject& graphics, const std::string& text, const FontObject& font, RectF layout,
                const StringFormatObject& format, const BrushObject& brush) {
    // Empty text or a layout with no area draws nothing and leaves the context untouched.
    if (text.empty() || layout.width <= 0 || layout.height <= 0) return;
    ReleaseFontCachesAtExit();
    cairo_t* cr = CairoOf(graphics);
    // Save and restore undo the clip, font, source and operator set below, so the graphics state
    // seen by later calls is unchanged.
    cairo_save(cr);
    cairo_rectangle(cr, layout.x, layout.y, layout.width, layout.height);
    cairo_clip(cr);
    TextPlacement place = PlaceText(cr, text, font, layout, format);
    std::uint32_t argb = BrushColor(brush);
    // Splits straight ARGB into Cairo components: 0x80FF0000 becomes red 1.0 with alpha 128/255.
    cairo_set_source_rgba(cr, (argb >> 16 & 0xFF) / 255.0, (argb >> 8 & 0xFF) / 255.0, (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
    cairo_set_operator(cr, CairoOperatorOf(graphics));
    // Cairo positions text by its baseline, so the pen goes ascent below the line's top.
    cairo_move_to(cr, place.x, place.top + place.line.ascent);
    // The string is shown as one line with no wrapping; text beyond the layout is cut by the clip.
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

// Returns the union of the line's advance box and the glyphs' ink box, clipped to the layout, or
// an empty rectangle.
RectF MeasureString(GraphicsObject& graphics, const std::string& text, const FontObject& font, RectF layout,
                    const StringFormatObject& format) {
    if (text.empty() || layout.width <= 0 || layout.height <= 0) return {};
    ReleaseFontCachesAtExit();
    cairo_t* cr = CairoOf(graphics);
    cairo_save(cr);
    TextPlacement place = PlaceText(cr, text, font, layout, format);
    cairo_restore(cr);
    // The line's advance box and the glyphs' ink, which may overhang it, together.
    const cairo_text_extents_t& ink = place.extent;
    double baseline = place.top + place.line.ascent;
    // Example: pen at 10, x_bearing -1, advance 50, ink width 52 gives left 9 and right 61,
    // because the ink overhangs the advance on both sides.
    double left = std::min(place.x, place.x + ink.x_bearing);
    double right = std::max(place.x + ink.x_advance, place.x + ink.x_bearing + ink.width);
    double top = std::min(place.top, baseline + ink.y_bearing);
    double bottom = std::max(place.top + place.line.ascent + place.line.descent, baseline + ink.y_bearing + ink.height);
    // Clipping to the layout matches DrawString, which clips the drawing to the same rectangle.
    left = std::max<double>(left, layout.x), top = std::max<double>(top, layout.y);
    right = std::min<double>(right, layout.x + layout.width), bottom = std::min<double>(bottom, layout.y + layout.height);
    // An empty intersection, such as text placed wholly outside the layout, returns the zero
    // rectangle.
    if (left >= right || top >= bottom) return {};
    return {float(left), float(top), float(right - left), float(bottom - top)};
}

}  // namespace platform
