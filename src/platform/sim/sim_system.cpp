/*
 * Holds the single simulated Machine and answers the platform layer's system queries from it,
 * while the sim setters let tests change the same fields. The machine is made and reset on first
 * use. Reset rebuilds a default desktop: special folders and their directories, temp and profile
 * environment variables, the Windows folder, OS version, screen size and twips scale. Values a
 * test sets last until the next Reset.
 */
#include "platform/sim/state.h"
#include "platform/system.h"
#include "platform/window.h"

namespace sim::detail {

Machine& M() {
    // Never destroyed: tests may touch the machine from static destructors.
    static Machine* machine = new Machine();
    // ready is set before Reset runs, because Reset calls M() again and would otherwise recurse
    // without end.
    static bool ready = false;
    if (!ready) {
        ready = true;
        sim::Reset();
    }
    return *machine;
}

}  // namespace sim::detail

using namespace sim::detail;

namespace sim {

void Reset() {
    Machine& m = M();
    // Every field goes back to its default before the desktop is rebuilt, so nothing a test set
    // survives.
    m = Machine();
    const std::string profile = "C:\\Documents and Settings\\User";
    const std::pair<int, std::string> folders[] = {
        {platform::kCsidlProgramFiles, "C:\\Program Files"},
        {platform::kCsidlProfile, profile},
        {platform::kCsidlAppData, profile + "\\Application Data"},
        {platform::kCsidlDesktop, profile + "\\Desktop"},
        {platform::kCsidlDesktopDirectory, profile + "\\Desktop"},
        {platform::kCsidlCommonDesktopDirectory, "C:\\Documents and Settings\\All Users\\Desktop"},
        {platform::kCsidlPersonal, profile + "\\My Documents"},
        {platform::kCsidlMyMusic, profile + "\\My Documents\\My Music"},
        {platform::kCsidlMyVideo, profile + "\\My Documents\\My Videos"},
        {platform::kCsidlMyPictures, profile + "\\My Documents\\My Pictures"},
        {platform::kCsidlFavorites, profile + "\\Favorites"},
        {platform::kCsidlStartMenu, profile + "\\Start Menu"},
        {platform::kCsidlPrograms, profile + "\\Start Menu\\Programs"},
    };
    // The temp folder is made before TEMP and TMP point at it.
    MakeFolders(profile + "\\Local Settings\\Temp");
    SetEnv("TEMP", profile + "\\Local Settings\\Temp");
    SetEnv("TMP", profile + "\\Local Settings\\Temp");
    // Each special folder also gets its directory; Desktop and DesktopDirectory share one path.
    for (const auto& [csidl, path] : folders) {
        m.specialFolders[csidl] = path;
        MakeFolders(path);
    }
    m.programFile = "C:\\Program Files\\VYR Zevarev\\VYRZevarev.exe";
    MakeFolders("C:\\Program Files\\VYR Zevarev");
    m.userName = "User";
    SetWindowsFolder("C:\\WINDOWS");
    SetEnv("USERPROFILE", profile);
    SetEnv("ProgramFiles", "C:\\Program Files");
    SetEnv("APPDATA", profile + "\\Application Data");
    m.os = {5, 1, 2600, 2, "Service Pack 2"};
    // This is a 1024 by 740 full-screen area with a 28-pixel caption, so the screen metric is 768
    // high.
    SetScreen(1024, 740, 28);
    m.twips = 15;
}

// Names are found in any letter case but keep the spelling of the last SetEnv.
void SetEnv(const std::string& name, const std::string& value) { M().env[UpperAscii(name)] = {name, value}; }
void UnsetEnv(const std::string& name) { M().env.erase(UpperAscii(name)); }
void SetUserName(const std::string& name) { M().userName = name; }
void SetSpecialFolder(int csidl, const std::string& path) { M().specialFolders[csidl] = path; }
void SetOsVersion(const platform::OsVersionRecord& record) { M().os = record; }
// Sets the Windows and system folders together, with both environment names and the system32
// directory, so they agree.
void SetWindowsFolder(const std::string& path) {
    SetSpecialFolder(platform::kCsidlWindows, path);
    SetSpecialFolder(platform::kCsidlSystem, path + "\\system32");
    SetEnv("SystemRoot", path);
    SetEnv("windir", path);
    MakeFolders(path + "\\system32");
}
void SetScreen(int fullScreenWidth, int fullScreenHeight, int captionHeight) {
    M().fullWidth = fullScreenWidth;
    M().fullHeight = fullScreenHeight;
    M().caption = captionHeight;
}
void SetTwipsPerPixel(int twips) { M().twips = twips; }
void SetProgramFilePath(const std::string& path) { M().programFile = path; }
void SetProgramVersion(const platform::VersionNumber& version) { M().programVersion = version; }
void SetAnotherInstanceRunning(bool running) { M().anotherInstance = running; }
void SetGdiplusFails(bool fails) { M().gdiplusFails = fails; }
bool GdiplusRunning() { return M().gdiplusRunning; }
int WorkingSetTrims() { return M().workingSetTrims; }
std::uint32_t CommonControlsClasses() { return M().commonControls; }

}  // namespace sim

namespace platform {

std::string EnvironmentVariable(const std::string& name) {
    auto it = M().env.find(UpperAscii(name));
    // A missing name, or a value of 1024 characters or more, reads as empty.
    if (it == M().env.end() || it->second.second.size() >= 1024) return {};
    return it->second.second;
}

std::string LogonUserName() { return M().userName; }

std::string SpecialFolderPath(int csidl) {
    auto it = M().specialFolders.find(csidl);
    return it == M().specialFolders.end() ? std::string() : it->second;
}

OsVersionRecord OsVersion() { return M().os; }

// Screen height is the full-screen height plus the caption, so 740 and 28 give 768; an unknown
// index gives 0.
int SystemMetric(int index) {
    switch (index) {
        case kSmCxScreen:
        case kSmCxFullScreen: return M().fullWidth;
        case kSmCyScreen: return M().fullHeight + M().caption;
        case kSmCyFullScreen: return M().fullHeight;
        case kSmCyCaption: return M().caption;
        default: return 0;
    }
}

// Covers the whole screen, the same 768 rows as kSmCyScreen.
Rect WorkArea() { return {0, 0, M().fullWidth, M().fullHeight + M().caption}; }
int TwipsPerPixelX() { return M().twips; }
int TwipsPerPixelY() { return M().twips; }
std::string ProgramFilePath() { return M().programFile; }
VersionNumber ProgramVersion() { return M().programVersion; }
bool AnotherInstanceRunning() { return M().anotherInstance; }
// Class bits add up over calls and are never cleared here.
void InitCommonControlsClasses(std::uint32_t classes) { M().commonControls |= classes; }
bool SetShutdownParameters(std::uint32_t, std::uint32_t) { return true; }
void TrimWorkingSet() { ++M().workingSetTrims; }
// The simulated process starts with the simulated clock.
double MillisecondsSinceProcessStart() { return static_cast<double>(TickCount()); }

bool GdiplusStart() {
    // When a test makes startup fail, gdiplusRunning is left as it was.
    if (M().gdiplusFails) return false;
    M().gdiplusRunning = true;
    return true;
}

void GdiplusStop() { M().gdiplusRunning = false; }

}  // namespace platform
