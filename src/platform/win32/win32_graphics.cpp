// The imaging library through GDI+. Files pass through files.h as bytes and in-memory streams, so
// the same code also serves the simulated desktop's files in the Windows build.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/common/pixels.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/win32/graphics_objects.h"

namespace platform {

// Each overload deletes the owned GDI+ pointer where there is one, then the wrapper.
// AttributesObject and BrushObject hold their GDI+ objects as members, as result->edges and
// &brush.brush show, so deleting the wrapper is enough for them.
void GraphicsRelease::operator()(ImageObject* object) const noexcept {
    delete object->bitmap;
    delete object;
}
void GraphicsRelease::operator()(GraphicsObject* object) const noexcept {
    delete object->graphics;
    delete object;
}
void GraphicsRelease::operator()(CachedBitmapObject* object) const noexcept {
    delete object->bitmap;
    delete object;
}
void GraphicsRelease::operator()(AttributesObject* object) const noexcept { delete object; }
void GraphicsRelease::operator()(BrushObject* object) const noexcept { delete object; }

// Zero means GDI+ is not running. A nonzero token serves both as the started flag and as what
// GdiplusShutdown needs.
static ULONG_PTR gdiplusToken = 0;

// Later calls return true at once. A failed startup leaves the token zero, so the next call tries
// again.
bool EnsureGdiplusStarted() {
    if (gdiplusToken) return true;
    Gdiplus::GdiplusStartupInput input;
    return Gdiplus::GdiplusStartup(&gdiplusToken, &input, nullptr) == Gdiplus::Ok;
}

// Resetting the token lets a later EnsureGdiplusStarted start GDI+ afresh, and a second call here
// does nothing.
void StopGdiplus() {
    if (gdiplusToken) Gdiplus::GdiplusShutdown(gdiplusToken);
    gdiplusToken = 0;
}

namespace {

// Scaling samples beyond the picture; the default wrap blends in transparency there, which gives
// every enlarged picture a faded outline. Flipped tiles repeat the edge instead.
void RepeatEdges(Gdiplus::ImageAttributes& attributes) { attributes.SetWrapMode(Gdiplus::WrapModeTileFlipXY); }

// Bitmap::FromStream may return null, and a constructor reports failure through GetLastStatus.
// Both cases are handled before the bitmap is wrapped and counted under ObjectKind::Image.
Image Adopt(Gdiplus::Bitmap* bitmap) {
    if (!bitmap) return nullptr;
    if (bitmap->GetLastStatus() != Gdiplus::Ok) {
        delete bitmap;
        return nullptr;
    }
    CountCreated(ObjectKind::Image);
    return Image(new ImageObject{bitmap});
}

// The one PNG encoder's class identifier.
const CLSID& PngEncoder() {
    static const CLSID png = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
    return png;
}

// Copies the bytes into movable global memory and wraps it in a COM stream created with TRUE, so
// releasing the stream also frees the memory. At least one byte is allocated so that empty input
// still gets lockable memory.
IStream* StreamOn(std::string_view bytes) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size() ? bytes.size() : 1);
    if (!memory) return nullptr;
    if (void* target = GlobalLock(memory)) {
        std::copy(bytes.begin(), bytes.end(), static_cast<char*>(target));
        GlobalUnlock(memory);
    }
    IStream* stream = nullptr;
    if (CreateStreamOnHGlobal(memory, TRUE, &stream) != S_OK) {
        GlobalFree(memory);
        return nullptr;
    }
    return stream;
}

// Reads what a memory stream holds. The stream's handle gives the data and Stat gives its logical
// size, which can be smaller than the allocation. Failure of either query gives an empty string.
std::string StreamBytes(IStream* stream) {
    HGLOBAL memory = nullptr;
    STATSTG stat = {};
    if (GetHGlobalFromStream(stream, &memory) != S_OK || stream->Stat(&stat, STATFLAG_NONAME) != S_OK) return {};
    std::string bytes;
    if (const char* data = static_cast<const char*>(GlobalLock(memory))) {
        bytes.assign(data, static_cast<std::size_t>(stat.cbSize.QuadPart));
        GlobalUnlock(memory);
    }
    return bytes;
}

}  // namespace

// A file that cannot be read yields null, just like bytes that do not decode.
Image LoadImageFile(const std::string& path) {
    std::optional<std::string> bytes = ReadWholeFile(path);
    return bytes ? LoadImageBytes(*bytes) : nullptr;
}

// The stream is released only after the decoded bitmap is destroyed, so it outlives every read
// that bitmap can make. The returned copy depends on neither.
Image LoadImageBytes(std::string_view bytes) {
    EnsureGdiplusStarted();
    IStream* stream = StreamOn(bytes);
    if (!stream) return nullptr;
    Image decoded = Adopt(Gdiplus::Bitmap::FromStream(stream));
    // The decoded bitmap reads from its stream for as long as it lives: keep an independent copy.
    Image copy = decoded ? CloneImage(*decoded) : nullptr;
    decoded.reset();
    stream->Release();
    return copy;
}

