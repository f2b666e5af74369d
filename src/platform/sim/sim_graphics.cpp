// The imaging library of the simulated desktop, on Cairo: 32-bit premultiplied ARGB surfaces,
// source-over and source-copy, high-quality scaling, the alpha factor of a colour matrix, PNG in
// and out. Icon files decode through the simulated icon reader.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/common/pixels.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/sim/cairo_graphics.h"
#include "platform/sim/icon_image.h"

namespace platform {

// Owns one reference to its surface, released by GraphicsRelease.
struct ImageObject {
    cairo_surface_t* surface = nullptr;
};
struct GraphicsObject {
    cairo_t* cr = nullptr;
    // Interpolation and compositing are only stored here; DrawImageRect and Operator read them at
    // each draw.
    int interpolation = kInterpolationDefault;
    int compositing = kCompositingSourceOver;
};
struct CachedBitmapObject {
    // Holds its own reference to a surface copied when the cached bitmap was made, so later
    // changes to the source image do not reach it.
    cairo_surface_t* surface = nullptr;
};
struct AttributesObject {
    // Only matrix[3][3], the alpha scale, is read, by DrawImageRect.
    ColorMatrix matrix{};
};
struct BrushObject {
    // Straight, non-premultiplied ARGB, as SetColor expects.
    std::uint32_t argb = 0;
};

void GraphicsRelease::operator()(ImageObject* object) const noexcept {
    cairo_surface_destroy(object->surface);
    delete object;
}
void GraphicsRelease::operator()(GraphicsObject* object) const noexcept {
    cairo_destroy(object->cr);
    delete object;
}
void GraphicsRelease::operator()(CachedBitmapObject* object) const noexcept {
    cairo_surface_destroy(object->surface);
    delete object;
}
void GraphicsRelease::operator()(AttributesObject* object) const noexcept { delete object; }
void GraphicsRelease::operator()(BrushObject* object) const noexcept { delete object; }

namespace {

// Caps each side so oversized surfaces are refused before Cairo is asked.
constexpr int kMaxSide = 32767;

// Takes ownership of surface: a null or error surface is destroyed and yields null, and only a
// successful image increments the Image count.
Image Adopt(cairo_surface_t* surface) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        if (surface) cairo_surface_destroy(surface);
        return nullptr;
    }
    CountCreated(ObjectKind::Image);
    return Image(new ImageObject{surface});
}

cairo_surface_t* NewSurface(int width, int height) {
    // Zero, negative or oversized sides return null, which Adopt turns into a null Image.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return nullptr;
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

// Divides each channel by alpha with rounding: alpha 128 and channel 64 give (16320 + 64) / 128 =
// 128; results clamp at 255, and alpha 0 becomes transparent black.
std::uint32_t Unpremultiply(std::uint32_t pixel) {
    std::uint32_t a = pixel >> 24;
    if (a == 0) return 0;
    auto scale = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return a << 24 | scale(pixel >> 16 & 0xFF) << 16 | scale(pixel >> 8 & 0xFF) << 8 | scale(pixel & 0xFF);
}

void SetColor(cairo_t* cr, std::uint32_t argb) {
    // Components are straight; Cairo applies the alpha itself.
    cairo_set_source_rgba(cr, (argb >> 16 & 0xFF) / 255.0, (argb >> 8 & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                          (argb >> 24) / 255.0);
}

cairo_operator_t Operator(const GraphicsObject& graphics) {
    // Only source-copy maps to SOURCE; every other mode, including unknown values, blends with
    // OVER.
    return graphics.compositing == kCompositingSourceCopy ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER;
}

struct ByteReader {
    // A cursor over the PNG bytes, advanced by ReadBytes as Cairo pulls data.
    std::string_view bytes;
    std::size_t at = 0;
};

cairo_status_t ReadBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<ByteReader*>(closure);
    // A read either copies all requested bytes or fails; at never passes the size, so the
    // subtraction cannot wrap, and a short stream makes the PNG decode fail.
    if (reader->bytes.size() - reader->at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->bytes.data() + reader->at, length);
    reader->at += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    // Grows the string with each chunk Cairo encodes; it never reports an error.
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Compares the first eight bytes with the PNG file signature; shorter input is not PNG.
bool IsPng(std::string_view bytes) { return bytes.size() >= 8 && bytes.substr(0, 8) == "\x89PNG\r\n\x1a\n"; }

}  // namespace

Image LoadImageFile(const std::string& path) {
    std::optional<std::string> bytes = ReadWholeFile(path);
    // An unreadable file yields null without trying to decode.
    return bytes ? LoadImageBytes(*bytes) : nullptr;
}

Image LoadImageBytes(std::string_view bytes) {
    if (IsPng(bytes)) {
        ByteReader reader{bytes};
        // Adopt rejects Cairo's error surface, so a truncated or corrupt PNG yields null.
        Image image = Adopt(cairo_image_surface_create_from_png_stream(ReadBytes, &reader));
        // A decoded image is an independent ARGB bitmap, whatever the file's colour type.
        return image ? CloneImage(*image) : nullptr;
    }
    // Any bytes without the PNG signature, not only icon files, go to the icon decoder.
    return sim::DecodeIconFile(bytes);
}

Image CreateBitmap(int width, int height) { return Adopt(NewSurface(width, height)); }

Image CreateBitmapFromPixels(int width, int height, const std::vector<std::uint32_t>& argb) {
    // argb must hold width times height straight pixels in row-major order; any other size yields
    // null.
    if (width < 1 || height < 1 || argb.size() != static_cast<std::size_t>(width) * height) return nullptr;
    Image image = CreateBitmap(width, height);
    if (!image) return nullptr;
    // Flush before writing the data directly and mark dirty afterwards, so Cairo neither
    // overwrites nor ignores the direct writes.
    cairo_surface_flush(image->surface);
    unsigned char* data = cairo_image_surface_get_data(image->surface);
    int stride = cairo_image_surface_get_stride(image->surface);
    for (int y = 0; y < height; ++y) {
        // Rows are addressed by stride, which may exceed width times four bytes.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x) row[x] = Premultiply(argb[static_cast<std::size_t>(y) * width + x]);
    }
    cairo_surface_mark_dirty(image->surface);
    return image;
}

// Returns straight ARGB pixels packed row by row, with no stride padding.
std::vector<std::uint32_t> ReadPixels(const ImageObject& image) {
    cairo_surface_flush(image.surface);
    int width = ImageWidth(image), height = ImageHeight(image);
    const unsigned char* data = cairo_image_surface_get_data(image.surface);
    int stride = cairo_image_surface_get_stride(image.surface);
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x) pixels.push_back(Unpremultiply(row[x]));
    }
    return pixels;
}

