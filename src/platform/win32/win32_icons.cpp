// Icons, shell icons and resources through user32, shell32 and the loader. Other files are only
// ever mapped as data: their code never runs, whatever they are.
#include "platform/win32/graphics_objects.h"

#include <shellapi.h>

#include <cstdint>
#include <vector>

#include "platform/icons.h"
#include "platform/win32/convert.h"

using platform::win32::Ansi;
using platform::win32::Utf8;

namespace platform {

struct IconObject {
    HICON icon = nullptr;
};
struct ModuleObject {
    HMODULE module = nullptr;
};

void IconRelease::operator()(IconObject* object) const noexcept {
    if (object->icon) DestroyIcon(object->icon);
    delete object;
}
void IconRelease::operator()(ModuleObject* object) const noexcept {
    if (object->module) FreeLibrary(object->module);
    delete object;
}

namespace {

constexpr UINT kIconVersion = 0x00030000;

// Rows of a 32-bit top-down copy of a bitmap; empty when it cannot be read.
std::vector<std::uint32_t> Rows32(HBITMAP bitmap, int width, int height) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    ScreenDc screen;
    int lines = screen.dc ? GetDIBits(screen.dc, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS) : 0;
    if (lines != height) pixels.clear();
    return pixels;
}

// A 32-bit icon keeps its own alpha; one whose alpha is all zero takes it from the mask.
Image AlphaIconBitmap(const ICONINFO& info, int width, int height) {
    std::vector<std::uint32_t> colour = Rows32(info.hbmColor, width, height);
    if (colour.empty()) return nullptr;
    bool anyAlpha = false;
    for (std::uint32_t pixel : colour) anyAlpha = anyAlpha || (pixel >> 24) != 0;
    if (!anyAlpha) {
        std::vector<std::uint32_t> mask = info.hbmMask ? Rows32(info.hbmMask, width, height) : std::vector<std::uint32_t>();
        for (std::size_t i = 0; i < colour.size(); ++i) {
            bool transparent = !mask.empty() && (mask[i] & 0xFFFFFFu) != 0;
            colour[i] = transparent ? 0 : (colour[i] | 0xFF000000u);
        }
    }
    return CreateBitmapFromPixels(width, height, colour);
}

ResourceName NameOf(LPSTR name) {
    if (IS_INTRESOURCE(name)) return {static_cast<std::uint16_t>(reinterpret_cast<ULONG_PTR>(name)), {}};
    return {0, Utf8(name)};
}

BOOL CALLBACK CollectName(HMODULE, LPCSTR, LPSTR name, LONG_PTR names) {
    reinterpret_cast<std::vector<ResourceName>*>(names)->push_back(NameOf(name));
    return TRUE;
}

// Points into its own text, so it is never copied or moved.
struct Id {
    std::string text;
    LPCSTR pointer = nullptr;
    explicit Id(const ResourceName& name) : text(Ansi(name.name)) {
        pointer = name.name.empty() ? MAKEINTRESOURCEA(name.number) : text.c_str();
    }
    Id(const Id&) = delete;
    Id& operator=(const Id&) = delete;
};

// The two bitmaps GetIconInfo hands over belong to the caller.
struct IconInfo {
    ICONINFO info = {};
    bool ok = false;
    explicit IconInfo(HICON icon) : ok(GetIconInfo(icon, &info) != 0) {}
    ~IconInfo() {
        if (info.hbmColor) DeleteObject(info.hbmColor);
        if (info.hbmMask) DeleteObject(info.hbmMask);
    }
    IconInfo(const IconInfo&) = delete;
    IconInfo& operator=(const IconInfo&) = delete;
};

// The loader takes a resource's size from the file's directory without checking it against the
// mapping; a damaged file must not make us read past it. Every page of the range has to be
// readable and belong to the one mapping the range starts in.
bool InsideOneMapping(const char* data, std::size_t size) {
    if (size > UINTPTR_MAX - reinterpret_cast<std::uintptr_t>(data)) return false;
    constexpr DWORD kReadable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                                PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
    const char* end = data + size;
    void* mapping = nullptr;
    for (const char* at = data; at < end;) {
        MEMORY_BASIC_INFORMATION region = {};
        if (!VirtualQuery(at, &region, sizeof region) || region.State != MEM_COMMIT) return false;
        if (!(region.Protect & kReadable) || (region.Protect & PAGE_GUARD)) return false;
        if (!mapping) mapping = region.AllocationBase;
        if (region.AllocationBase != mapping) return false;
        at = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
    }
    return true;
}

std::optional<std::string> ResourceBytes(HMODULE module, const ResourceName& type, const ResourceName& name) {
    Id typeId(type), nameId(name);
    HRSRC found = FindResourceA(module, nameId.pointer, typeId.pointer);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const char* data = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    DWORD size = found ? SizeofResource(module, found) : 0;
    if (!data || !InsideOneMapping(data, size)) return std::nullopt;
    return std::string(data, size);
}

}  // namespace

Icon IconFromResourceBytes(std::string_view bytes, int width, int height) {
    if (bytes.empty()) return nullptr;
    std::vector<BYTE> copy(bytes.begin(), bytes.end());
    HICON icon = CreateIconFromResourceEx(copy.data(), static_cast<DWORD>(copy.size()), TRUE, kIconVersion, width,
                                          height, LR_DEFAULTCOLOR);
    return icon ? Icon(new IconObject{icon}) : nullptr;
}

Image IconToBitmap(const IconObject& icon) {
    IconInfo held(icon.icon);
    if (!held.ok) return nullptr;
    const ICONINFO& info = held.info;
    BITMAP shape = {};
    GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof shape, &shape);
    EnsureGdiplusStarted();
    Image result;
    if (info.hbmColor && shape.bmBitsPixel == 32) {
        result = AlphaIconBitmap(info, shape.bmWidth, shape.bmHeight);
    } else {
        Image converted(new ImageObject{Gdiplus::Bitmap::FromHICON(icon.icon)});
        if (converted->bitmap && converted->bitmap->GetLastStatus() == Gdiplus::Ok) result = CloneImage(*converted);
    }
    return result;
}

Icon ShellFileIcon(const std::string& path) {
    SHFILEINFOA info = {};
    DWORD_PTR result = SHGetFileInfoA(Ansi(path).c_str(), 0, &info, sizeof info, SHGFI_ICON | SHGFI_SYSICONINDEX);
    if (!result || !info.hIcon) return nullptr;
    return Icon(new IconObject{info.hIcon});
}

Module LoadModuleAsData(const std::string& path) {
    std::string file = Ansi(path);
    // The image-resource mapping is newer than the data-file one; both map without running code.
    HMODULE module = LoadLibraryExA(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | 0x20);
    if (!module) module = LoadLibraryExA(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    return module ? Module(new ModuleObject{module}) : nullptr;
}

std::vector<ResourceName> ResourceNames(const ModuleObject& module, std::uint16_t type) {
    std::vector<ResourceName> names;
    EnumResourceNamesA(module.module, MAKEINTRESOURCEA(type), CollectName, reinterpret_cast<LONG_PTR>(&names));
    return names;
}

std::optional<std::string> ReadResource(const ModuleObject& module, const ResourceName& type, const ResourceName& name) {
    return ResourceBytes(module.module, type, name);
}

std::optional<std::string> ReadProgramResource(const std::string& type, const std::string& name) {
    return ResourceBytes(GetModuleHandleA(nullptr), {0, type}, {0, name});
}

}  // namespace platform
