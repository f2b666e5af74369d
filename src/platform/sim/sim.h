// The simulated desktop, test-facing side: set up the machine a test needs, then inspect what the
// program did. Everything lives in memory and is deterministic; Reset() gives a fresh machine.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/shell_links.h"
#include "platform/system.h"
#include "platform/ui.h"
#include "platform/sim/sim_shell.h"
#include "platform/window.h"

namespace sim {

// A fresh machine: drive C: (fixed) with C:\WINDOWS, C:\WINDOWS\system32, C:\Program Files,
// C:\Documents and Settings\User\..., the program at C:\Program Files\VYR Zevarev\VYRZevarev.exe,
// user "User", Windows XP SP2, a 1024 x 768 screen at 96 dpi, code page 1252. The current folder
// is the program's: file attributes and folder listings read a path with no drive from there.
void Reset();

// ---- file system ----
bool WriteFile(const std::string& path, const std::string& bytes);  // creates parent folders
bool MakeFolders(const std::string& path);                           // every missing level
std::optional<std::string> ReadFile(const std::string& path);
bool Exists(const std::string& path);
void SetAttributes(const std::string& path, std::uint32_t attributes);
// Loads a host file (a test fixture) into the simulated path.
bool ImportHostFile(const std::string& hostPath, const std::string& path);
// Every path below a folder (recursive), in the case they were created with.
std::vector<std::string> ListTree(const std::string& folder);

// Fault injection: the Nth operation of a kind from now on fails (1 = the next one); 0 disables.
enum class FileOp { Write, Copy, Delete, Read };
void FailNth(FileOp op, int n);
// Counts of operations since Reset, for tests that step a fault through every position.
int OperationCount(FileOp op);

// ---- registry ----
// Registry contents are set and read through the platform calls themselves.

// ---- environment and system ----
void SetEnv(const std::string& name, const std::string& value);
void UnsetEnv(const std::string& name);
void SetUserName(const std::string& name);
void SetSpecialFolder(int csidl, const std::string& path);  // empty: unknown
// The Windows folder, its system32 folder and the variables that name it, spelled as given:
// "C:\\WINDOWS" on XP (the default), "C:\\Windows" on later versions, "C:\\windows" under Wine.
void SetWindowsFolder(const std::string& path);
void SetOsVersion(const platform::OsVersionRecord& record);
// Full-screen client size (SM_CXFULLSCREEN/SM_CYFULLSCREEN) and caption height; the work area
// follows as the full-screen client area plus the caption.
void SetScreen(int fullScreenWidth, int fullScreenHeight, int captionHeight = 0);
void SetTwipsPerPixel(int twips);
void SetProgramFilePath(const std::string& path);
void SetAnotherInstanceRunning(bool running);
void SetGdiplusFails(bool fails);
bool GdiplusRunning();
int WorkingSetTrims();
std::uint32_t CommonControlsClasses();

// The simulated ANSI code page: 1250, 1251 or 1252 (the default), all single-byte; false for
// any other.
bool SetCodePage(int codePage);
// The program's own version resource.
void SetProgramVersion(const platform::VersionNumber& version);

// The size the version-size call reports for the file from now on, whatever its block: the real
// call takes it from the file's resource directory, which a damaged file can fill with any size.
void SetVersionInfoSize(const std::string& path, std::uint32_t size);
// The buffer size of the last version-block read.
std::uint32_t LastVersionInfoBuffer();

// ---- pictures ----
// The shell's icon for an existing path: icon image bytes (PNG or bitmap-header form). Existing
// paths without one get a plain 32 x 32 document icon, as the shell gives a generic icon.
void SetShellIcon(const std::string& path, const std::string& iconImage);
// A resource of the program file, such as a skin picture of type "CUSTOM".
void SetProgramResource(const std::string& type, const std::string& name, const std::string& bytes);

// ---- message boxes ----
struct MessageBoxRecord {
    std::string text;
    std::string caption;
    std::uint32_t style = 0;
};
// Answers given to the next message boxes in order; when none is queued a box answers kIdOk for
// an OK box and kIdNo for a Yes/No box.
void QueueMessageBoxAnswer(int answer);
const std::vector<MessageBoxRecord>& MessageBoxes();

// ---- shortcut files and installer-advertised shortcuts ----
// What a shortcut (".lnk") file holds, as the shell's automation objects read it back.
using Shortcut = platform::ShortcutFields;
// Writes the shortcut file into the file system and records what it holds.
void SetShortcut(const std::string& path, const Shortcut& shortcut);
// Writes an internet shortcut (".url") file that points to the URL.
void SetInternetShortcut(const std::string& path, const std::string& url);
// Makes an existing or new file an installer-advertised shortcut of a product's component, with
// the component's install state (platform::kInstallState...) and installed file.
void SetAdvertisedShortcut(const std::string& path, const std::string& productCode, const std::string& componentCode,
                           int installState, const std::string& componentPath);
// False: the shell's folder objects cannot be created, so only "WScript.Shell" reads shortcuts.
void SetFolderObjectsAvailable(bool available);

// ---- file dialogs and the cursor ----
// Answers of the next file dialogs in order; an empty answer is a cancel, and so is a dialog
// with none queued.
void QueueFileDialogAnswer(const std::string& path);
const std::vector<platform::FileDialogRequest>& FileDialogs();
// Every change of the wait cursor, in order; true while the hourglass shows.
const std::vector<bool>& WaitCursorChanges();
bool WaitCursorShown();

}  // namespace sim

