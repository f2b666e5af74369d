#include "startup/startup.h"

#include <cctype>
#include <memory>
#include <string>

#include "app/reload.h"
#include "base/globals.h"
#include "base/paths.h"
#include "base/registry_access.h"
#include "base/text.h"
#include "dialogs/frm_input.h"
#include "dialogs/frm_about.h"
#include "dialogs/frm_started.h"
#include "dialogs/store_messages.h"
#include "dock/frm_main.h"
#include "dock/ring_drop.h"
#include "groupmenu/frm_sub_menu.h"
#include "dock/dock_drop.h"
#include "items/classify.h"
#include "dock/minimise.h"
#include "items/image_cache.h"
#include "items/image_handling.h"
#include "platform/files.h"
#include "platform/power.h"
#include "platform/system.h"
#include "platform/ui.h"
#include "platform/window.h"
#include "shell/catalogue.h"
#include "shell/launch.h"
#include "shell/recycle_bin.h"
#include "shell/shell_hooks.h"
#include "shell/frm_tray.h"
#include "shell/system_actions.h"
#include "store/item_file.h"
#include "store/item_store.h"
#include "store/settings_file.h"

namespace vyr {

namespace {

constexpr std::uint32_t kIccUserExClasses = 0x200;
constexpr std::uint32_t kShutdownNoRetry = 0x1;

// The imaging library for as long as the program runs; every picture goes before it stops.
class ImagingLibrary {
public:
    ImagingLibrary() : started_(platform::GdiplusStart()) {}
    ~ImagingLibrary() {
        if (started_) platform::GdiplusStop();
    }
    ImagingLibrary(const ImagingLibrary&) = delete;
    ImagingLibrary& operator=(const ImagingLibrary&) = delete;
    explicit operator bool() const { return started_; }

private:
    bool started_;
};

// With VYR_START_TRACE naming a file, the start routine writes there when its steps ended, in
// milliseconds since the process was created: what the start-up benchmark reads.
class StartTrace {
public:
    StartTrace() : path_(platform::EnvironmentVariable("VYR_START_TRACE")) {}
    void Mark(const char* step) {
        if (path_.empty()) return;
        lines_ += step;
        lines_ += ' ' + std::to_string(platform::MillisecondsSinceProcessStart()) + "\r\n";
        platform::WriteWholeFile(path_, lines_);
    }

private:
    std::string path_;
    std::string lines_;
};

bool exitDone = false;
// The form objects outlive their unloading, which may run inside one of their own events; they go
// when the program has left its message loop.
std::unique_ptr<FrmMain> mainForm;
std::unique_ptr<FrmSubMenu> subMenuForm;
std::unique_ptr<RingDrop> ringDrop;

// A close request lets the message loop end, after which the orderly exit runs. When the session
// ends the process may be ended as soon as the event returns, so the exit runs at once.
void OnExitRequest(bool sessionEnding) {
    if (sessionEnding)
        ExitProgram();
    else
        platform::QuitMessageLoop();
}

// An installer marks the first start after it: what an earlier installation stored goes, so that
// defaults are used. The user's picture stays.
void ResetForFirstRun() {
    if (!IsFirstRun()) return;
    for (const std::string* file : {&CfgFile, &CfgFileBak, &MenuFile, &MenuFileBak})
        if (PathIsPresent(*file)) platform::RemoveFile(*file);
    DeleteCachedPictures();
}

// What the ring, its drops and the shell code call in the layers above them.
void ConnectUpwardCalls() {
    ShellHooks.ReportSettingsSave = ReportSettingsSave;
    ShellHooks.ReportItemsSave = ReportItemsSave;
    ShellHooks.ShowAboutBox = [] { ShowAboutBox(MainForm ? MainForm->Handle() : 0); };
    // Owned by the ring: a click on it cannot start something else while the question waits.
    auto askText = [](const std::string& prompt, const std::string& caption, const std::string& text) {
        return AskText(prompt, caption, text, MainForm ? MainForm->Handle() : 0);
    };
    ShellHooks.AskText = askText;
    RecycleBinFullQuery = IsRecycleBinFull;
    DropCalls.AskText = askText;
    DropCalls.SaveItems = [] { ReportItemsSave(SaveItems()); };
    DropCalls.AddPathToSlot = AddPathToSlot;
}

// The tray form's object outlives its unloading; it goes when the start routine ends.
std::unique_ptr<FrmTray> trayForm;

void ReadGuiFontName() {
    RegResult face = RegReadValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\GRE_Initialize",
                                  "GUIFont.Facename");
    GuiFontName = TrimNull(ResultText(face));
    if (GuiFontName.empty()) GuiFontName = "Verdana";
}

}  // namespace

