// The shell's own actions: opening a file through its association, the "Run" dialog, and the
// recycle bin (emptying it, refreshing its icon, moving files into it). No call throws; failures
// are results.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace platform {

// ShowWindow commands, as passed to a started program.
constexpr int kSwHide = 0;
constexpr int kSwShowNormal = 1;
constexpr int kSwShowMinimized = 2;
constexpr int kSwShowMaximized = 3;
constexpr int kSwRestore = 9;

// Results of ShellExecuteA at or below 32 are failures.
constexpr int kShellExecuteFileNotFound = 2;
constexpr int kShellExecutePathNotFound = 3;
constexpr int kShellExecuteLastError = 32;

struct ShellExecuteRequest {
    WindowHandle owner = 0;
    std::string verb;  // empty: the default verb
    std::string file;  // passed even when empty ("find" takes no file)
    std::string parameters;  // passed verbatim; empty: none
    std::string directory;   // empty: none
    int showCommand = kSwShowNormal;
};
// ShellExecuteA: the shell's result code, greater than 32 on success.
int ShellExecuteFile(const ShellExecuteRequest& request);

// The shell's "Run" dialog, shell32's export by ordinal 61, called with all six arguments zero.
// False when the export cannot be found.
bool ShowShellRunDialog();

constexpr std::uint32_t kShercNoConfirmation = 0x1;
constexpr std::uint32_t kShercNoProgressUi = 0x2;
constexpr std::uint32_t kShercNoSound = 0x4;
// SHEmptyRecycleBinA with no window and no root path (every drive): the HRESULT, 0 on success.
long EmptyRecycleBins(std::uint32_t flags);
// SHUpdateRecycleBinIcon.
void RefreshRecycleBinIcon();

constexpr std::uint16_t kFofNoConfirmation = 0x0010;
constexpr std::uint16_t kFofAllowUndo = 0x0040;
constexpr std::uint16_t kFofWantNukeWarning = 0x4000;
// SHFileOperationA with FO_DELETE over the paths (passed as one list with its double terminating
// NUL), no destination, and the caller's flags; kFofAllowUndo sends them to the recycle bin.
// Returns the shell's status, 0 on success; a path list that is empty is refused (non-zero).
int DeleteToRecycleBin(const std::vector<std::string>& paths, std::uint16_t flags);

}  // namespace platform