std::vector<std::uint32_t> ReadPremultipliedPixels(const ImageObject& image) {
    // Cairo stores them so already.
    std::vector<std::uint32_t> pixels;
    CopyStoredPixels(image, pixels);
    return pixels;
}

// Copies only the clipped area into pixels, which must already hold width times height values;
// everything outside the area keeps its contents, and right and bottom are exclusive.
bool ReadPremultipliedArea(const ImageObject& image, std::vector<std::uint32_t>& pixels, int left, int top, int right,
                           int bottom) {
    int width = ImageWidth(image), height = ImageHeight(image);
    if (pixels.size() != static_cast<std::size_t>(width) * height) return false;
    const Rect area = ClipToImage({left, top, right, bottom}, width, height);
    cairo_surface_flush(image.surface);
    const unsigned char* data = cairo_image_surface_get_data(image.surface);
    if (!data) return false;
    // An area clipped to nothing still succeeds, with nothing copied.
    if (area.Empty()) return true;
    int stride = cairo_image_surface_get_stride(image.surface);
    for (int y = area.top; y < area.bottom; ++y)
        std::memcpy(&pixels[static_cast<std::size_t>(y) * width + area.left],
                    data + static_cast<std::size_t>(y) * stride + area.left * sizeof(std::uint32_t),
                    static_cast<std::size_t>(area.right - area.left) * sizeof(std::uint32_t));
    return true;
}

bool CopyStoredPixels(const ImageObject& image, std::vector<std::uint32_t>& pixels) {
    cairo_surface_flush(image.surface);
    int width = ImageWidth(image), height = ImageHeight(image);
    const unsigned char* data = cairo_image_surface_get_data(image.surface);
    if (!data) return false;
    int stride = cairo_image_surface_get_stride(image.surface);
    auto rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
    // pixels is resized to width times height, and each row is copied without its stride padding.
    pixels.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        std::memcpy(&pixels[static_cast<std::size_t>(y) * width], data + static_cast<std::size_t>(y) * stride, rowBytes);
    return true;
}

