/*
 * Serves the launch and delivery checks from the simulator: the recorder program is a file on the
 * simulated disk, a launch is read back from the recorded ShellExecute requests, and tray, hot-key
 * and restart deliveries call the simulator directly, ignoring the window, callback and id given.
 */
#include "platform/sim/sim.h"
#include "shell_support.h"

namespace contract {

std::string RecorderProgram() {
    const std::string path = "C:\\Tools\\vyr_arg_recorder.exe";
    sim::WriteFile(path, "MZ");
    return path;
}

void SetRecordFile(const std::string&) {}

// The simulated shell starts nothing: what the program would have recorded is what it was asked.
std::optional<LaunchRecord> ReadLaunchRecord(const std::string&) {
    const auto& started = sim::ShellExecutions();
    // Only the latest request counts, and only when it named the recorder.
    if (started.empty() || started.back().file != RecorderProgram()) return std::nullopt;
    const platform::ShellExecuteRequest& request = started.back();
    std::string folder = request.directory;
    if (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
    // The command line is the quoted file, a space, then the parameters, even when these are
    // empty.
    return LaunchRecord{"\"" + request.file + "\" " + request.parameters, folder, request.showCommand};
}

void DeliverTrayMouse(platform::WindowHandle, std::uint32_t, std::uint32_t mouseMessage) {
    sim::ClickTrayIcon(mouseMessage);
}

void DeliverHotKey(platform::WindowHandle, int, std::uint32_t modifiers, std::uint32_t virtualKey) {
    sim::PressHotKey(modifiers, virtualKey);
}

void DeliverTaskbarCreated(platform::WindowHandle) { sim::RestartShell(); }

}  // namespace contract
