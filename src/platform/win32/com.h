// COM on the user-interface thread: initialised once, on first use, for the life of the process;
// every interface pointer, BSTR and VARIANT owned by an object that releases it.
#pragma once
#include <windows.h>
#include <oleauto.h>

#include <string>
#include <string_view>
#include <utility>

namespace platform::win32 {

// OleInitialize for this thread, once; later calls do nothing. True when COM is usable.
bool EnsureComInitialised();

template <typename T>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr() { Reset(); }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ComPtr(ComPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}

    T* operator->() const { return ptr_; }
    T* get() const { return ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    // For out-parameters: releases what is held first.
    T** Out() {
        Reset();
        return &ptr_;
    }
    void** OutVoid() { return reinterpret_cast<void**>(Out()); }
    void Reset() {
        if (ptr_) ptr_->Release();
        ptr_ = nullptr;
    }

private:
    T* ptr_ = nullptr;
};

class Bstr {
public:
    Bstr() = default;
    explicit Bstr(std::string_view utf8);
    ~Bstr() { SysFreeString(value_); }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;

    BSTR get() const { return value_; }
    BSTR* Out() {
        SysFreeString(value_);
        value_ = nullptr;
        return &value_;
    }
    std::string Utf8() const;
    // Hands the string over to a new owner.
    BSTR Detach() { return std::exchange(value_, nullptr); }

private:
    BSTR value_ = nullptr;
};

class Variant {
public:
    Variant() { VariantInit(&value_); }
    ~Variant() { VariantClear(&value_); }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    // A VT_BSTR variant holding the text.
    static void Text(Variant& variant, std::string_view utf8);

    VARIANT* get() { return &value_; }
    // The value converted to text or to a 32-bit number; false when it does not convert.
    bool ToText(std::string& out) const;
    bool ToNumber(std::int32_t& out) const;

private:
    VARIANT value_;
};

// UTF-16 from the system's Unicode calls to the core's UTF-8.
std::string Utf8FromWide(const wchar_t* text, int length);

}  // namespace platform::win32
