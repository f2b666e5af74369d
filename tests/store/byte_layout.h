// Reading and writing little-endian numbers at byte offsets, for tests that build or inspect the
// program's files from their layout tables rather than through the code under test.
#pragma once
#include <cstdint>
#include <string>

namespace bytes {

inline void Put(std::string& file, std::size_t offset, int size, std::int64_t value) {
    for (int i = 0; i < size; ++i) file[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline std::int64_t Get(const std::string& file, std::size_t offset, int size) {
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i) value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(file[offset + i])) << (8 * i);
    if (size < 8 && (value >> (8 * size - 1)) & 1) value |= ~0ull << (8 * size);  // sign
    return static_cast<std::int64_t>(value);
}

inline void PutText(std::string& file, std::size_t offset, std::size_t width, const std::string& ansi) {
    std::string field = ansi;
    field.resize(width, ' ');
    file.replace(offset, width, field);
}

}  // namespace bytes
