// Process-wide values: the settings variables with their defaults, the screen values, the
// selection state and the folders and files the program works with.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/system.h"

namespace vyr {

// ---- settings (persisted in the settings file) ----
inline std::int32_t NormalIconSize = 48;
inline std::int32_t MagnifiedIconSize = 64;
inline std::int32_t MaxIconSize = 128;
inline std::int32_t CentreIconSize = 190;
inline std::int32_t CircleRadius = 300;
inline std::int32_t MinRadius = 200;
inline std::int32_t MaxRadius = 300;
inline std::int32_t IconQuantity = 24;
inline std::uint8_t Opacity = 192;
// Blue, green, red, alpha; read together as one ARGB value by the renderer.
inline std::array<std::uint8_t, 4> BackColor = {0, 0, 0, 192};
inline std::uint32_t BackColorArgb = 0xC0000000u;
inline bool LoadAtStartup = true;
inline std::int32_t MinBarLeft = 0;  // twips
inline std::int32_t MinBarTop = 0;   // twips
inline std::int32_t StyleIndex = 0;
inline bool DragLocked = false;
inline std::int16_t StartedPage = 0;
inline bool ZevarevIconsHidden = false;
inline bool AutoHide = false;
inline bool NoShortcutLetters = false;
inline std::uint8_t MinimizedPosition = 0;
inline std::uint8_t ClearType = 0;
inline std::string GuiFontName = "Verdana";

// ---- screen (computed at start, never saved) ----
inline int TwipsPerPixelX = 15;
inline int TwipsPerPixelY = 15;
inline std::int32_t ScreenWidthTw = 0;
inline std::int32_t ScreenHeightTw = 0;
inline std::int32_t ScreenWidthPx = 0;
inline std::int32_t ScreenHeightPx = 0;
inline std::int32_t CentreX = 0;
inline std::int32_t CentreY = 0;
inline platform::Rect WorkArea;
inline std::int32_t MaxMenuRows = 0;

// ---- selection and interaction state ----
inline std::int32_t CurItem = 0;
inline std::int32_t CurGroup = 0;
// The 1-based place of CurItem in CurGroup's member list, when CurItem is a member.
inline std::int32_t CurPosition = 0;
inline std::int32_t HoverSlot = -1;
inline std::int32_t MenuFocusRow = -1;

// ---- folders and files (every folder text ends in "\") ----
inline std::string AppPath;
inline std::string AppFileName;  // the program file's name without ".exe"
inline std::string SysIconPath;
inline std::string DataPath;
inline std::string IconCachePath;
inline std::string UserIconFile;
inline std::string CfgFile;
inline std::string CfgFileBak;
inline std::string MenuFile;
inline std::string MenuFileBak;

inline std::string WindowsPath;
inline std::string SystemPath;
inline std::string ProgramFilesPath;
inline std::string ZevarevPath;        // the user's desktop folder
inline std::string CommonZevarevPath;  // the desktop folder of all users
inline std::string PersonalPath;
inline std::string MyMusicPath;
inline std::string MyVideosPath;
inline std::string MyPicturesPath;
inline std::string FavoritesPath;
inline std::string ProfilePath;

// The program's title: the caption of its messages.
inline const std::string ProgramTitle = "VYR Zevarev";

// ---- system ----
inline std::string OsDescription;
inline std::uint32_t OsMajorVersion = 0;

}  // namespace vyr

namespace vyr {

// ---- constants filled once at start ----
// The first bytes of every PNG file.
inline std::array<std::uint8_t, 8> PngSignature = {};
// Names of the skin pictures among the program's "CUSTOM" resources, by skin index; gaps are empty.
inline std::array<std::string, 21> SkinNames;
// Alpha steps of the fades: i x 7.96875 rounded, 0..255.
inline std::array<std::uint8_t, 33> FadeLevels = {};
// Identity colour matrices whose alpha factor runs 0.9 down to 0.0.
using ColorMatrix = std::array<std::array<float, 5>, 5>;
inline std::array<ColorMatrix, 10> FadeMatrices = {};

// ---- image cache sizes ----
inline int ImageBankCount = 4;
// Index 1..4: the sizes of the pre-scaled copies; index 0 unused.
inline std::array<std::int32_t, 5> CacheSizes = {0, 48, 64, 128, 32};

}  // namespace vyr
