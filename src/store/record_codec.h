// Little-endian fixed-layout records, as the settings, item and backup files hold them. One
// field list per record type serves both directions: a record is described once, as a function
// template over the codec, and written with RecordWriter or read with RecordReader.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "store/item_store.h"

namespace vyr {

// The ANSI form of a text cut to at most `width` bytes without splitting a two-byte character
// (`isLeadByte` says which bytes begin one); shorter results are for the caller to pad.
std::string CutAnsiField(std::string ansi, std::size_t width, const std::function<bool(std::uint8_t)>& isLeadByte);

class RecordWriter {
public:
    explicit RecordWriter(std::string& out) : out_(out) {}

    void Int32(std::int32_t value) { Put(static_cast<std::uint32_t>(value), 4); }
    void Int16(std::int16_t value) { Put(static_cast<std::uint16_t>(value), 2); }
    void Byte(std::uint8_t value) { out_ += static_cast<char>(value); }
    void Bool16(bool value) { Int16(value ? -1 : 0); }
    void Bool8(bool value) { Byte(value ? 1 : 0); }
    // ANSI, left-aligned and space-filled; a field never written is all NUL bytes.
    template <std::size_t N>
    void Text(const FixedText<N>& text) {
        PutText(text.Raw(), N);
    }
    void Zeros(std::size_t count) { out_.append(count, '\0'); }
    void Bytes(std::string_view bytes) { out_ += bytes; }

private:
    void Put(std::uint32_t value, int size) {
        char bytes[4];
        for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        out_.append(bytes, static_cast<std::size_t>(size));
    }
    void PutText(const std::u16string& chars, std::size_t width);

    std::string& out_;
};

// Reads fields in order; a read past the end fails the reader (a number then reads as 0, a text
// is left alone), so a caller checks ok() once after the record.
class RecordReader {
public:
    // A reader that skips texts reads only the numbers, to check a file before it is used.
    enum class Texts { Read, Skip };
    explicit RecordReader(std::string_view in, Texts texts = Texts::Read) : in_(in), skipTexts_(texts == Texts::Skip) {}

    void Int32(std::int32_t& value) { value = static_cast<std::int32_t>(Get(4)); }
    void Int16(std::int16_t& value) { value = static_cast<std::int16_t>(Get(2)); }
    void Byte(std::uint8_t& value) { value = static_cast<std::uint8_t>(Get(1)); }
    void Bool16(bool& value) { value = Get(2) != 0; }
    void Bool8(bool& value) { value = Get(1) != 0; }
    template <std::size_t N>
    void Text(FixedText<N>& text) {
        if (!Fits(N)) return;
        if (skipTexts_)
            pos_ += N;
        else
            text.FillRaw([this](char16_t* to) { return ReadText(N, to); });
    }
    void Zeros(std::size_t count) { Skip(count); }
    std::string_view Bytes(std::size_t count);
    // The next bytes without moving on; empty when fewer remain.
    std::string_view Peek(std::size_t count) const { return count <= remaining() ? in_.substr(pos_, count) : std::string_view(); }
    void Skip(std::size_t count) {
        if (Fits(count)) pos_ += count;
    }

    bool ok() const { return ok_; }
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return in_.size() - pos_; }

private:
    bool Fits(std::size_t count) {
        if (ok_ && count <= in_.size() - pos_) return true;
        ok_ = false;
        return false;
    }
    std::uint32_t Get(int size) {
        if (!Fits(static_cast<std::size_t>(size))) return 0;
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i) value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(in_[pos_ + i])) << (8 * i);
        pos_ += static_cast<std::size_t>(size);
        return value;
    }
    // Reads a field's `width` characters into `to`; false for a field never written (all NUL).
    bool ReadText(std::size_t width, char16_t* to);

    std::string_view in_;
    std::size_t pos_ = 0;
    bool ok_ = true;
    bool skipTexts_ = false;
};

}  // namespace vyr
