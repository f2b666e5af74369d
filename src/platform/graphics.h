// Pictures through the imaging library: decoded images and 32-bit ARGB bitmaps, graphics objects
// that draw on them, colour-matrix attributes, pre-scaled cached bitmaps, solid brushes and PNG
// encoding. Every object is owned by its handle, which releases it; a null handle is a failed call.
// Files are read and written through files.h, so the simulated desktop's files work the same way.
// Colours are straight (not premultiplied) 0xAARRGGBB values. No call throws.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ImageObject;
struct GraphicsObject;
struct CachedBitmapObject;
struct AttributesObject;
struct BrushObject;

struct GraphicsRelease {
    void operator()(ImageObject* object) const noexcept;
    void operator()(GraphicsObject* object) const noexcept;
    void operator()(CachedBitmapObject* object) const noexcept;
    void operator()(AttributesObject* object) const noexcept;
    void operator()(BrushObject* object) const noexcept;
};
using Image = std::unique_ptr<ImageObject, GraphicsRelease>;
using Graphics = std::unique_ptr<GraphicsObject, GraphicsRelease>;
using CachedBitmap = std::unique_ptr<CachedBitmapObject, GraphicsRelease>;
using Attributes = std::unique_ptr<AttributesObject, GraphicsRelease>;
using Brush = std::unique_ptr<BrushObject, GraphicsRelease>;

// Status values of the imaging library.
constexpr int kStatusOk = 0;
constexpr int kStatusGenericError = 1;
constexpr int kStatusInvalidParameter = 2;
constexpr int kStatusWin32Error = 7;

// ---- images and bitmaps ----
// Decodes an image file the library reads (PNG and ICO at least); null when it cannot.
Image LoadImageFile(const std::string& path);
// Decodes image bytes held in memory (resource data) through an in-memory stream.
Image LoadImageBytes(std::string_view bytes);
// A fully transparent 32-bit ARGB bitmap; null for a size below 1.
Image CreateBitmap(int width, int height);
// A 32-bit ARGB bitmap holding width x height straight ARGB pixels, row by row.
Image CreateBitmapFromPixels(int width, int height, const std::vector<std::uint32_t>& argb);
// The pixels as straight ARGB, row by row from the top.
std::vector<std::uint32_t> ReadPixels(const ImageObject& image);
// The pixels as premultiplied ARGB (each colour channel times alpha / 255, rounded), row by row
// from the top: what a layered window is given.
std::vector<std::uint32_t> ReadPremultipliedPixels(const ImageObject& image);
// The same for the columns left..right-1 and rows top..bottom-1 alone (clipped to the image), into
// their places in `pixels`, which holds the whole image. False when it does not or the image
// cannot be read.
bool ReadPremultipliedArea(const ImageObject& image, std::vector<std::uint32_t>& pixels, int left, int top, int right,
                           int bottom);
int ImageWidth(const ImageObject& image);
int ImageHeight(const ImageObject& image);
// The pixels exactly as the image stores them (the library's own format), into `pixels`, whose
// storage is reused; written back, they give the image the same pixels again: all of them, or
// only those of the columns left..right-1 and rows top..bottom-1 (clipped to the image). False
// when the image cannot be read or written, or the sizes differ.
bool CopyStoredPixels(const ImageObject& image, std::vector<std::uint32_t>& pixels);
bool WriteStoredPixels(ImageObject& image, const std::vector<std::uint32_t>& pixels, int left, int top, int right,
                       int bottom);
// An independent 32-bit ARGB copy.
Image CloneImage(const ImageObject& image);
// Encodes as PNG (alpha kept) and writes the file; the library's status.
int SavePngFile(const ImageObject& image, const std::string& path);

// ---- graphics objects ----
Graphics GraphicsOnImage(ImageObject& image);
constexpr int kInterpolationDefault = 0;
constexpr int kInterpolationHighQualityBicubic = 7;
void SetInterpolationMode(GraphicsObject& graphics, int mode);
constexpr int kCompositingSourceOver = 0;
constexpr int kCompositingSourceCopy = 1;
void SetCompositingMode(GraphicsObject& graphics, int mode);
// Sets every pixel inside the clip to the colour, whatever the compositing mode.
void Clear(GraphicsObject& graphics, std::uint32_t argb);
// Later draws and clears of the graphics change only the pixels of this rectangle (pixel units),
// each of them exactly as without the clip, until ResetClip.
void SetClipRectangle(GraphicsObject& graphics, int x, int y, int width, int height);
void ResetClip(GraphicsObject& graphics);

struct RectF {
    float x = 0, y = 0, width = 0, height = 0;
};
// Draws the source rectangle of the image into the destination rectangle (pixel units) with the
// graphics' interpolation and compositing mode, through the attributes when given. Scaling
// repeats the image's edge pixels beyond it, so an opaque picture stays opaque to its edges.
void DrawImageRect(GraphicsObject& graphics, const ImageObject& image, RectF destination, RectF source,
                   const AttributesObject* attributes);
void FillRectangle(GraphicsObject& graphics, const BrushObject& brush, int x, int y, int width, int height);
// The outline of the rectangle with an unsmoothed pen: the pixel columns x and x + width and the
// pixel rows y and y + height, each from one corner to the other.
void DrawRectangle(GraphicsObject& graphics, std::uint32_t penArgb, float penWidth, int x, int y, int width, int height);

// ---- attributes, cached bitmaps, brushes ----
// Colour matrix applied as (r, g, b, a, 1) x M; only the alpha factor M[3][3] is honoured by the
// simulated desktop, which is all the program uses.
using ColorMatrix = std::array<std::array<float, 5>, 5>;
Attributes CreateColorMatrixAttributes(const ColorMatrix& matrix);
// A device-optimised copy of the image for drawing onto the target graphics at its own size.
CachedBitmap CreateCachedBitmap(const ImageObject& image, GraphicsObject& target);
void DrawCachedBitmap(GraphicsObject& graphics, const CachedBitmapObject& bitmap, int x, int y);
int CachedBitmapWidth(const CachedBitmapObject& bitmap);
int CachedBitmapHeight(const CachedBitmapObject& bitmap);
Brush CreateSolidBrush(std::uint32_t argb);

// ---- how many drawing objects were made ----
// Every successful creation here, in surface.h and in fonts.h counts, so that a test or a benchmark
// can compare two readings and show that a frame creates nothing.
enum class ObjectKind { Image, Graphics, CachedBitmap, Attributes, Brush, Surface, Font, StringFormat, Count };
long CreatedObjects(ObjectKind kind);
// For the backends: notes one creation.
void CountCreated(ObjectKind kind);

}  // namespace platform
