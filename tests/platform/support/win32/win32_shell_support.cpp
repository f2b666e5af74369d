// Test support only: the recorder's path comes from the build, and messages are posted to the
// window as the shell and the keyboard would post them, then pumped here.
#include <windows.h>

#include "platform/files.h"
#include "shell_support.h"

namespace {

// TranslateMessage runs before dispatch so key messages produce their character messages, as in a
// normal loop.
void PumpMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// Posting alone would only queue the message; pumping at once runs the window's handler before the
// test checks its log.
void PostAndPump(platform::WindowHandle window, UINT message, WPARAM wParam, LPARAM lParam) {
    PostMessageA(reinterpret_cast<HWND>(window), message, wParam, lParam);
    PumpMessages();
}

}  // namespace

namespace contract {

// VYR_ARG_RECORDER is a build-time path that may use forward slashes; they are turned into
// backslashes.
std::string RecorderProgram() {
    std::string path = VYR_ARG_RECORDER;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

// The variable is set in this process, so programs it starts afterwards inherit it.
void SetRecordFile(const std::string& path) { SetEnvironmentVariableA("VYR_ARG_RECORD_FILE", path.c_str()); }

std::optional<LaunchRecord> ReadLaunchRecord(const std::string& path) {
    // Polls every 100 ms for up to 15 seconds; the file holds the command line, the folder and the
    // show command, separated by CRLF.
    for (int waited = 0; waited < 15000; waited += 100) {
        if (auto bytes = platform::ReadWholeFile(path)) {
            LaunchRecord record;
            std::size_t first = bytes->find("\r\n"), second = bytes->find("\r\n", first + 2);
            if (first == std::string::npos || second == std::string::npos) return std::nullopt;
            record.commandLine = bytes->substr(0, first);
            record.folder = bytes->substr(first + 2, second - first - 2);
            // std::stoi throws if the third part is not a number.
            record.showCommand = std::stoi(bytes->substr(second + 2));
            return record;
        }
        Sleep(100);
    }
    return std::nullopt;
}

void DeliverTrayMouse(platform::WindowHandle window, std::uint32_t callbackMessage, std::uint32_t mouseMessage) {
    PostAndPump(window, callbackMessage, 0, mouseMessage);
}

void DeliverHotKey(platform::WindowHandle window, int id, std::uint32_t modifiers, std::uint32_t virtualKey) {
    // WM_HOTKEY carries the id in wParam, the modifiers in the low word of lParam and the key in
    // the high word.
    PostAndPump(window, WM_HOTKEY, id, MAKELPARAM(modifiers, virtualKey));
}

void DeliverTaskbarCreated(platform::WindowHandle window) {
    // RegisterWindowMessageA returns the same id system-wide for the same name, which is the id
    // the window compares against.
    PostAndPump(window, RegisterWindowMessageA("TaskbarCreated"), 0, 0);
}

}  // namespace contract
