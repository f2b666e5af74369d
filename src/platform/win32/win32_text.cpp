/*
 * Converts between UTF-16, UTF-8 and the system ANSI code page. Each conversion asks the system
 * for the output length first, then fills a buffer of that size. Empty input returns at once, and
 * a failed length query yields an empty result. Ansi and Utf8 go through UTF-16 as the middle
 * step.
 */
#include <windows.h>

#include "platform/text.h"
#include "platform/win32/convert.h"

namespace platform {

std::string ToAnsi(std::u16string_view text) {
    if (text.empty()) return {};
    // This relies on wchar_t being 16 bits, as it is on Windows, so UTF-16 units pass through
    // unchanged.
    auto wide = reinterpret_cast<const wchar_t*>(text.data());
    int length = WideCharToMultiByte(CP_ACP, 0, wide, static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide, static_cast<int>(text.size()), out.data(), length, nullptr, nullptr);
    return out;
}

std::u16string FromAnsi(std::string_view ansi) {
    if (ansi.empty()) return {};
    int length = MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), nullptr, 0);
    std::u16string out(static_cast<std::size_t>(length), u'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()),
                        reinterpret_cast<wchar_t*>(out.data()), length);
    return out;
}

// True for bytes that start a two-byte character in the ANSI code page.
bool IsAnsiLeadByte(std::uint8_t byte) { return IsDBCSLeadByte(byte) != 0; }

}  // namespace platform

namespace platform::win32 {

static std::wstring Wide(std::string_view text, UINT codePage) {
    if (text.empty()) return {};
    int length = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), out.data(), length);
    return out;
}

static std::string Narrow(const std::wstring& text, UINT codePage) {
    if (text.empty()) return {};
    int length = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), out.data(), length, nullptr, nullptr);
    return out;
}

// Characters the ANSI code page lacks come out as its default character, so converting UTF-8 to
// ANSI and back can lose text.
std::string Ansi(std::string_view utf8) { return Narrow(Wide(utf8, CP_UTF8), CP_ACP); }
std::string Utf8(std::string_view ansi) { return Narrow(Wide(ansi, CP_ACP), CP_UTF8); }

}  // namespace platform::win32
