/*
 * Sets up COM once for the user-interface thread and moves text between the core's UTF-8 and the
 * UTF-16 inside BSTR and VARIANT. Each conversion makes two calls: one that measures, then one
 * that fills a buffer of exactly that size.
 */
#include "platform/win32/com.h"

#include <ole2.h>

namespace platform::win32 {

// The function-local static runs OleInitialize only on the first call. A failure is remembered,
// and every later call reports false without trying again.
bool EnsureComInitialised() {
    // The program has one user-interface thread, and COM stays initialised until the process ends.
    static const bool initialised = SUCCEEDED(OleInitialize(nullptr));
    return initialised;
}

std::string Utf8FromWide(const wchar_t* text, int length) {
    if (!text || length <= 0) return {};
    // Called with no buffer, this returns the byte count. A failed conversion gives 0, and so an
    // empty string.
    int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

Bstr::Bstr(std::string_view utf8) {
    int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    // An empty input still gets a non-null, empty BSTR. It has zero characters and its terminator.
    value_ = SysAllocStringLen(nullptr, static_cast<UINT>(length));
    if (value_ && length > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), value_, length);
}

std::string Bstr::Utf8() const { return Utf8FromWide(value_, static_cast<int>(SysStringLen(value_))); }

void Variant::Text(Variant& variant, std::string_view utf8) {
    VariantClear(&variant.value_);
    V_VT(&variant.value_) = VT_BSTR;
    V_BSTR(&variant.value_) = Bstr(utf8).Detach();
}

bool Variant::ToText(std::string& out) const {
    VARIANT converted;
    VariantInit(&converted);
    if (FAILED(VariantChangeType(&converted, const_cast<VARIANT*>(&value_), 0, VT_BSTR))) return false;
    out = Utf8FromWide(V_BSTR(&converted), static_cast<int>(SysStringLen(V_BSTR(&converted))));
    VariantClear(&converted);
    return true;
}

bool Variant::ToNumber(std::int32_t& out) const {
    VARIANT converted;
    VariantInit(&converted);
    if (FAILED(VariantChangeType(&converted, const_cast<VARIANT*>(&value_), 0, VT_I4))) return false;
    out = V_I4(&converted);
    return true;
}

}  // namespace platform::win32
