#include "store/record_codec.h"

#include <algorithm>

#include "platform/text.h"

namespace vyr {

// ASCII is the same in every ANSI code page and it is what nearly every field holds, so texts
// are converted here as ASCII first, in loops the compiler can run many characters at a time,
// and handed to the platform's conversion only when they turn out to be something else.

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
    std::size_t count = std::min(chars.size(), width);
    out_.resize(start + width, ' ');
    // Narrowed as ASCII in one pass; a field that turns out not to be is converted again.
    char* to = out_.data() + start;
    const char16_t* from = chars.data();
    char16_t bits = 0;
    for (std::size_t i = 0; i < count; ++i) {
        bits |= from[i];
        to[i] = static_cast<char>(from[i]);
    }
    if (bits < 0x80) return;
    std::string ansi = CutAnsiField(platform::ToAnsi(chars), width, platform::IsAnsiLeadByte);
    ansi.resize(width, ' ');
    out_.replace(start, width, ansi);
}

std::string_view RecordReader::Bytes(std::size_t count) {
    if (!Fits(count)) return {};
    std::string_view bytes = in_.substr(pos_, count);
    pos_ += count;
    return bytes;
}

bool RecordReader::ReadText(std::size_t width, char16_t* to) {
    std::string_view bytes = in_.substr(pos_, width);
    pos_ += width;
    const char* from = bytes.data();
    unsigned char bits = 0;
    for (std::size_t i = 0; i < width; ++i) {
        bits |= static_cast<unsigned char>(from[i]);
        to[i] = static_cast<unsigned char>(from[i]);
    }
    if (bits >= 0x80) {
        // A code page of two-byte characters gives fewer characters than bytes.
        std::u16string wide = platform::FromAnsi(bytes);
        std::size_t count = std::min(wide.size(), width);
        std::copy_n(wide.data(), count, to);
        std::fill(to + count, to + width, u'\0');
    }
    return bits != 0;
}

}  // namespace vyr
