// Feeds the registry layer fuzzed key paths, value names, texts and types on the simulated
// registry. After every input: a path splits into parts of itself; a stored text reads back as
// written (cut to nothing past the read buffer); a stored number reads back as a number; a
// decimal number the user could type is taken; deleting the value leaves nothing to read.
#include <cstdlib>
#include <regex>
#include <string>

#include "fuzz_store.h"
#include "platform/registry.h"
#include "platform/sim/sim.h"
#include "platform/text.h"
#include "base/registry_access.h"
#include "base/text.h"

namespace {

const char* const kRoots[] = {"HKEY_CURRENT_USER", "hkey_local_machine", "HKEY_CLASSES_ROOT", "HKEY_USERS", "HKCU", ""};

bool IsDecimalNumber(const std::string& text) {
    static const std::regex kDecimal(R"([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]{1,3})?)");
    return text.size() < 40 && std::regex_match(text, kDecimal);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sim::Reset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vyr;
    fuzz::Input in(data, size);
    const std::uint8_t choice = in.Byte();
    const std::uint32_t type = (choice >> 3) % 9;
    const std::string path = kRoots[choice % 6] + std::string(in.Run());
    const std::string name(in.Run());
    const std::string text(in.Rest());

    std::string subKey = "x", lastPart = "x";
    platform::RegKey root = ParseRegPath(path, subKey, lastPart);
    fuzz::Require(path.ends_with(subKey) && path.ends_with(lastPart) && lastPart.find('\\') == std::string::npos);
    if (root == 0) return 0;

    long status = RegWriteValue(path, name, text, type);
    if (type == platform::kRegDword && IsDecimalNumber(text) && std::abs(std::strtod(text.c_str(), nullptr)) < 2e9)
        fuzz::Require(status == platform::kErrorSuccess || status == platform::kErrorBadPathname);
    if (status != platform::kErrorSuccess) return 0;
    RegResult read = RegReadValue(path, name);
    if (type == platform::kRegSz || type == platform::kRegExpandSz) {
        const std::string ansi = platform::ToAnsi(Utf16(text));
        const std::string expected = ansi.size() <= 1024 ? Utf8(platform::FromAnsi(ansi)) : std::string();
        fuzz::Require(std::holds_alternative<std::string>(read) || expected.empty());
        fuzz::Require(ResultText(read) == expected);
    } else if (type == platform::kRegDword) {
        fuzz::Require(std::holds_alternative<std::int32_t>(read));
    }
    if (type == platform::kRegSz || type == platform::kRegExpandSz || type == platform::kRegDword) {
        fuzz::Require(DeleteRegValue(path, name) == platform::kErrorSuccess);
        fuzz::Require(IsEmpty(RegReadValue(path, name)));
    }
    DeleteRegKey(path, "");
    return 0;
}
