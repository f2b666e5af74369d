// What the shell, the keyboard and a started program do in the contract tests, each backend by its
// own means: a real program started through the shell and posted messages on Windows, the
// recorded calls and the injected events on the simulated desktop.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui.h"

namespace contract {

// The small program that records how it was started.
std::string RecorderProgram();
// Where its next start writes the record.
void SetRecordFile(const std::string& path);

struct LaunchRecord {
    std::string commandLine;
    std::string folder;
    int showCommand = -1;  // -1: none given
};
// The record of the recorder's last start, waited for a few seconds.
std::optional<LaunchRecord> ReadLaunchRecord(const std::string& path);

// Each lets the window hear the message, then runs the thread's pending messages.
void DeliverTrayMouse(platform::WindowHandle window, std::uint32_t callbackMessage, std::uint32_t mouseMessage);
void DeliverHotKey(platform::WindowHandle window, int id, std::uint32_t modifiers, std::uint32_t virtualKey);
void DeliverTaskbarCreated(platform::WindowHandle window);

}  // namespace contract