// ---- windows, input and time ----
namespace sim {

// A top-level window of another program, for foreground and hit-testing tests: opaque over its
// bounds, visible, placed at the top of the window order.
platform::WindowHandle CreateForeignWindow(const platform::Rect& bounds);
void DestroyForeignWindow(platform::WindowHandle window);
// Another program takes the foreground (or 0: nobody has it).
void SetForegroundWindow(platform::WindowHandle window);
platform::WindowHandle FocusWindow();

// The last frame a layered window presented: premultiplied ARGB rows from the top and the
// constant alpha. Empty pixels before the first present.
struct PresentedFrame {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    int constantAlpha = 0;
    int presents = 0;  // frames presented since the window was made
};
PresentedFrame LastFrame(platform::WindowHandle window);
// The window order from the top, visible or not.
std::vector<platform::WindowHandle> WindowOrder();

// Injected input at a screen point. It reaches the capturing window if there is one, else the
// topmost visible window whose presented pixel there has alpha x constant alpha above zero (a
// foreign window catches its whole bounds), else nothing; keys reach the focus window. Each call
// delivers its event at once and returns the window it reached (0: none).
platform::WindowHandle MouseMove(int x, int y);
platform::WindowHandle MouseDown(int button, int x, int y);
platform::WindowHandle MouseUp(int button, int x, int y);
platform::WindowHandle Wheel(int delta, int x, int y);
platform::WindowHandle KeyDown(int keyCode);
platform::WindowHandle KeyUp(int keyCode);
// How many injected events reached a foreign window.
int ForeignWindowEvents(platform::WindowHandle window);
// Sends WM_CLOSE, WM_QUERYENDSESSION + WM_ENDSESSION to every window of the program.
void RequestClose(platform::WindowHandle window);
bool EndSession();

// Time is virtual: sleeps move the clock at once and run no event; PumpPendingEvents fires each
// timer that fell due once (missed periods merge, as on Windows); RunMessageLoop moves the clock from
// timer to timer until QuitMessageLoop (or a virtual day, so a test that forgets to quit ends).
// The virtual clock: moves on by `milliseconds`, firing each timer as it falls due, in time order
// (equal times in the order they were set), and delivering its event at once.
void AdvanceClock(unsigned milliseconds);
// Timers due but not yet delivered (sleeps move the clock without running events).
int PendingTimers();

// The recycle bin's contents as the query reports them; failing makes the query fail.
void SetRecycleBin(std::int64_t size, std::int64_t items, bool queryFails = false);
// The installed font families; the first sans-serif one is the fallback. A fresh machine has
// "DejaVu Sans" and "DejaVu Serif".
void SetInstalledFonts(const std::vector<std::string>& families);
// From now on surface creation or presenting fails (true), or works again (false).
void SetSurfacesFail(bool fail);
void SetPresentsFail(bool fail);
// From now on keeping a surface's pixels aside and putting them back fails, or works again.
void SetSurfaceCopiesFail(bool fail);

}  // namespace sim
