/*
 * Puts shell and desktop calls behind the program's own types: running files, the Run dialog, the
 * recycle bin, drive roots, the error mode, and finding or showing other windows. UTF-8 text goes
 * in through Ansi and comes back through Utf8. Empty optional strings reach the shell as null
 * pointers through OrNull. Two entry points are looked up in shell32 at run time through
 * Shell32Export, so a system without them makes those calls do nothing instead of stopping the
 * program from loading.
 */
#include <windows.h>
#include <shellapi.h>

#include "platform/desktop_windows.h"
#include "platform/drives.h"
#include "platform/shell_actions.h"
#include "platform/win32/convert.h"

using platform::win32::Ansi;
using platform::win32::Utf8;

namespace {

// An empty text stands for an absent one.
const char* OrNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

// shell32 stays loaded for the life of the process once the shell has been asked anything. The
// export's real type is the caller's to state.
template <typename Proc>
Proc Shell32Export(const char* nameOrOrdinal) {
    // An already loaded shell32 is reused without taking another reference, and the LoadLibrary
    // reference is never freed.
    HMODULE shell32 = GetModuleHandleA("shell32.dll");
    if (!shell32) shell32 = LoadLibraryA("shell32.dll");
    FARPROC found = shell32 ? GetProcAddress(shell32, nameOrOrdinal) : nullptr;
    // Going through void* turns the FARPROC into the caller's function type.
    return reinterpret_cast<Proc>(reinterpret_cast<void*>(found));
}

}  // namespace

namespace platform {

int ShellExecuteFile(const ShellExecuteRequest& request) {
    std::string verb = Ansi(request.verb), file = Ansi(request.file), parameters = Ansi(request.parameters),
                directory = Ansi(request.directory);
    HINSTANCE result = ShellExecuteA(reinterpret_cast<HWND>(request.owner), OrNull(verb), file.c_str(),
                                     OrNull(parameters), OrNull(directory), request.showCommand);
    // A value above 32 means the shell started the action; 32 or less is its error code.
    return static_cast<int>(reinterpret_cast<INT_PTR>(result));
}

bool ShowShellRunDialog() {
    using RunDialogProc = void(WINAPI*)(HWND, HICON, LPCVOID, LPCVOID, LPCVOID, UINT);
    // The Run dialog is found by ordinal, not by name; without that export the call reports false.
    auto run = Shell32Export<RunDialogProc>(MAKEINTRESOURCEA(61));
    if (!run) return false;
    run(nullptr, nullptr, nullptr, nullptr, nullptr, 0);
    return true;
}

// A null root empties the bin on every drive; the result is the shell's HRESULT.
long EmptyRecycleBins(std::uint32_t flags) { return SHEmptyRecycleBinA(nullptr, nullptr, flags); }

void RefreshRecycleBinIcon() {
    using UpdateProc = void(WINAPI*)();
    if (auto update = Shell32Export<UpdateProc>("SHUpdateRecycleBinIcon")) update();
}

int DeleteToRecycleBin(const std::vector<std::string>& paths, std::uint16_t flags) {
    // An empty list is answered at once, without calling the shell.
    if (paths.empty()) return 0x402;
    // Each path ends in a NUL and the list in one more.
    std::string list;
    // For example, C:\a and C:\b become C:\a, NUL, C:\b, NUL, NUL.
    for (const std::string& path : paths) {
        list += Ansi(path);
        list += '\0';
    }
    list += '\0';
    SHFILEOPSTRUCTA operation = {};
    operation.wFunc = FO_DELETE;
    operation.pFrom = list.c_str();
    operation.fFlags = flags;
    return SHFileOperationA(&operation);
}

std::uint32_t DriveType(const std::string& root) { return GetDriveTypeA(Ansi(root).c_str()); }

std::vector<std::string> LogicalDriveRoots(std::uint32_t bufferChars) {
    std::string buffer(bufferChars, '\0');
    DWORD length = GetLogicalDriveStringsA(bufferChars, buffer.data());
    // Too small a buffer is answered with the size it needs: nothing in it can be trusted then.
    if (length == 0 || length >= bufferChars) return {};
    std::vector<std::string> roots;
    for (std::size_t start = 0; start < length;) {
        std::size_t end = buffer.find('\0', start);
        // The clamp keeps a missing NUL from running past the reported length, and empty pieces
        // are skipped.
        if (end == std::string::npos || end > length) end = length;
        if (end > start) roots.push_back(Utf8(buffer.substr(start, end - start)));
        start = end + 1;
    }
    return roots;
}

// Returns the mode that was in force before this call.
std::uint32_t SetErrorModeFlags(std::uint32_t mode) { return SetErrorMode(mode); }

WindowHandle FindWindowByClass(WindowHandle parent, WindowHandle after, const std::string& className,
                               const std::string& title) {
    std::string ansiClass = Ansi(className), ansiTitle = Ansi(title);
    // An empty title matches any title, and a null after starts the search at the first child of
    // parent.
    HWND found = FindWindowExA(reinterpret_cast<HWND>(parent), reinterpret_cast<HWND>(after), ansiClass.c_str(),
                               OrNull(ansiTitle));
    return reinterpret_cast<WindowHandle>(found);
}

bool ShowWindowCommand(WindowHandle window, int command) {
    // ShowWindow reports whether the window was visible before the command, not whether the
    // command worked.
    return ShowWindow(reinterpret_cast<HWND>(window), command) != 0;
}

}  // namespace platform
