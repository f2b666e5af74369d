#include "store/record_codec.h"

#include <algorithm>

#include "platform/text.h"

namespace vyr {

namespace {

// ASCII is the same in every ANSI code page, and it is what nearly every field holds, so it is
// converted here without a call across the platform boundary.
bool IsAscii(std::u16string_view chars) {
    return std::all_of(chars.begin(), chars.end(), [](char16_t c) { return c < 0x80; });
}

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string CutAnsiField(std::string ansi, std::size_t width, const std::function<bool(std::uint8_t)>& isLeadByte) {
    if (ansi.size() <= width) return ansi;
    std::size_t end = 0;
    while (end < width) {
        std::size_t length = isLeadByte(static_cast<std::uint8_t>(ansi[end])) ? 2 : 1;
        if (end + length > width) break;
        end += length;
    }
    ansi.resize(end);
    return ansi;
}

void RecordWriter::PutText(const std::u16string& chars, std::size_t width) {
    if (chars.empty()) return Zeros(width);
    std::size_t start = out_.size();
    if (IsAscii(chars)) {
        std::size_t count = std::min(chars.size(), width);
        out_.resize(start + count);
        for (std::size_t i = 0; i < count; ++i) out_[start + i] = static_cast<char>(chars[i]);
    } else {
        out_ += CutAnsiField(platform::ToAnsi(chars), width, platform::IsAnsiLeadByte);
    }
    out_.resize(start + width, ' ');
}

std::string_view RecordReader::Bytes(std::size_t count) {
    if (!Fits(count)) return {};
    std::string_view bytes = in_.substr(pos_, count);
    pos_ += count;
    return bytes;
}

std::u16string RecordReader::GetText(std::size_t width) {
    std::string_view bytes = in_.substr(pos_, width);
    pos_ += width;
    if (!IsAscii(bytes)) return platform::FromAnsi(bytes);
    // Never written: all NUL, kept as such so that it is written back as NUL.
    if (bytes.find_first_not_of('\0') == std::string_view::npos) return {};
    return std::u16string(bytes.begin(), bytes.end());
}

}  // namespace vyr
