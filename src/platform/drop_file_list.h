// The file list of a drag (the CF_HDROP block: a 20-byte DROPFILES header, then NUL-terminated
// names ending in an empty one), read with every offset checked against the block's size. The
// block comes from another program and may say anything.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

constexpr std::size_t kDropFilesHeaderSize = 20;  // offset, point (2 x 4), non-client, wide
constexpr std::size_t kDropFilesOffsetAt = 0;
constexpr std::size_t kDropFilesWideAt = 16;

struct DropFileList {
    bool wide = false;
    std::vector<std::string> ansi;          // names as stored, when !wide
    std::vector<std::u16string> utf16;      // names as stored, when wide
    std::size_t Count() const { return wide ? utf16.size() : ansi.size(); }
};

// Empty when the header is short or its offset points outside the block. Reading stops at the
// empty name, at the end of the block (an unterminated last name is not taken) and after
// `maxNames` names. Empty names never appear in the result.
DropFileList ReadDropFileList(const std::uint8_t* block, std::size_t size, std::size_t maxNames);

}  // namespace platform
