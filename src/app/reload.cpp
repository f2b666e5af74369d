#include "app/reload.h"

#include <algorithm>

#include "base/globals.h"
#include "base/paths.h"
#include "base/rounding.h"
#include "base/text.h"
#include "dock/frm_main.h"
#include "dock/geometry.h"
#include "platform/window.h"
#include "items/image_cache.h"
#include "items/image_handling.h"
#include "platform/system.h"
#include "shell/catalogue.h"
#include "shell/system_actions.h"
#include "store/item_file.h"
#include "store/item_store.h"
#include "store/settings_file.h"

namespace vyr {

namespace {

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

// Both picture fields must name an existing file; what remains of them is stored back trimmed.
void RecheckItemIcons() {
    auto recheck = [](int number) {
        ItemData& item = Items[number];
        std::string custom = TrimNull(item.CustomIcon.Get()), icon = TrimNull(item.IconFile.Get());
        bool present = PathIsPresent(custom) || PathIsPresent(icon);
        item.CustomIcon.Set(custom);
        item.IconFile.Set(icon);
        // An empty record has no picture to lose; rebuilding would only fill it with a fallback.
        // The centre's picture is the user's or the logo, never one made from a link.
        if (!present && item.Kind != kKindEmpty && item.Kind != kKindCentre) RebuildItemIcon(number);
    };
    for (int item = 0; item <= kLastSlot && IsValidItem(item); ++item) recheck(item);
    for (int item = kFirstPoolItem; item <= kLastItem && IsValidItem(item); ++item) recheck(item);
}

}  // namespace

bool InitData(const InitOptions& options) {
    HoverSlot = -1;
    MenuFocusRow = -1;
    ComputeScreenValues();
    CentreIconSize = 190;
    if (options.firstTime) FillConstants();
    SetDefaultSettings();
    // The log-on entry is checked and repaired whenever the settings ask for it.
    if (options.loadSettings && LoadSettings() && LoadAtStartup) LoadAtStartup = SetAutoRun(true) == 1;
    ImageBankCount = 4;
    CacheSizes = {0, NormalIconSize, MagnifiedIconSize, MaxIconSize, 32};
    BuildCatalogue();
    bool loaded = options.loadItems && LoadItems();
    if (!loaded && options.defaultGroups) CreateDefaultGroups();
    ComputeSlotGeometry();
    return loaded;
}

void ReloadAll(const ReloadOptions& options) {
    FreeAllImages();
    // The items in memory are the user's: a reload that keeps them must not trade them for the
    // default groups because their file cannot be read just now. The next save writes them back.
    bool keepItems = !options.defaultItems;
    std::vector<ItemData> items = keepItems ? Items : std::vector<ItemData>{};
    std::vector<GroupList> lists = keepItems ? GroupLists : std::vector<GroupList>{};
    if (options.defaultItems || options.recheckIcons) DimensionItemStore();
    if (!InitData({.loadSettings = !options.defaultSettings, .loadItems = keepItems, .defaultGroups = !keepItems}) && keepItems) {
        Items = std::move(items);
        GroupLists = std::move(lists);
        ComputeSlotGeometry();
    }
    if (options.recheckIcons) RecheckItemIcons();
    LoadAllImages();
    platform::TrimWorkingSet();
    platform::PumpPendingEvents();
    if (MainForm) MainForm->DockFocus(true);
}

}  // namespace vyr
