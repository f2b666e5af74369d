// Records how it was started: its whole command line, its working folder and the show command it
// was given, one per line, into the file named by VYR_ARG_RECORD_FILE or else beside itself
// (its own name with ".txt"). The record appears at once, complete, so a test can poll for it.
#include <windows.h>

#include <string>

namespace {

std::string RecordPath() {
    char buffer[MAX_PATH + 1] = {};
    DWORD length = GetEnvironmentVariableA("VYR_ARG_RECORD_FILE", buffer, sizeof buffer);
    if (length > 0 && length < sizeof buffer) return buffer;
    length = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    std::string path(buffer, length);
    std::size_t dot = path.rfind('.');
    return (dot == std::string::npos ? path : path.substr(0, dot)) + ".txt";
}

bool WriteAll(const std::string& path, const std::string& text) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    BOOL ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
    return ok && written == text.size();
}

}  // namespace

int main() {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1;
    char folder[MAX_PATH + 1] = {};
    DWORD folderLength = GetCurrentDirectoryA(sizeof folder, folder);
    std::string record = std::string(GetCommandLineA()) + "\r\n" + std::string(folder, folderLength) + "\r\n" +
                         std::to_string(show) + "\r\n";
    // Written aside and moved into place, so that a reader never sees half a record.
    const std::string path = RecordPath(), part = path + ".part";
    if (!WriteAll(part, record)) return 1;
    return MoveFileExA(part.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
