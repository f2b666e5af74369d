// Feeds arbitrary bytes to the icon-file and icon-group readers as a dropped file would, and to
// the simulated desktop's reader of program resources, and touches every byte they hand back, so
// that a read outside the data shows under the sanitizers. Seed it with the PE test fixtures.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "items/icon_directory.h"
#include "platform/sim/pe_resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    volatile unsigned sum = 0;
    if (auto entries = vyr::ReadIconFileDirectory(bytes)) {
        for (const vyr::IconEntry& entry : *entries)
            if (auto image = vyr::IconFileImage(bytes, entry)) {
                for (char c : *image) sum = sum + static_cast<unsigned char>(c);
                (void)vyr::StartsWithPngSignature(*image);
            }
        if (auto chosen = vyr::ChooseIconFileEntry(bytes, *entries)) {
            if (*chosen >= entries->size() || !vyr::IconFileImage(bytes, (*entries)[*chosen])) __builtin_trap();
        }
    }
    if (auto entries = vyr::ReadIconGroup(bytes)) {
        if (vyr::kIconHeaderSize + entries->size() * vyr::kIconGroupEntrySize > size) __builtin_trap();
        if (auto chosen = vyr::ChooseIconGroupEntry(*entries)) {
            const vyr::IconEntry& entry = (*entries)[*chosen];
            if (entry.bitsPerPixel < 1 || entry.bitsPerPixel > 32) __builtin_trap();
        }
        std::int64_t index = size ? static_cast<std::int8_t>(data[0]) : 0;
        if (auto position = vyr::IconGroupPosition(entries->size(), index)) {
            if (*position >= entries->size()) __builtin_trap();
        }
    }
    for (const sim::pe::ResourceId& name : sim::pe::ResourceNames(bytes, {sim::pe::kTypeGroupIcon, {}}))
        if (auto group = sim::pe::FindResource(bytes, {sim::pe::kTypeGroupIcon, {}}, name))
            for (char c : *group) sum = sum + static_cast<unsigned char>(c);
    return 0;
}
