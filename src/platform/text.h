// Text at the system boundary. The core holds text as UTF-8; the system's ANSI entry points
// take the ANSI code page, so every string crossing into the platform is converted here.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// UTF-16 -> ANSI code page. Characters the code page lacks become '?', as the system does.
std::string ToAnsi(std::u16string_view text);
// ANSI code page -> UTF-16. NUL bytes are kept as NUL characters.
std::u16string FromAnsi(std::string_view ansi);
// True when the byte starts a two-byte character of the ANSI code page (never on single-byte pages).
bool IsAnsiLeadByte(std::uint8_t byte);

}  // namespace platform
