#include <windows.h>

#include "platform/ui.h"
#include "platform/win32/convert.h"

using platform::win32::Ansi;

namespace platform {

int ShowMessageBox(const std::string& text, const std::string& caption, std::uint32_t style) {
    return MessageBoxA(nullptr, Ansi(text).c_str(), Ansi(caption).c_str(), style | MB_SETFOREGROUND);
}

}  // namespace platform
