#include "shell/system_actions.h"

#include <string>

#include "base/globals.h"
#include "base/registry_access.h"
#include "base/text.h"
#include "platform/registry.h"

namespace vyr {

namespace {

const std::string kRunKey = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const std::string kRunValue = "VYR Zevarev";

std::string RunValue() { return TrimNull(ResultText(RegReadValue(kRunKey, kRunValue))); }

}  // namespace

int SetAutoRun(bool enable) {
    const std::string command = AppPath + AppFileName + ".exe";
    const std::string current = RunValue();
    if (current == command && enable) return 1;
    if (current != command && !enable) return 0;
    if (enable)
        RegWriteValue(kRunKey, kRunValue, command, platform::kRegSz);
    else
        DeleteRegValue(kRunKey, kRunValue);
    return RunValue() == command ? 1 : 0;
}

}  // namespace vyr
