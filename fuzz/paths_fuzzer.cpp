// Feeds path normalisation fuzzed paths under a fuzzed environment and Windows folder spelling.
// After every input: no quote is left; a path that names its drive and no variable keeps its
// drive and every name in it, with runs of backslashes made single; a network path keeps its
// leading double backslash.
#include <cctype>
#include <string>

#include "fuzz_store.h"
#include "platform/sim/sim.h"
#include "base/globals.h"
#include "base/paths.h"
#include "base/text.h"

namespace {

const char* const kWindowsFolders[] = {"C:\\WINDOWS", "C:\\windows", "C:\\Windows", "D:\\WinNT"};

// Quotes gone and runs of backslashes made single, but for a leading pair.
std::string Tidied(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == '"') continue;
        if (c == '\\' && !out.empty() && out.back() == '\\' && out != "\\") continue;
        out += c;
    }
    return out;
}

bool NamesItsDrive(const std::string& path) {
    return path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' && path[2] == '\\';
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::FreshMachine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vyr;
    fuzz::Input in(data, size);
    const std::uint8_t choice = in.Byte();
    sim::SetWindowsFolder(kWindowsFolders[choice % 4]);
    WindowsPath = SpecialFolder(platform::kCsidlWindows);
    SystemPath = SpecialFolder(platform::kCsidlSystem);
    const std::string names[] = {std::string(in.Run()), std::string(in.Run())};
    for (const std::string& name : names)
        if (!name.empty() && name.find('=') == std::string::npos) sim::SetEnv(name, std::string(in.Run()));
    const std::string path(in.Rest());

    const std::string normal = NormalizePath(path, (choice & 4) != 0);
    fuzz::Require(normal.find('"') == std::string::npos || path.find('%') != std::string::npos);
    const std::string tidy = Tidied(path);
    if (path.find('%') == std::string::npos && NamesItsDrive(tidy)) fuzz::Require(normal == TrimNull(tidy));
    if (path.find('%') == std::string::npos && tidy.starts_with("\\\\") && tidy.size() > 2 && tidy[2] != '?')
        fuzz::Require(normal.starts_with("\\\\"));
    for (const std::string& name : names)
        if (!name.empty()) sim::UnsetEnv(name);
    return 0;
}
