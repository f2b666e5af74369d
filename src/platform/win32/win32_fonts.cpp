// Text through GDI+. A missing family falls back to an installed sans-serif one found by
// enumeration: some systems (Wine among them) lack the usual named families, and the library's
// generic sans-serif family can come back null there.
#include <algorithm>
#include <string>

#include "platform/fonts.h"
#include "platform/win32/graphics_objects.h"

namespace platform {

// Each of these three wrappers owns the one GDI+ object it points to. The matching FontRelease
// overload below deletes that object and then the wrapper.
struct FontFamilyObject {
    Gdiplus::FontFamily* family = nullptr;
};
struct FontObject {
    Gdiplus::Font* font = nullptr;
};
struct StringFormatObject {
    Gdiplus::StringFormat* format = nullptr;
};

// Deleting a null member is a no-op in C++, so a wrapper that never got its object still releases
// cleanly.
void FontRelease::operator()(FontFamilyObject* object) const noexcept {
    delete object->family;
    delete object;
}
void FontRelease::operator()(FontObject* object) const noexcept {
    delete object->font;
    delete object;
}
void FontRelease::operator()(StringFormatObject* object) const noexcept {
    delete object->format;
    delete object;
}

namespace {

// Converts in two passes: the first call, with no buffer, returns the number of wide characters
// needed, and the second fills a string of exactly that size. An explicit length means no
// terminator is counted, so empty input gives length 0 and an empty result.
std::wstring Wide(const std::string& utf8) {
    int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

// Passing -1 makes the count include the terminator, so 1 means an empty string and 0 means
// failure, and both return empty. For L"Sans" the count is 5, the buffer gets five bytes, and
// pop_back drops the written terminator to leave four characters.
std::string Narrow(const wchar_t* wide) {
    int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1) return {};
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), length, nullptr, nullptr);
    utf8.pop_back();
    return utf8;
}

// A GDI+ constructor reports failure, such as an unknown family name, through GetLastStatus rather
// than by returning null. A failed object is deleted here and null returned; otherwise ownership
// passes to the wrapper.
FontFamily Adopt(Gdiplus::FontFamily* family) {
    if (family->GetLastStatus() != Gdiplus::Ok) {
        delete family;
        return nullptr;
    }
    return FontFamily(new FontFamilyObject{family});
}

// A case-sensitive substring test: a name containing "Sans" qualifies unless it also contains
// "Mono", so a monospaced sans family is passed over.
bool LooksSansSerif(const std::wstring& name) {
    return name.find(L"Sans") != std::wstring::npos && name.find(L"Mono") == std::wstring::npos;
}

// The first installed sans-serif family, else the first installed family.
FontFamily InstalledFallback() {
    Gdiplus::InstalledFontCollection installed;
    INT count = installed.GetFamilyCount();
    if (count <= 0) return nullptr;
    // GetFamilies fills FontFamily objects by value into caller memory, so a plain array sized by
    // the family count is used and freed with delete[].
    auto* families = new Gdiplus::FontFamily[count];
    INT found = 0;
    installed.GetFamilies(count, families, &found);
    INT chosen = -1;
    for (INT i = 0; i < found; ++i) {
        WCHAR name[LF_FACESIZE] = {};
        if (families[i].GetFamilyName(name) != Gdiplus::Ok) continue;
        // The first readable family is kept so that a system with no sans-serif family still gets
        // one. A later sans-serif match replaces it and ends the search. Families "A", "B Sans"
        // choose index 1; families "A", "C" choose index 0.
        if (chosen < 0) chosen = i;
        if (LooksSansSerif(name)) {
            chosen = i;
            break;
        }
    }
    // Clone makes a family independent of the array, which matters because delete[] on the next
    // line destroys every element. Adopt then checks the clone's status.
    FontFamily family = chosen >= 0 ? Adopt(families[chosen].Clone()) : nullptr;
    delete[] families;
    return family;
}

}  // namespace

// The requested name is tried first, and enumeration runs only if GDI+ rejects it. The returned
// family may therefore be named differently from the request, and FontFamilyName reports the
// actual name.
FontFamily CreateFontFamily(const std::string& name) {
    EnsureGdiplusStarted();
    std::wstring wide = Wide(name);
    if (FontFamily family = Adopt(new Gdiplus::FontFamily(wide.c_str()))) return family;
    return InstalledFallback();
}

