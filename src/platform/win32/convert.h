// UTF-8 of the core <-> the ANSI code page of the A entry points.
#pragma once
#include <string>
#include <string_view>

namespace platform::win32 {
std::string Ansi(std::string_view utf8);
std::string Utf8(std::string_view ansi);
}
