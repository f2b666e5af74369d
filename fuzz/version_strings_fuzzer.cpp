// Feeds the search of a version block fuzzed blocks and keys. Every value found lies inside the
// block: no longer than the block's characters after the key, and free of NUL characters.
#include <string>

#include "fuzz_store.h"
#include "items/version_strings.h"
#include "base/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const std::string key(in.Run());
    const std::string_view block = in.Rest();
    for (const std::string& name : vyr::VersionKeys()) {
        const std::u16string value = vyr::Utf16(vyr::FindVersionString(block, name));
        fuzz::Require(value.size() + name.size() + 2 <= block.size() / 2 || value.empty());
        fuzz::Require(value.find(u'\0') == std::u16string::npos);
    }
    const std::u16string value = vyr::Utf16(vyr::FindVersionString(block, key));
    fuzz::Require(value.size() <= block.size() / 2);
    return 0;
}