bool DetectOs() {
    platform::OsVersionRecord os = platform::OsVersion();
    OsMajorVersion = os.majorVersion;
    std::string name;
    if (os.platformId == 1) {
        switch (os.minorVersion) {
            case 0: name = "Microsoft Windows 95 "; break;
            case 10: name = "Microsoft Windows 98 "; break;
            case 90: name = "Microsoft Windows Mellennium "; break;
        }
        OsDescription = name;
        platform::ShowMessageBox("Sorry! VYR Zevarev doesn't support " + OsDescription, "Warning !",
                                 platform::kMbIconExclamation);
        return false;
    }
    if (os.platformId == 2) {
        if (os.majorVersion == 3) name = "Microsoft Windows NT 3.51 ";
        if (os.majorVersion == 4) name = "Microsoft Windows NT 4.0 ";
        if (os.majorVersion == 5) {
            static const char* const kNames[] = {"Microsoft Windows 2000 ", "Microsoft Windows XP ", "Microsoft Windows 2003 "};
            if (os.minorVersion <= 2) name = kNames[os.minorVersion];
        }
        if (os.majorVersion == 6) {
            static const char* const kNames[] = {"Microsoft Windows Vista ", "Microsoft Windows 7 ", "Microsoft Windows 2008 "};
            if (os.minorVersion <= 2) name = kNames[os.minorVersion];
        }
    }
    OsDescription = name.empty() ? std::string()
                                 : name + TrimNull(os.csdVersion) + " (Build " + std::to_string(os.buildNumber) + ")";
    return true;
}

namespace {

// "C:\..." or "\\server\share\...": a folder that does not depend on the current folder.
bool IsAbsoluteFolder(const std::string& folder) {
    const bool drive = folder.size() >= 3 && std::isalpha(static_cast<unsigned char>(folder[0])) && folder[1] == ':' &&
                       folder[2] == '\\';
    return drive || folder.starts_with("\\\\");
}

}  // namespace

bool SetUpFolders() {
    std::string program = platform::ProgramFilePath();
    auto slash = program.rfind('\\');
    AppPath = slash == std::string::npos ? std::string() : program.substr(0, slash + 1);
    std::string fileName = slash == std::string::npos ? program : program.substr(slash + 1);
    if (fileName.size() >= 4 && LowerAscii(fileName.substr(fileName.size() - 4)) == ".exe") fileName.resize(fileName.size() - 4);
    AppFileName = fileName;
    SysIconPath = AppPath + "SysIcons\\";

    WindowsPath = SpecialFolder(platform::kCsidlWindows);
    SystemPath = SpecialFolder(platform::kCsidlSystem);
    ProgramFilesPath = SpecialFolder(platform::kCsidlProgramFiles);
    ZevarevPath = SpecialFolder(platform::kCsidlDesktopDirectory);
    CommonZevarevPath = SpecialFolder(platform::kCsidlCommonDesktopDirectory);
    PersonalPath = SpecialFolder(platform::kCsidlPersonal);
    MyMusicPath = SpecialFolder(platform::kCsidlMyMusic);
    MyVideosPath = SpecialFolder(platform::kCsidlMyVideo);
    MyPicturesPath = SpecialFolder(platform::kCsidlMyPictures);
    FavoritesPath = SpecialFolder(platform::kCsidlFavorites);
    ProfilePath = SpecialFolder(platform::kCsidlProfile);

    // A folder that cannot be created is passed over; later writes report their own failures.
    std::string appData = SpecialFolder(platform::kCsidlAppData);
    // Without it the files would land in whatever the current folder is.
    if (!IsAbsoluteFolder(appData)) return false;
    std::string company = appData + "Quenmar\\";
    DataPath = company + "VYR Zevarev\\";
    IconCachePath = DataPath + "VyrIcons\\";
    for (const std::string* folder : {&company, &DataPath, &IconCachePath})
        if (platform::FileAttributes(*folder) == platform::kInvalidFileAttributes) platform::MakeFolder(*folder);

    UserIconFile = IconCachePath + "User Icon.ico";
    CfgFile = DataPath + "VYRCfg.cfg";
    CfgFileBak = CfgFile + ".bak";
    MenuFile = DataPath + "VYRMenu.cfg";
    MenuFileBak = MenuFile + ".bak";
    return true;
}

