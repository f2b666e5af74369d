/*
 * Wraps process and system queries for the rest of the program: environment, user and folder
 * names, OS and program versions, screen metrics, a single-instance check and process tuning. Text
 * comes back as UTF-8 through Utf8. A failed query gives an empty string, zero or a default record
 * rather than an error.
 */
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include "platform/system.h"
#include "platform/win32/graphics_objects.h"
#include "platform/win32/convert.h"

using platform::win32::Ansi;
using platform::win32::Utf8;

namespace platform {

std::string EnvironmentVariable(const std::string& name) {
    char buffer[1024];
    DWORD length = GetEnvironmentVariableA(Ansi(name).c_str(), buffer, sizeof buffer);
    // A value of 1024 bytes or more gives the same empty result as an unset variable, because the
    // call then reports the size it needs.
    if (length == 0 || length >= sizeof buffer) return {};
    return Utf8(std::string(buffer, length));
}

std::string LogonUserName() {
    char buffer[257];
    DWORD size = sizeof buffer;
    if (!GetUserNameA(buffer, &size)) return {};
    return Utf8(buffer);
}

std::string SpecialFolderPath(int csidl) {
    char buffer[MAX_PATH + 1] = {};
    // FALSE means a missing folder is not created.
    if (!SHGetSpecialFolderPathA(nullptr, buffer, csidl, FALSE)) return {};
    return Utf8(buffer);
}

OsVersionRecord OsVersion() {
    OSVERSIONINFOA info = {};
    info.dwOSVersionInfoSize = sizeof info;  // the 148-byte record
    OsVersionRecord record;
    if (!GetVersionExA(&info)) return record;
    record.majorVersion = info.dwMajorVersion;
    record.minorVersion = info.dwMinorVersion;
    record.buildNumber = info.dwBuildNumber;
    record.platformId = info.dwPlatformId;
    // The service-pack text is bounded by its field even if it has no NUL.
    record.csdVersion = Utf8(std::string(info.szCSDVersion, strnlen(info.szCSDVersion, sizeof info.szCSDVersion)));
    return record;
}

int SystemMetric(int index) { return GetSystemMetrics(index); }

Rect WorkArea() {
    RECT area = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return {area.left, area.top, area.right, area.bottom};
}

static int TwipsPerPixel(int axis) {
    ScreenDc screen;
    int dpi = screen.dc ? GetDeviceCaps(screen.dc, axis) : 96;
    // There are 1440 twips to the inch: 96 dpi gives 15, 120 gives 12 and 144 gives 10; integer
    // division rounds down, so 110 gives 13.
    return dpi > 0 ? 1440 / dpi : 15;
}

int TwipsPerPixelX() { return TwipsPerPixel(LOGPIXELSX); }
int TwipsPerPixelY() { return TwipsPerPixel(LOGPIXELSY); }

std::string ProgramFilePath() {
    char buffer[MAX_PATH + 1] = {};
    DWORD length = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    return Utf8(std::string(buffer, length));
}

VersionNumber ProgramVersion() {
    std::string path = Ansi(ProgramFilePath());
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
    if (size == 0) return {};
    std::string data(size, '\0');
    if (!GetFileVersionInfoA(path.c_str(), 0, size, data.data())) return {};
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&info), &length) || !info ||
        length < sizeof(VS_FIXEDFILEINFO))
        return {};
    return {HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS), HIWORD(info->dwFileVersionLS)};
}

bool AnotherInstanceRunning() {
    // One mark per log-on session; the handle stays open for the life of the process.
    static HANDLE mark = nullptr;
    // Once this process holds the mark, later calls report no other instance without asking again.
    if (mark) return false;
    HANDLE handle = CreateMutexA(nullptr, FALSE, "Local\\VYR Zevarev Single Instance");
    // If the mutex already existed, another process in the session made it first and keeps it, so
    // this handle is closed.
    bool taken = handle && GetLastError() == ERROR_ALREADY_EXISTS;
    if (taken) {
        CloseHandle(handle);
        return true;
    }
    mark = handle;
    return false;
}

void InitCommonControlsClasses(std::uint32_t classes) {
    INITCOMMONCONTROLSEX init = {sizeof init, classes};
    InitCommonControlsEx(&init);
}

bool SetShutdownParameters(std::uint32_t level, std::uint32_t flags) {
    return SetProcessShutdownParameters(level, flags) != 0;
}

void TrimWorkingSet() {
    // Passing -1 for both sizes asks the system to take as many pages out of the working set as it
    // can.
    SetProcessWorkingSetSize(GetCurrentProcess(), static_cast<SIZE_T>(-1), static_cast<SIZE_T>(-1));
}

double MillisecondsSinceProcessStart() {
    FILETIME created, exited, kernel, user, now;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
    GetSystemTimeAsFileTime(&now);
    auto ticks = [](const FILETIME& t) { return (static_cast<std::uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    // FILETIME counts 100-ns ticks, so 25,000,000 ticks since creation give 2500 ms.
    return static_cast<double>(ticks(now) - ticks(created)) / 10000.0;  // 100-ns units
}

bool GdiplusStart() { return EnsureGdiplusStarted(); }
void GdiplusStop() { StopGdiplus(); }

}  // namespace platform