std::string FontFamilyName(const FontFamilyObject& family) {
    // GetFamilyName writes into a buffer of LF_FACESIZE wide characters. A failed query gives an
    // empty string.
    WCHAR name[LF_FACESIZE] = {};
    if (family.family->GetFamilyName(name) != Gdiplus::Ok) return {};
    return Narrow(name);
}

// The size is in pixels, not points. The test !(size > 0) also rejects NaN, which size <= 0 would
// let through. Only a font that constructs successfully is counted.
Font CreatePixelFont(const FontFamilyObject& family, float size, int style) {
    if (!(size > 0)) return nullptr;
    auto* font = new Gdiplus::Font(family.family, size, style, Gdiplus::UnitPixel);
    if (font->GetLastStatus() != Gdiplus::Ok) {
        delete font;
        return nullptr;
    }
    CountCreated(ObjectKind::Font);
    return Font(new FontObject{font});
}

// The integers are cast straight to Gdiplus::StringAlignment, so callers pass that enum's values.
// alignment places text horizontally and lineAlignment vertically.
StringFormat CreateStringFormat(int alignment, int lineAlignment) {
    EnsureGdiplusStarted();
    auto* format = new Gdiplus::StringFormat(0, LANG_NEUTRAL);
    if (format->GetLastStatus() != Gdiplus::Ok) {
        delete format;
        return nullptr;
    }
    format->SetAlignment(static_cast<Gdiplus::StringAlignment>(alignment));
    format->SetLineAlignment(static_cast<Gdiplus::StringAlignment>(lineAlignment));
    CountCreated(ObjectKind::StringFormat);
    return StringFormat(new StringFormatObject{format});
}

void SetTextRenderingHint(GraphicsObject& graphics, int hint) {
    graphics.graphics->SetTextRenderingHint(static_cast<Gdiplus::TextRenderingHint>(hint));
}

void DrawString(GraphicsObject& graphics, const std::string& text, const FontObject& font, RectF layout,
                const StringFormatObject& format, const BrushObject& brush) {
    // Empty text draws nothing and skips the conversion. The -1 length below tells GDI+ the wide
    // string is null-terminated.
    if (text.empty()) return;
    std::wstring wide = Wide(text);
    graphics.graphics->DrawString(wide.c_str(), -1, font.font, Gdiplus::RectF(layout.x, layout.y, layout.width, layout.height),
                                  format.format, &brush.brush);
}

RectF MeasureString(GraphicsObject& graphics, const std::string& text, const FontObject& font, RectF layout,
                    const StringFormatObject& format) {
    // Empty text measures as an all-zero rectangle, and a failed measurement returns the layout
    // rectangle unchanged.
    if (text.empty()) return {};
    std::wstring wide = Wide(text);
    Gdiplus::RectF box;
    if (graphics.graphics->MeasureString(wide.c_str(), -1, font.font, Gdiplus::RectF(layout.x, layout.y, layout.width, layout.height),
                                         format.format, &box) != Gdiplus::Ok)
        return layout;
    // Wine's answer keeps the layout's corner whatever the alignment: place the measured size the
    // way DrawString places the text.
    auto aligned = [](Gdiplus::StringAlignment alignment, float start, float room, float extent) {
        // Measuring 40 wide in a layout at x 10 that is 100 wide: centred gives 10 + (100 - 40) /
        // 2 = 40, far gives 10 + 100 - 40 = 70, and near keeps 10.
        if (alignment == Gdiplus::StringAlignmentCenter) return start + (room - extent) / 2;
        if (alignment == Gdiplus::StringAlignmentFar) return start + room - extent;
        return start;
    };
    // The measured size is clipped to the layout, so it never exceeds the room given. GetAlignment
    // then places x and GetLineAlignment places y.
    float width = std::min(box.Width, layout.width), height = std::min(box.Height, layout.height);
    return {aligned(format.format->GetAlignment(), layout.x, layout.width, width),
            aligned(format.format->GetLineAlignment(), layout.y, layout.height, height), width, height};
}

}  // namespace platform
