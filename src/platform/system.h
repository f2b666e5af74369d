// Process, environment and screen facts the program reads from the system.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// GetEnvironmentVariableA with a 1024-character buffer: empty when the variable is missing or its
// value does not fit the buffer.
std::string EnvironmentVariable(const std::string& name);
// GetUserNameA: the log-on name, empty on failure.
std::string LogonUserName();

// Shell special-folder identifiers (CSIDL values) the program asks for.
constexpr int kCsidlDesktop = 0x00;
constexpr int kCsidlPrograms = 0x02;
constexpr int kCsidlPersonal = 0x05;
constexpr int kCsidlFavorites = 0x06;
constexpr int kCsidlStartMenu = 0x0B;
constexpr int kCsidlMyMusic = 0x0D;
constexpr int kCsidlMyVideo = 0x0E;
constexpr int kCsidlDesktopDirectory = 0x10;
constexpr int kCsidlAppData = 0x1A;
constexpr int kCsidlCommonDesktopDirectory = 0x19;
constexpr int kCsidlWindows = 0x24;
constexpr int kCsidlSystem = 0x25;
constexpr int kCsidlProgramFiles = 0x26;
constexpr int kCsidlMyPictures = 0x27;
constexpr int kCsidlProfile = 0x28;
// SHGetSpecialFolderPathA: the folder without a trailing backslash, empty when unknown.
std::string SpecialFolderPath(int csidl);

// The 148-byte OSVERSIONINFOA record of GetVersionExA.
struct OsVersionRecord {
    std::uint32_t majorVersion = 0;
    std::uint32_t minorVersion = 0;
    std::uint32_t buildNumber = 0;
    std::uint32_t platformId = 0;  // 1: the 95 family, 2: the NT family
    std::string csdVersion;        // service-pack text, up to 128 bytes as stored
};
OsVersionRecord OsVersion();

constexpr int kSmCxScreen = 0;
constexpr int kSmCyScreen = 1;
constexpr int kSmCyCaption = 4;
constexpr int kSmCxFullScreen = 16;
constexpr int kSmCyFullScreen = 17;
int SystemMetric(int index);

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return left >= right || top >= bottom; }
};
// SystemParametersInfoA(SPI_GETWORKAREA).
Rect WorkArea();
// 1440 / logical pixels per inch of the screen (15 at 96 dpi).
int TwipsPerPixelX();
int TwipsPerPixelY();

// The full path of the running program file.
std::string ProgramFilePath();

struct VersionNumber {
    std::uint32_t major = 0, minor = 0, revision = 0;
};
// The file version of the running program from its own version resource (the first three
// numbers); all zero when the resource cannot be read.
VersionNumber ProgramVersion();
// True when another process of this program holds the single-instance mark; the first caller
// takes the mark for the rest of its life.
bool AnotherInstanceRunning();
// InitCommonControlsEx with the given class set.
void InitCommonControlsClasses(std::uint32_t classes);
// SetProcessShutdownParameters.
bool SetShutdownParameters(std::uint32_t level, std::uint32_t flags);
// SetProcessWorkingSetSize(process, -1, -1).
void TrimWorkingSet();
// Milliseconds since the running process was created (GetProcessTimes against the system time);
// for timing traces, never for behaviour.
double MillisecondsSinceProcessStart();

// GdiplusStartup (version 1) and GdiplusShutdown.
bool GdiplusStart();
void GdiplusStop();

}  // namespace platform
