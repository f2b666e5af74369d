/*
 * Reads the names of a dropped file list out of a raw block. ReadDropFileList checks the header
 * and the offset of the names, then picks the character width from the wide flag. It hands a
 * bounds-checked character reader to ReadNames, which collects names until the empty name that
 * ends the list.
 */
#include "platform/drop_file_list.h"

namespace platform {

namespace {

// Little-endian 32-bit read; the header size check guarantees that the four bytes at offsets 0 and
// 16 exist.
std::uint32_t Dword(const std::uint8_t* at) {
    return at[0] | static_cast<std::uint32_t>(at[1]) << 8 | static_cast<std::uint32_t>(at[2]) << 16 |
           static_cast<std::uint32_t>(at[3]) << 24;
}

template <class Char, class Read>
void ReadNames(std::size_t at, std::size_t size, std::size_t maxNames, Read read, std::vector<std::basic_string<Char>>& out) {
    std::basic_string<Char> name;
    // The loop condition lets a UTF-16 read touch at + 1 only when both bytes lie inside the
    // block.
    for (; at + sizeof(Char) <= size && out.size() < maxNames; at += sizeof(Char)) {
        Char c = read(at);
        if (c != 0) {
            name.push_back(c);
            continue;
        }
        // Two NULs in a row mark the end of the list; a name cut off by the block's end is never
        // pushed.
        if (name.empty()) return;
        out.push_back(std::move(name));
        name.clear();
    }
}

}  // namespace

DropFileList ReadDropFileList(const std::uint8_t* block, std::size_t size, std::size_t maxNames) {
    DropFileList list;
    if (!block || size < kDropFilesHeaderSize) return list;
    std::size_t offset = Dword(block + kDropFilesOffsetAt);
    // An offset that points inside the header, or at or past the block's end, leaves no names to
    // read.
    if (offset < kDropFilesHeaderSize || offset >= size) return list;
    list.wide = Dword(block + kDropFilesWideAt) != 0;
    if (list.wide)
        ReadNames<char16_t>(offset, size, maxNames,
                            [&](std::size_t at) { return static_cast<char16_t>(block[at] | block[at + 1] << 8); }, list.utf16);
    else
        ReadNames<char>(offset, size, maxNames, [&](std::size_t at) { return static_cast<char>(block[at]); }, list.ansi);
    return list;
}

}  // namespace platform
