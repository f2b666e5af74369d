// A second start while the program runs ends at once, silently and without touching the disk. The
// running instance is stood in for by holding its single-instance mark.
#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::puts("usage: single_instance PROGRAM.exe");
        return 2;
    }
    char appData[MAX_PATH] = {};
    if (!SHGetSpecialFolderPathA(nullptr, appData, CSIDL_APPDATA, TRUE)) return 2;
    // A start that runs writes the settings file on its way out.
    const std::string settings = std::string(appData) + "\\Quenmar\\VYR Zevarev\\VYRCfg.cfg";
    DeleteFileA(settings.c_str());

    HANDLE mark = CreateMutexA(nullptr, FALSE, "Local\\VYR Zevarev Single Instance");
    if (!mark || GetLastError() == ERROR_ALREADY_EXISTS) {
        std::puts("FAIL: the mark is held by another process already");
        return 1;
    }
    STARTUPINFOA startup = {sizeof startup};
    PROCESS_INFORMATION process = {};
    std::string command = std::string("\"") + argv[1] + "\"";
    if (!CreateProcessA(argv[1], command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::puts("FAIL: cannot start the program");
        return 1;
    }
    DWORD waited = WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    CloseHandle(mark);

    if (waited != WAIT_OBJECT_0 || code != 0) {
        std::printf("FAIL: the second start did not end cleanly (wait %lu, exit code %lu)\n", waited, code);
        return 1;
    }
    if (GetFileAttributesA(settings.c_str()) != INVALID_FILE_ATTRIBUTES) {
        std::puts("FAIL: the second start wrote its settings");
        return 1;
    }
    std::puts("ok");
    return 0;
}
