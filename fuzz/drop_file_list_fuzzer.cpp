// The file list of a drag comes from another program: any bytes must read without going outside
// the block, and every name taken must lie inside it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/drop_file_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::DropFileList list = platform::ReadDropFileList(data, size, 1024);
    std::size_t bytes = 0;
    for (const auto& name : list.ansi) bytes += name.size() + 1;
    for (const auto& name : list.utf16) bytes += 2 * (name.size() + 1);
    if (list.Count() > 1024 || (list.Count() && bytes > size - platform::kDropFilesHeaderSize)) std::abort();
    return 0;
}
