// Icons, the shell's file icons, the program's resources and modules loaded as data for the
// simulated desktop. Modules are real PE images from the simulated files, read by our own reader.
#include <vector>

#include "platform/files.h"
#include "platform/icons.h"
#include "platform/sim/icon_image.h"
#include "platform/sim/state.h"

using sim::detail::M;
using sim::detail::PathKey;
using sim::detail::UpperAscii;

namespace platform {

struct IconObject {
    // The icon owns its bitmap; IconToBitmap hands out copies.
    Image bitmap;
};

void IconRelease::operator()(IconObject* object) const noexcept { delete object; }

namespace {

// The shell's generic document: a light page with a dark border.
Image GenericDocumentIcon() {
    // Builds a 32 by 32 transparent square with a page over x 6 to 25 and y 2 to 29, its outer
    // ring of pixels dark.
    constexpr int kSide = 32;
    std::vector<std::uint32_t> pixels(kSide * kSide, 0);
    for (int y = 2; y < 30; ++y)
        for (int x = 6; x < 26; ++x) {
            bool edge = y == 2 || y == 29 || x == 6 || x == 25;
            pixels[y * kSide + x] = edge ? 0xFF404040u : 0xFFF8F8F8u;
        }
    return CreateBitmapFromPixels(kSide, kSide, pixels);
}

}  // namespace

Icon IconFromResourceBytes(std::string_view bytes, int width, int height) {
    Image image = sim::DecodeIconImage(bytes);
    if (!image) return nullptr;
    // Rescales only when both requested sides are positive and differ from the decoded size; 0 for
    // either keeps the image's own size.
    if (width > 0 && height > 0 && (width != ImageWidth(*image) || height != ImageHeight(*image))) {
        Image scaled = CreateBitmap(width, height);
        Graphics graphics = scaled ? GraphicsOnImage(*scaled) : nullptr;
        // Fails when the target bitmap or its graphics cannot be made, instead of returning an
        // icon at the wrong size.
        if (!graphics) return nullptr;
        SetInterpolationMode(*graphics, kInterpolationHighQualityBicubic);
        DrawImageRect(*graphics, *image, {0, 0, float(width), float(height)},
                      {0, 0, float(ImageWidth(*image)), float(ImageHeight(*image))}, nullptr);
        // Releases the context that draws into scaled before scaled becomes the icon's bitmap.
        graphics.reset();
        image = std::move(scaled);
    }
    return Icon(new IconObject{std::move(image)});
}

Image IconToBitmap(const IconObject& icon) { return CloneImage(*icon.bitmap); }

Icon ShellFileIcon(const std::string& path) {
    // A path that does not exist gets no icon; an existing one without registered bytes gets the
    // generic document.
    if (FileAttributes(path) == kInvalidFileAttributes) return nullptr;
    auto it = M().shellIcons.find(PathKey(path));
    if (it != M().shellIcons.end()) return IconFromResourceBytes(it->second, 0, 0);
    Image generic = GenericDocumentIcon();
    return generic ? Icon(new IconObject{std::move(generic)}) : nullptr;
}

std::optional<std::string> ReadProgramResource(const std::string& type, const std::string& name) {
    // Keys are "TYPE\NAME" upper-cased, the same way SetProgramResource stores them, so lookups
    // ignore case.
    auto it = M().programResources.find(UpperAscii(type + "\\" + name));
    if (it == M().programResources.end()) return std::nullopt;
    return it->second;
}

}  // namespace platform

namespace sim {

// Registering a path again replaces its earlier icon bytes.
void SetShellIcon(const std::string& path, const std::string& iconImage) { M().shellIcons[PathKey(path)] = iconImage; }

void SetProgramResource(const std::string& type, const std::string& name, const std::string& bytes) {
    M().programResources[UpperAscii(type + "\\" + name)] = bytes;
}

}  // namespace sim
