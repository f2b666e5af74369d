#include <windows.h>
#include <commdlg.h>

#include "platform/ui.h"
#include "platform/win32/convert.h"
#include "platform/win32/late_library.h"

using platform::win32::Ansi;
using platform::win32::Utf8;

namespace platform {

int ShowMessageBox(const std::string& text, const std::string& caption, std::uint32_t style) {
    // Modal to the whole program: while a question waits, a click on the ring or a menu must not
    // change what the answer will act on.
    return MessageBoxA(nullptr, Ansi(text).c_str(), Ansi(caption).c_str(), style | MB_SETFOREGROUND | MB_TASKMODAL);
}

}  // namespace platform

namespace platform {

std::string ShowFileDialog(const FileDialogRequest& request) {
    constexpr DWORD kBufferChars = 260;
    constexpr DWORD kFlags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;  // 6148
    // The filter's pairs are NUL-separated and the list ends with two NULs.
    std::string filter = Ansi(request.filter);
    for (char& c : filter)
        if (c == '|') c = '\0';
    filter.append(2, '\0');
    // One byte more than the dialog is told, so a full-length name still ends in a NUL.
    std::string file = Ansi(request.proposedName);
    file.resize(kBufferChars + 1, '\0');
    file[kBufferChars] = '\0';
    std::string fileTitle(kBufferChars - 1, ' ');
    fileTitle.resize(kBufferChars + 1, '\0');
    std::string title = Ansi(request.title), initialDir = Ansi(request.initialDir), defaultExt = Ansi(request.defaultExt);

    OPENFILENAMEA dialog = {};
    dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400A;  // the 76-byte record
    dialog.hwndOwner = reinterpret_cast<HWND>(request.owner);
    dialog.hInstance = GetModuleHandleA(nullptr);
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = kBufferChars;
    dialog.lpstrFileTitle = fileTitle.data();
    dialog.nMaxFileTitle = kBufferChars;
    dialog.lpstrInitialDir = initialDir.empty() ? nullptr : initialDir.c_str();
    dialog.lpstrTitle = title.c_str();
    dialog.Flags = kFlags;
    dialog.lpstrDefExt = defaultExt.empty() ? nullptr : defaultExt.c_str();
    static const auto getSaveName = win32::LateFunction<decltype(&GetSaveFileNameA)>("comdlg32.dll", "GetSaveFileNameA");
    static const auto getOpenName = win32::LateFunction<decltype(&GetOpenFileNameA)>("comdlg32.dll", "GetOpenFileNameA");
    auto show = request.isSave ? getSaveName : getOpenName;
    if (!show) return {};
    BOOL chosen = show(&dialog);
    if (chosen != TRUE) return {};
    return Utf8(file.c_str());
}

void SetWaitCursor(bool wait) { SetCursor(LoadCursorA(nullptr, wait ? IDC_WAIT : IDC_ARROW)); }

}  // namespace platform
