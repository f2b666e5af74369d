// A plain window of another program for the ring's end-to-end test: it stands at the given screen
// rectangle and, on the first left click it receives, writes the file named on its command line
// and ends. It ends by itself after a minute.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

const char* clickFile = nullptr;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
            if (FILE* file = std::fopen(clickFile, "w")) {
                std::fprintf(file, "%d %d\n", LOWORD(lParam), HIWORD(lParam));
                std::fclose(file);
            }
            PostQuitMessage(0);
            return 0;
        case WM_TIMER: PostQuitMessage(1); return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::puts("usage: click_target X Y WIDTH HEIGHT CLICK-FILE");
        return 2;
    }
    clickFile = argv[5];
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    windowClass.lpszClassName = "VyrClickTarget";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, "VyrClickTarget", "Click target", WS_POPUP, std::atoi(argv[1]), std::atoi(argv[2]),
                                  std::atoi(argv[3]), std::atoi(argv[4]), nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!window) return 2;
    ShowWindow(window, SW_SHOWNOACTIVATE);
    SetTimer(window, 1, 60000, nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return static_cast<int>(message.wParam);
}