// Sizes below 1 in either dimension give null. Bitmaps made here are 32-bit ARGB, which LockStored
// accepts.
Image CreateBitmap(int width, int height) {
    EnsureGdiplusStarted();
    if (width < 1 || height < 1) return nullptr;
    return Adopt(new Gdiplus::Bitmap(width, height, PixelFormat32bppARGB));
}

// argb must hold exactly width × height pixels, top row first. Rows are copied one by one because
// the locked Stride need not equal width × 4. For 3×2, pixels 0–2 go to Scan0 and pixels 3–5 go to
// Scan0 + Stride.
Image CreateBitmapFromPixels(int width, int height, const std::vector<std::uint32_t>& argb) {
    if (width < 1 || height < 1 || argb.size() != static_cast<std::size_t>(width) * height) return nullptr;
    Image image = CreateBitmap(width, height);
    if (!image) return nullptr;
    Gdiplus::Rect all(0, 0, width, height);
    Gdiplus::BitmapData data = {};
    if (image->bitmap->LockBits(&all, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &data) != Gdiplus::Ok) return nullptr;
    for (int y = 0; y < height; ++y)
        std::copy_n(argb.data() + static_cast<std::size_t>(y) * width, width,
                    reinterpret_cast<std::uint32_t*>(static_cast<char*>(data.Scan0) + y * data.Stride));
    image->bitmap->UnlockBits(&data);
    return image;
}

// Locking as 32-bit ARGB converts from any stored format, giving straight-alpha values for width ×
// height pixels, top row first. A failed lock gives an empty vector.
std::vector<std::uint32_t> ReadPixels(const ImageObject& image) {
    int width = ImageWidth(image), height = ImageHeight(image);
    Gdiplus::Rect all(0, 0, width, height);
    Gdiplus::BitmapData data = {};
    if (image.bitmap->LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok) return {};
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(data.Scan0) + y * data.Stride);
        pixels.insert(pixels.end(), row, row + width);
    }
    image.bitmap->UnlockBits(&data);
    return pixels;
}

// On failure the result is empty, so callers test empty() rather than a flag.
std::vector<std::uint32_t> ReadPremultipliedPixels(const ImageObject& image) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(ImageWidth(image)) * ImageHeight(image));
    if (!ReadPremultipliedArea(image, pixels, 0, 0, ImageWidth(image), ImageHeight(image))) return {};
    return pixels;
}

// Writes only the clipped rectangle into a full-image buffer and leaves every other entry as it
// was. right and bottom are exclusive, since the locked width is right - left. An area clipped to
// nothing counts as success with nothing written.
bool ReadPremultipliedArea(const ImageObject& image, std::vector<std::uint32_t>& pixels, int left, int top, int right,
                           int bottom) {
    int width = ImageWidth(image), height = ImageHeight(image);
    if (pixels.size() != static_cast<std::size_t>(width) * height) return false;
    const Rect area = ClipToImage({left, top, right, bottom}, width, height);
    if (area.Empty()) return true;
    Gdiplus::Rect locked(area.left, area.top, area.right - area.left, area.bottom - area.top);
    Gdiplus::BitmapData data = {};
    if (image.bitmap->LockBits(&locked, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok) return false;
    for (UINT y = 0; y < data.Height; ++y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(data.Scan0) + y * data.Stride);
        // Row y of the locked area lands at image row area.top + y, column area.left. With left 2
        // and top 1 in a 10-wide image, locked row 0 starts at index 12.
        std::transform(row, row + data.Width, &pixels[static_cast<std::size_t>(area.top + y) * width + area.left], Premultiply);
    }
    image.bitmap->UnlockBits(&data);
    return true;
}

namespace {

// LockBits of an area of the bitmap in its own format, which must be 32 bits a pixel.
bool LockStored(const ImageObject& image, Gdiplus::ImageLockMode mode, const Gdiplus::Rect& area, Gdiplus::BitmapData& data) {
    // Locking in the bitmap's own format skips conversion, so callers see the stored values as
    // they are. Any format that is not 32 bits per pixel makes the lock fail.
    Gdiplus::PixelFormat format = image.bitmap->GetPixelFormat();
    if (Gdiplus::GetPixelFormatSize(format) != 32) return false;
    return image.bitmap->LockBits(&area, mode, format, &data) == Gdiplus::Ok;
}

}  // namespace