// Writes the area back byte for byte, so pixels must already be premultiplied; only the written
// rectangle is marked dirty.
bool WriteStoredPixels(ImageObject& image, const std::vector<std::uint32_t>& pixels, int left, int top, int right,
                       int bottom) {
    int width = ImageWidth(image), height = ImageHeight(image);
    if (pixels.size() != static_cast<std::size_t>(width) * height) return false;
    const Rect area = ClipToImage({left, top, right, bottom}, width, height);
    cairo_surface_flush(image.surface);
    unsigned char* data = cairo_image_surface_get_data(image.surface);
    if (!data) return false;
    if (area.Empty()) return true;
    int stride = cairo_image_surface_get_stride(image.surface);
    auto rowBytes = static_cast<std::size_t>(area.right - area.left) * sizeof(std::uint32_t);
    for (int y = area.top; y < area.bottom; ++y)
        std::memcpy(data + static_cast<std::size_t>(y) * stride + area.left * sizeof(std::uint32_t),
                    &pixels[static_cast<std::size_t>(y) * width + area.left], rowBytes);
    cairo_surface_mark_dirty_rectangle(image.surface, area.left, area.top, area.right - area.left, area.bottom - area.top);
    return true;
}

int ImageWidth(const ImageObject& image) { return cairo_image_surface_get_width(image.surface); }
int ImageHeight(const ImageObject& image) { return cairo_image_surface_get_height(image.surface); }

// Paints with SOURCE into a fresh ARGB32 surface, so every pixel, alpha included, is replaced
// exactly, whatever the source surface's format.
Image CloneImage(const ImageObject& image) {
    Image copy = CreateBitmap(ImageWidth(image), ImageHeight(image));
    if (!copy) return nullptr;
    cairo_t* cr = cairo_create(copy->surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, image.surface, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return copy;
}

int SavePngFile(const ImageObject& image, const std::string& path) {
    std::string bytes;
    if (cairo_surface_write_to_png_stream(image.surface, AppendBytes, &bytes) != CAIRO_STATUS_SUCCESS)
        return kStatusGenericError;
    return WriteWholeFile(path, bytes) ? kStatusOk : kStatusWin32Error;
}

Graphics GraphicsOnImage(ImageObject& image) {
    // cairo_create always returns a context, so failure shows up only as the context's error
    // status.
    cairo_t* cr = cairo_create(image.surface);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr);
        return nullptr;
    }
    CountCreated(ObjectKind::Graphics);
    return Graphics(new GraphicsObject{cr});
}

// These take effect only on later draws that read the stored mode.
void SetInterpolationMode(GraphicsObject& graphics, int mode) { graphics.interpolation = mode; }
void SetCompositingMode(GraphicsObject& graphics, int mode) { graphics.compositing = mode; }

void SetClipRectangle(GraphicsObject& graphics, int x, int y, int width, int height) {
    // Resetting first makes the rectangle replace any earlier clip instead of intersecting with
    // it.
    cairo_reset_clip(graphics.cr);
    cairo_rectangle(graphics.cr, x, y, width, height);
    cairo_clip(graphics.cr);
}

void ResetClip(GraphicsObject& graphics) { cairo_reset_clip(graphics.cr); }

void Clear(GraphicsObject& graphics, std::uint32_t argb) {
    cairo_t* cr = graphics.cr;
    cairo_save(cr);
    // SOURCE replaces each pixel, alpha included, with the colour instead of blending over it; the
    // current clip still limits the paint.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    SetColor(cr, argb);
    cairo_paint(cr);
    cairo_restore(cr);
}

void DrawImageRect(GraphicsObject& graphics, const ImageObject& image, RectF destination, RectF source,
                   const AttributesObject* attributes) {
    // Any empty or negative destination or source size draws nothing.
    if (destination.width <= 0 || destination.height <= 0 || source.width <= 0 || source.height <= 0) return;
    // Only the matrix's alpha scale is applied, clamped to 0 to 1; no attributes means full
    // opacity.
    double alpha = attributes ? std::clamp<double>(attributes->matrix[3][3], 0.0, 1.0) : 1.0;
    cairo_t* cr = graphics.cr;
    cairo_save(cr);
    cairo_rectangle(cr, destination.x, destination.y, destination.width, destination.height);
    cairo_clip(cr);
    cairo_translate(cr, destination.x, destination.y);
    cairo_scale(cr, destination.width / source.width, destination.height / source.height);
    // Maps the source rectangle onto the destination: with destination (10,20,64,64) and source
    // (0,0,32,32) the scale is 2, so source point (5,5) lands at (20,30).
    cairo_translate(cr, -source.x, -source.y);
    cairo_set_source_surface(cr, image.surface, 0, 0);
    bool scaled = destination.width != source.width || destination.height != source.height;
    // An unscaled draw uses nearest sampling so pixels copy as they are; high-quality bicubic maps
    // to GOOD and every other mode to BILINEAR.
    cairo_filter_t filter = !scaled ? CAIRO_FILTER_NEAREST
                            : graphics.interpolation == kInterpolationHighQualityBicubic ? CAIRO_FILTER_GOOD
                                                                                          : CAIRO_FILTER_BILINEAR;
    cairo_pattern_set_filter(cairo_get_source(cr), filter);
    // Samples beyond the picture repeat its edge, as the imaging library's flipped-tile wrap does.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_set_operator(cr, Operator(graphics));
    // paint_with_alpha is used only below full opacity.
    if (alpha < 1.0)
        cairo_paint_with_alpha(cr, alpha);
    else
        cairo_paint(cr);
    cairo_restore(cr);
}

