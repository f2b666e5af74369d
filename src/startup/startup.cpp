#include "startup/startup.h"

#include <algorithm>
#include <memory>

#include "dock/frm_main.h"
#include "dock/geometry.h"
#include "dock/minimise.h"
#include "items/image_cache.h"
#include "items/image_handling.h"
#include "platform/files.h"
#include "platform/power.h"
#include "platform/system.h"
#include "platform/window.h"
#include "platform/ui.h"
#include "shell/system_actions.h"
#include "store/globals.h"
#include "store/item_file.h"
#include "store/item_store.h"
#include "store/paths.h"
#include "store/registry_access.h"
#include "store/rounding.h"
#include "store/settings_file.h"
#include "store/text.h"

namespace vyr {

namespace {

constexpr std::uint32_t kIccUserExClasses = 0x200;
constexpr std::uint32_t kShutdownNoRetry = 0x1;

bool gdiplusStarted = false;
bool exitDone = false;
// The form objects outlive their unloading, which may run inside one of their own events; they go
// when the program has left its message loop.
std::unique_ptr<FrmMain> mainForm;

// A close request lets the message loop end, after which the orderly exit runs. When the session
// ends the process may be ended as soon as the event returns, so the exit runs at once.
void OnExitRequest(bool sessionEnding) {
    if (sessionEnding)
        ExitProgram();
    else
        platform::QuitMessageLoop();
}
bool exitRequested = false;

void FillConstants() {
    PngSignature = {137, 80, 78, 71, 13, 10, 26, 10};
    SkinNames = {"LOGO", "MENUSELECT", "MENUMOUSEDOWN", "MENUUPUNSELECT", "MENUUPSELECT", "MENUDOWNUNSELECT",
                 "MENUDOWNSELECT", "MENUSPACE", "MENUBODY", "MENUTOP", "MENUBOTTOM", "", "BORDER", "", "", "",
                 "NODROP", "ADDICON", "REPLACEICON", "DELICON", "BACKSELECTCOLOR"};
    for (int i = 0; i <= 32; ++i) FadeLevels[i] = static_cast<std::uint8_t>(RoundToInt(i * 7.96875));
    for (int i = 0; i <= 9; ++i) {
        ColorMatrix& matrix = FadeMatrices[i];
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column) matrix[row][column] = row == column ? 1.0f : 0.0f;
        matrix[3][3] = static_cast<float>(1.0 - 0.1 * (i + 1));
    }
}

void ComputeScreenValues() {
    TwipsPerPixelX = platform::TwipsPerPixelX();
    TwipsPerPixelY = platform::TwipsPerPixelY();
    ScreenHeightTw = (platform::SystemMetric(platform::kSmCyFullScreen) + platform::SystemMetric(platform::kSmCyCaption)) *
                     TwipsPerPixelY;
    ScreenWidthTw = platform::SystemMetric(platform::kSmCxFullScreen) * TwipsPerPixelX;
    ScreenWidthPx = RoundToInt(static_cast<double>(ScreenWidthTw) / TwipsPerPixelX);
    ScreenHeightPx = RoundToInt(static_cast<double>(ScreenHeightTw) / TwipsPerPixelY);
    WorkArea = platform::WorkArea();
    CentreX = RoundToInt(ScreenWidthPx / 2.0);
    CentreY = RoundToInt(ScreenHeightPx / 2.0);
}

void SetDefaultSettings() {
    MaxRadius = CentreY - 80;
    MinRadius = 200;
    CircleRadius = MaxRadius <= 299 ? MaxRadius : 300;
    MaxIconSize = 128;
    NormalIconSize = 48;
    MagnifiedIconSize = 64;
    IconQuantity = 24;
    SetOpacity(192);
    LoadAtStartup = true;
    MaxMenuRows = std::clamp((ScreenHeightPx - 76) / 38 - 1, 0, 18);
    PlaceMinBarAtDefault();
    StyleIndex = 0;
}

// An installer marks the first start after it: what an earlier installation stored goes, so that
// defaults are used. The user's picture stays.
void ResetForFirstRun() {
    if (!IsFirstRun()) return;
    for (const std::string* file : {&CfgFile, &CfgFileBak, &MenuFile, &MenuFileBak})
        if (PathIsPresent(*file)) platform::RemoveFile(*file);
    DeleteCachedPictures();
}

// Both picture fields must name an existing file; what remains of them is stored back trimmed.
void RecheckItemIcons() {
    auto recheck = [](int number) {
        ItemData& item = Items[number];
        std::string custom = item.CustomIcon.Get(), icon = item.IconFile.Get();
        bool present = PathExists(custom, false) || PathExists(icon, false);
        item.CustomIcon.Set(custom);
        item.IconFile.Set(icon);
        // An empty record has no picture to lose; rebuilding would only fill it with a fallback.
        // The centre's picture is the user's or the logo, never one made from a link.
        if (!present && item.Kind != kKindEmpty && item.Kind != kKindCentre) RebuildItemIcon(number);
    };
    for (int item = 0; item <= kLastSlot && IsValidItem(item); ++item) recheck(item);
    for (int item = kFirstPoolItem; item <= kLastItem && IsValidItem(item); ++item) recheck(item);
}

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

void SetUpFolders() {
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
}

void InitData(bool firstTime, bool loadCfg, bool loadMenu) {
    HoverSlot = -1;
    MenuFocusRow = -1;
    ComputeScreenValues();
    CentreIconSize = 190;
    if (firstTime) FillConstants();
    SetDefaultSettings();
    if (loadCfg) LoadSettings();
    ImageBankCount = 4;
    CacheSizes = {0, NormalIconSize, MagnifiedIconSize, MaxIconSize, 32};
    // FIXME: The built-in catalogue is built here.
    if (!(loadMenu && LoadItems())) {
        // FIXME: The default groups of slots 3..8 are built here.
    }
    ComputeSlotGeometry();
}

void ReloadAll(bool defaultSettings, bool defaultItems, bool recheckIcons) {
    FreeAllImages();
    if (defaultItems || recheckIcons) DimensionItemStore();
    InitData(false, !defaultSettings, !defaultItems);
    if (recheckIcons) RecheckItemIcons();
    LoadAllImages();
    platform::TrimWorkingSet();
    platform::PumpPendingEvents();
    if (MainForm) MainForm->DockFocus(true);
}

int Main() {
    if (platform::AnotherInstanceRunning()) return 0;
    platform::InitCommonControlsClasses(kIccUserExClasses);
    if (!DetectOs()) return 0;
    SetUpFolders();
    WriteAppInfo();
    ResetForFirstRun();
    ReadGuiFontName();
    EnablePrivilege(platform::kSeShutdownPrivilege, true);
    platform::SetShutdownParameters(0, kShutdownNoRetry);
    if (!platform::GdiplusStart()) {
        platform::ShowMessageBox("Load GDI+ Error!", "Tessel Zevarev Error", platform::kMbIconError);
        return 0;
    }
    gdiplusStarted = true;
    exitDone = false;
    DimensionItemStore();
    InitData(true, true, true);
    SetZevarevIcons(ZevarevIconsHidden);
    // FIXME: the tray form loads before the ring, the group menu after it.
    // The ring's surface exists before any picture is cached, so that every cached bitmap is made
    // for it.
    mainForm = std::make_unique<FrmMain>();
    RequestProgramExit = OnExitRequest;
    if (!mainForm->Load()) {
        ExitProgram();
        mainForm.reset();
        return 1;
    }
    ConnectDockHooks(*mainForm);
    LoadAllImages();
    platform::TrimWorkingSet();
    PlaceMinimized();
    platform::PumpPendingEvents();
    mainForm->Show();
    mainForm->DockFocus(true);
    // FIXME: the first-run tour opens here unless StartedPage is -1.
    platform::RunMessageLoop();
    ExitProgram();
    mainForm.reset();
    RequestProgramExit = nullptr;
    return 0;
}

void RequestExit() {
    if (exitRequested) return;
    exitRequested = true;
    platform::QuitMessageLoop();
}

void ExitProgram() {
    if (exitDone) return;
    exitDone = true;
    SaveSettings();
    SaveItems();
    SetZevarevAndTaskbar(false);
    // Every picture goes before the imaging library stops.
    FreeAllImages();
    FreeDrawingObjects();
    // FIXME: the other forms unload in their order around the ring.
    DisconnectDockHooks();
    if (mainForm) mainForm->Unload();
    if (gdiplusStarted) platform::GdiplusStop();
    gdiplusStarted = false;
    platform::QuitMessageLoop();
    exitRequested = false;
}

}  // namespace vyr