// Resizes pixels to the whole image and copies each row raw. The buffer is meaningful only when
// this returns true.
bool CopyStoredPixels(const ImageObject& image, std::vector<std::uint32_t>& pixels) {
    Gdiplus::BitmapData data = {};
    if (!LockStored(image, Gdiplus::ImageLockModeRead, Gdiplus::Rect(0, 0, ImageWidth(image), ImageHeight(image)), data))
        return false;
    pixels.resize(static_cast<std::size_t>(data.Width) * data.Height);
    for (UINT y = 0; y < data.Height; ++y)
        std::memcpy(&pixels[static_cast<std::size_t>(y) * data.Width], static_cast<const char*>(data.Scan0) + y * data.Stride,
                    data.Width * sizeof(std::uint32_t));
    image.bitmap->UnlockBits(&data);
    return true;
}

// The counterpart of CopyStoredPixels for a clipped area. pixels is a full-image buffer in the
// stored format, and only the area's rows are written back, at the same offsets
// ReadPremultipliedArea uses.
bool WriteStoredPixels(ImageObject& image, const std::vector<std::uint32_t>& pixels, int left, int top, int right,
                       int bottom) {
    int width = ImageWidth(image), height = ImageHeight(image);
    if (pixels.size() != static_cast<std::size_t>(width) * height) return false;
    const Rect area = ClipToImage({left, top, right, bottom}, width, height);
    if (area.Empty()) return true;
    Gdiplus::BitmapData data = {};
    if (!LockStored(image, Gdiplus::ImageLockModeWrite,
                    Gdiplus::Rect(area.left, area.top, area.right - area.left, area.bottom - area.top), data))
        return false;
    for (UINT y = 0; y < data.Height; ++y)
        std::memcpy(static_cast<char*>(data.Scan0) + y * data.Stride,
                    &pixels[static_cast<std::size_t>(area.top + y) * width + area.left], data.Width * sizeof(std::uint32_t));
    image.bitmap->UnlockBits(&data);
    return true;
}

int ImageWidth(const ImageObject& image) { return static_cast<int>(image.bitmap->GetWidth()); }
int ImageHeight(const ImageObject& image) { return static_cast<int>(image.bitmap->GetHeight()); }

// Draws onto a new 32-bit ARGB bitmap with source-copy compositing, so transparent pixels replace
// the destination rather than blend and alpha carries over unchanged. The copy shares no storage
// with the source, which LoadImageBytes relies on.
Image CloneImage(const ImageObject& image) {
    int width = ImageWidth(image), height = ImageHeight(image);
    Image copy = CreateBitmap(width, height);
    if (!copy) return nullptr;
    Gdiplus::Graphics graphics(copy->bitmap);
    graphics.SetCompositingMode(Gdiplus::CompositingModeSourceCopy);
    graphics.DrawImage(image.bitmap, Gdiplus::Rect(0, 0, width, height), 0, 0, width, height, Gdiplus::UnitPixel);
    return copy;
}

// Encodes into an empty memory stream and writes the file only after encoding succeeds, so a
// failed encode never touches the file. A GDI+ failure returns its Status as an int; a stream or
// write failure returns kStatusWin32Error.
int SavePngFile(const ImageObject& image, const std::string& path) {
    IStream* stream = StreamOn({});
    if (!stream) return kStatusWin32Error;
    Gdiplus::Status status = image.bitmap->Save(stream, &PngEncoder(), nullptr);
    std::string bytes = status == Gdiplus::Ok ? StreamBytes(stream) : std::string();
    stream->Release();
    if (status != Gdiplus::Ok) return static_cast<int>(status);
    return WriteWholeFile(path, bytes) ? kStatusOk : kStatusWin32Error;
}

Graphics GraphicsOnImage(ImageObject& image) {
    auto* graphics = new Gdiplus::Graphics(image.bitmap);
    if (graphics->GetLastStatus() != Gdiplus::Ok) {
        delete graphics;
        return nullptr;
    }
    return AdoptGraphics(graphics);
}

// Takes ownership of graphics, however it was made, and sets up its edges attributes before
// counting it.
Graphics AdoptGraphics(Gdiplus::Graphics* graphics) {
    Graphics result(new GraphicsObject{graphics});
    RepeatEdges(result->edges);
    CountCreated(ObjectKind::Graphics);
    return result;
}

void SetInterpolationMode(GraphicsObject& graphics, int mode) {
    graphics.graphics->SetInterpolationMode(static_cast<Gdiplus::InterpolationMode>(mode));
}

void SetCompositingMode(GraphicsObject& graphics, int mode) {
    graphics.graphics->SetCompositingMode(static_cast<Gdiplus::CompositingMode>(mode));
}

void Clear(GraphicsObject& graphics, std::uint32_t argb) { graphics.graphics->Clear(Gdiplus::Color(argb)); }

