// The executable carries its icon and every skin picture as resources, loadable by name the way
// the program loads them: a "CUSTOM" resource holding a PNG of the size the windows draw it at.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A skin resource name with the pixel size its PNG header must state.
struct Skin {
    const char* name;
    unsigned width, height;
};

const Skin kSkins[] = {
    {"LOGO", 128, 128},          {"MENUSELECT", 248, 38},      {"MENUMOUSEDOWN", 248, 38},
    {"MENUUPUNSELECT", 248, 25}, {"MENUUPSELECT", 248, 25},    {"MENUDOWNUNSELECT", 248, 25},
    {"MENUDOWNSELECT", 248, 25}, {"MENUSPACE", 248, 5},        {"MENUBODY", 268, 38},
    {"MENUTOP", 268, 12},        {"MENUBOTTOM", 268, 12},      {"BORDER", 190, 190},
    {"NODROP", 64, 64},          {"ADDICON", 110, 110},        {"REPLACEICON", 64, 64},
    {"DELICON", 640, 128},       {"BACKSELECTCOLOR", 128, 128},
};

// Reads four bytes as a big-endian unsigned value, the byte order PNG uses for the header's width
// and height.
unsigned BigEndian(const unsigned char* bytes) {
    return (unsigned(bytes[0]) << 24) | (unsigned(bytes[1]) << 16) | (unsigned(bytes[2]) << 8) | bytes[3];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::puts("usage: resources PROGRAM.exe");
        return 2;
    }
    HMODULE module = LoadLibraryExA(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) {
        std::printf("FAIL: cannot load %s as data\n", argv[1]);
        return 1;
    }
    int failures = 0;
    // Each failing skin is reported and counted and the loop goes on, so one run lists all bad
    // resources.
    for (const Skin& skin : kSkins) {
        HRSRC found = FindResourceA(module, skin.name, "CUSTOM");
        HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
        auto data = loaded ? static_cast<const unsigned char*>(LockResource(loaded)) : nullptr;
        DWORD size = found ? SizeofResource(module, found) : 0;
        static const unsigned char kPng[8] = {137, 80, 78, 71, 13, 10, 26, 10};
        // 33 bytes cover the 8-byte signature and the whole header chunk, CRC included, which
        // holds width, height and colour type; shorter data is never read.
        if (!data || size < 33 || std::memcmp(data, kPng, 8) != 0) {
            std::printf("FAIL: %s is not a PNG resource\n", skin.name);
            ++failures;
            continue;
        }
        // Width sits at offset 16 and height at 20, after the signature and the chunk's 4-byte
        // length and 4-byte type.
        unsigned width = BigEndian(data + 16), height = BigEndian(data + 20);
        // Colour type 6 is PNG's truecolour with alpha; a wrong size or type counts as one failure
        // for this skin.
        if (width != skin.width || height != skin.height || data[25] != 6) {
            std::printf("FAIL: %s is %ux%u colour type %u\n", skin.name, width, height, data[25]);
            ++failures;
        }
    }
    // Resource 1, loaded at 48 by 48, is taken as the program icon; it is destroyed at once
    // because only its presence is checked.
    HICON icon = static_cast<HICON>(LoadImageA(module, MAKEINTRESOURCEA(1), IMAGE_ICON, 48, 48, 0));
    if (!icon) {
        std::puts("FAIL: no program icon");
        ++failures;
    } else {
        DestroyIcon(icon);
    }
    FreeLibrary(module);
    std::printf("%s\n", failures ? "FAILED" : "ok");
    return failures ? 1 : 0;
}
