// The yardstick of the memory figure: a window and a message loop, nothing else, importing the
// same system libraries as the program. It runs until its window is closed.
#include <windows.h>
#include <commctrl.h>
#include <gdiplus.h>
#include <imm.h>
#include <ole2.h>
#include <shlobj.h>
#include <winver.h>

namespace {

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(window, message, w, l);
}

// Never called: it only keeps one import of each library the program links.
void KeepImports() {
    ImmAssociateContext(nullptr, nullptr);
    InitCommonControls();
    Gdiplus::GdiplusShutdown(0);
    SHGetSpecialFolderPathA(nullptr, nullptr, 0, FALSE);
    RegCloseKey(nullptr);
    GetStockObject(WHITE_BRUSH);
    CoUninitialize();
    SysFreeString(nullptr);
    GetFileVersionInfoSizeA(nullptr, nullptr);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    if (commandLine && lstrcmpA(commandLine, "--keep-imports") == 0) KeepImports();
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "HelloWindow";
    RegisterClassA(&windowClass);
    CreateWindowExA(0, "HelloWindow", "Hello window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                    nullptr, instance, nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}