void FillRectangle(GraphicsObject& graphics, const BrushObject& brush, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return;
    cairo_t* cr = graphics.cr;
    cairo_save(cr);
    cairo_set_operator(cr, Operator(graphics));
    // With antialiasing off, the rectangle's edges land on whole pixels without blended borders.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    SetColor(cr, brush.argb);
    cairo_rectangle(cr, x, y, width, height);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawRectangle(GraphicsObject& graphics, std::uint32_t penArgb, float penWidth, int x, int y, int width, int height) {
    if (width < 0 || height < 0) return;
    // Rounds the pen width to whole pixels, at least 1, and centres it on the outline: with
    // thickness 3, before is 1.
    int thickness = std::max(1, static_cast<int>(std::lround(penWidth)));
    int before = (thickness - 1) / 2;
    cairo_t* cr = graphics.cr;
    cairo_save(cr);
    cairo_set_operator(cr, Operator(graphics));
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    SetColor(cr, penArgb);
    int left = x - before, top = y - before;
    // The top and bottom bands span the full outer width; e.g. x 10, width 20, thickness 3 covers
    // x 9 to 31, and the right band starts at 29.
    cairo_rectangle(cr, left, top, width + thickness, thickness);
    cairo_rectangle(cr, left, top + height, width + thickness, thickness);
    // The side bands fill only the space between the top and bottom bands; when height is at most
    // the thickness, those two bands already cover it.
    if (height > thickness) {
        cairo_rectangle(cr, left, top + thickness, thickness, height - thickness);
        cairo_rectangle(cr, left + width, top + thickness, thickness, height - thickness);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

Attributes CreateColorMatrixAttributes(const ColorMatrix& matrix) {
    CountCreated(ObjectKind::Attributes);
    return Attributes(new AttributesObject{matrix});
}

CachedBitmap CreateCachedBitmap(const ImageObject& image, GraphicsObject&) {
    Image copy = CloneImage(image);
    if (!copy) return nullptr;
    // The extra reference keeps the surface alive after copy releases its own at the end of this
    // call.
    cairo_surface_t* surface = cairo_surface_reference(copy->surface);
    CountCreated(ObjectKind::CachedBitmap);
    return CachedBitmap(new CachedBitmapObject{surface});
}

void DrawCachedBitmap(GraphicsObject& graphics, const CachedBitmapObject& bitmap, int x, int y) {
    cairo_t* cr = graphics.cr;
    cairo_save(cr);
    cairo_set_operator(cr, Operator(graphics));
    cairo_set_source_surface(cr, bitmap.surface, x, y);
    // Draws unscaled at x, y; the rectangle limits the fill to the bitmap's own area.
    cairo_rectangle(cr, x, y, cairo_image_surface_get_width(bitmap.surface), cairo_image_surface_get_height(bitmap.surface));
    cairo_fill(cr);
    cairo_restore(cr);
}

int CachedBitmapWidth(const CachedBitmapObject& bitmap) { return cairo_image_surface_get_width(bitmap.surface); }
int CachedBitmapHeight(const CachedBitmapObject& bitmap) { return cairo_image_surface_get_height(bitmap.surface); }

Brush CreateSolidBrush(std::uint32_t argb) {
    CountCreated(ObjectKind::Brush);
    return Brush(new BrushObject{argb});
}

// Static, so every counter starts at zero; counts only go up on creation and are never reduced on
// release.
static long createdObjects[static_cast<int>(ObjectKind::Count)];
long CreatedObjects(ObjectKind kind) { return createdObjects[static_cast<int>(kind)]; }
void CountCreated(ObjectKind kind) { ++createdObjects[static_cast<int>(kind)]; }

// These accessors let the text code draw with the context, operator and brush colour held here.
cairo_t* CairoOf(GraphicsObject& graphics) { return graphics.cr; }
cairo_operator_t CairoOperatorOf(const GraphicsObject& graphics) { return Operator(graphics); }
std::uint32_t BrushColor(const BrushObject& brush) { return brush.argb; }

}  // namespace platform