void SetClipRectangle(GraphicsObject& graphics, int x, int y, int width, int height) {
    graphics.graphics->SetClip(Gdiplus::Rect(x, y, width, height));
}

void ResetClip(GraphicsObject& graphics) { graphics.graphics->ResetClip(); }

// With null attributes the graphics object's own edges attributes are used, so every draw repeats
// edge pixels instead of fading at the border.
void DrawImageRect(GraphicsObject& graphics, const ImageObject& image, RectF destination, RectF source,
                   const AttributesObject* attributes) {
    graphics.graphics->DrawImage(image.bitmap, Gdiplus::RectF(destination.x, destination.y, destination.width, destination.height),
                                 source.x, source.y, source.width, source.height, Gdiplus::UnitPixel,
                                 attributes ? &attributes->attributes : &graphics.edges);
}

void FillRectangle(GraphicsObject& graphics, const BrushObject& brush, int x, int y, int width, int height) {
    graphics.graphics->FillRectangle(&brush.brush, x, y, width, height);
}

// The unsmoothed pen's pixels, filled as four strips: Wine draws a pen under source-copy
// compositing over the whole rectangle, and fills give Windows' result on both.
void DrawRectangle(GraphicsObject& graphics, std::uint32_t penArgb, float penWidth, int x, int y, int width, int height) {
    // Negative sizes draw nothing.
    if (width < 0 || height < 0) return;
    // thickness is the rounded pen width, at least 1. The strips start (thickness - 1) / 2 above
    // and left of the outline, so an odd pen is centred on it. For pen 3, x 10 and width 20: left
    // is 9, and the top strip is 23 wide, covering x 9 to 31.
    int thickness = std::max(1, static_cast<int>(std::lround(penWidth)));
    int left = x - (thickness - 1) / 2, top = y - (thickness - 1) / 2;
    Gdiplus::SolidBrush brush{Gdiplus::Color(penArgb)};
    Gdiplus::Graphics& g = *graphics.graphics;
    g.FillRectangle(&brush, left, top, width + thickness, thickness);
    g.FillRectangle(&brush, left, top + height, width + thickness, thickness);
    // The top and bottom strips already cover the corners. The side strips fill only the height -
    // thickness rows between them, and are skipped when those strips meet or overlap.
    if (height > thickness) {
        g.FillRectangle(&brush, left, top + thickness, thickness, height - thickness);
        g.FillRectangle(&brush, left + width, top + thickness, thickness, height - thickness);
    }
}

// Copies the 5×5 matrix and applies it to bitmaps only. Edge repeating is set as well, because
// these attributes replace the graphics object's own in DrawImageRect.
Attributes CreateColorMatrixAttributes(const ColorMatrix& matrix) {
    EnsureGdiplusStarted();
    Gdiplus::ColorMatrix colours;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column) colours.m[row][column] = matrix[row][column];
    CountCreated(ObjectKind::Attributes);
    Attributes attributes(new AttributesObject);
    attributes->attributes.SetColorMatrix(&colours, Gdiplus::ColorMatrixFlagsDefault, Gdiplus::ColorAdjustTypeBitmap);
    RepeatEdges(attributes->attributes);
    return attributes;
}

// The cached bitmap is built for the target's device. Its width and height are stored alongside it
// so the size queries below need no source image.
CachedBitmap CreateCachedBitmap(const ImageObject& image, GraphicsObject& target) {
    auto* cached = new Gdiplus::CachedBitmap(image.bitmap, target.graphics);
    if (cached->GetLastStatus() != Gdiplus::Ok) {
        delete cached;
        return nullptr;
    }
    CountCreated(ObjectKind::CachedBitmap);
    return CachedBitmap(new CachedBitmapObject{cached, ImageWidth(image), ImageHeight(image)});
}

void DrawCachedBitmap(GraphicsObject& graphics, const CachedBitmapObject& bitmap, int x, int y) {
    graphics.graphics->DrawCachedBitmap(bitmap.bitmap, x, y);
}

int CachedBitmapWidth(const CachedBitmapObject& bitmap) { return bitmap.width; }
int CachedBitmapHeight(const CachedBitmapObject& bitmap) { return bitmap.height; }

Brush CreateSolidBrush(std::uint32_t argb) {
    EnsureGdiplusStarted();
    CountCreated(ObjectKind::Brush);
    return Brush(new BrushObject(argb));
}

// Static storage starts these at zero. createdObjects is visible only in this file and is only
// ever incremented, so it counts creations, not live objects.
static long createdObjects[static_cast<int>(ObjectKind::Count)];
long CreatedObjects(ObjectKind kind) { return createdObjects[static_cast<int>(kind)]; }
void CountCreated(ObjectKind kind) { ++createdObjects[static_cast<int>(kind)]; }

}  // namespace platform