int Main() {
    if (platform::AnotherInstanceRunning()) return 0;
    platform::InitCommonControlsClasses(kIccUserExClasses);
    if (!DetectOs()) return 0;
    if (!SetUpFolders()) {
        platform::ShowMessageBox("VYR Zevarev cannot start: Windows names no application data folder for this user, "
                                 "so there is no place to keep the settings and icons.",
                                 ProgramTitle, platform::kMbIconError);
        return 1;
    }
    WriteAppInfo();
    ResetForFirstRun();
    ReadGuiFontName();
    EnablePrivilege(platform::kSeShutdownPrivilege, true);
    platform::SetShutdownParameters(0, kShutdownNoRetry);
    StartTrace trace;
    ImagingLibrary imaging;
    if (!imaging) {
        platform::ShowMessageBox("Load GDI+ Error!", "Tessel Zevarev Error", platform::kMbIconError);
        return 0;
    }
    exitDone = false;
    ConnectUpwardCalls();
    DimensionItemStore();
    InitData({.firstTime = true, .loadSettings = true, .loadItems = true});
    SetZevarevIcons(ZevarevIconsHidden);
    trayForm = std::make_unique<FrmTray>();
    trayForm->Load();
    // The ring's surface exists before any picture is cached, so that every cached bitmap is made
    // for it.
    mainForm = std::make_unique<FrmMain>();
    RequestProgramExit = OnExitRequest;
    bool shown = mainForm->Load();
    subMenuForm = std::make_unique<FrmSubMenu>();
    if (shown) shown = subMenuForm->Load();
    if (shown) {
        ConnectDockHooks(*mainForm);
        LoadRingImages();
        PlaceMinimized();
        platform::PumpPendingEvents();
        mainForm->Show();
        mainForm->DockFocus(true);
        trace.Mark("first-present");
        // The first frame is up; the members' pictures follow while the ring already answers.
        mainForm->LoadMemberImagesWhenIdle([&trace] {
            trace.Mark("members-decoded");
            platform::TrimWorkingSet();
        });
        platform::TrimWorkingSet();
        ringDrop = std::make_unique<RingDrop>(*mainForm);
        ringDrop->Register(*mainForm);
        if (StartedPage != -1) StartedForm().Show();
        platform::RunMessageLoop();
    }
    ExitProgram();
    ringDrop.reset();
    subMenuForm.reset();
    mainForm.reset();
    trayForm.reset();
    RequestProgramExit = nullptr;
    // The run is over: the exit's once-only mark goes with it.
    exitDone = false;
    return shown ? 0 : 1;
}

void BeginRun() { exitDone = false; }

void ExitProgram() {
    // The request that led here is spent, whether or not the exit already ran.
    ExitRequestServed();
    if (exitDone) return;
    exitDone = true;
    // The tour writes its page when it closes: it goes first, so the saved settings are the last.
    StartedForm().Unload();
    ReportSettingsSave(SaveSettings());
    ReportItemsSave(SaveItems());
    SetZevarevAndTaskbar(false);
    // Every picture goes before the imaging library stops, when the start routine ends.
    FreeAllImages();
    FreeDrawingObjects();
    // FIXME: the settings and properties dialogs unload here once they exist.
    if (ringDrop) ringDrop->Revoke();
    if (subMenuForm) subMenuForm->Unload();
    DisconnectDockHooks();
    if (mainForm) mainForm->Unload();
    if (trayForm) trayForm->Unload();
    platform::QuitMessageLoop();
}

}  // namespace vyr
