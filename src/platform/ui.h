// Modal user interface the core asks for: message boxes, file dialogs, the wait cursor.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

constexpr std::uint32_t kMbOk = 0x00;
constexpr std::uint32_t kMbYesNo = 0x04;
constexpr std::uint32_t kMbIconError = 0x10;
constexpr std::uint32_t kMbIconQuestion = 0x20;
constexpr std::uint32_t kMbIconExclamation = 0x30;
constexpr std::uint32_t kMbIconInformation = 0x40;
constexpr std::uint32_t kMbDefButton2 = 0x100;

constexpr int kIdOk = 1;
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

// MessageBoxA with no owner, modal to all of the program's windows; returns the button chosen.
int ShowMessageBox(const std::string& text, const std::string& caption, std::uint32_t style);

using WindowHandle = std::uintptr_t;

struct FileDialogRequest {
    WindowHandle owner = 0;
    bool isSave = false;
    std::string title;
    std::string filter;        // "description|pattern|description|pattern"
    std::string proposedName;  // at most 260 characters; callers check
    std::string defaultExt;
    std::string initialDir;
};
// GetSaveFileNameA or GetOpenFileNameA with a 260-character file buffer and the flags hide
// read-only, path must exist and file must exist: the chosen path, or empty when cancelled.
std::string ShowFileDialog(const FileDialogRequest& request);

// The hourglass while a long action runs (true), the normal pointer again (false).
void SetWaitCursor(bool wait);

}  // namespace platform
