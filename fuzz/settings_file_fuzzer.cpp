// Feeds the settings loader settings files through the simulated file system. After every input
// the settings variables are in their ranges; a refused file leaves the variables (but for the
// start-at-log-on default) and both files as they were; saving what was loaded and loading it
// again gives the same variables.
#include <array>
#include <string>

#include "fuzz_store.h"
#include "platform/sim/sim.h"
#include "base/globals.h"
#include "store/settings_file.h"

namespace {

struct Settings {
    std::int32_t normal, magnified, largest, radius, quantity, left, top, style;
    std::uint8_t opacity, minimized, clearType;
    std::array<std::uint8_t, 4> colour;
    std::uint32_t argb;
    bool atStartup, dragLocked, hidden, autoHide, noLetters;
    std::int16_t page;
    std::string centrePicture;
    bool operator==(const Settings&) const = default;
};

Settings Current() {
    using namespace vyr;
    return {NormalIconSize, MagnifiedIconSize, MaxIconSize, CircleRadius, IconQuantity, MinBarLeft, MinBarTop,
            StyleIndex,     Opacity,           MinimizedPosition, ClearType, BackColor, BackColorArgb, LoadAtStartup,
            DragLocked,     ZevarevIconsHidden, AutoHide, NoShortcutLetters, StartedPage, Items[kCentreItem].IconFile.Get()};
}

void RequireRanges() {
    using namespace vyr;
    fuzz::Require(NormalIconSize >= 16 && NormalIconSize <= MaxIconSize);
    fuzz::Require(MagnifiedIconSize >= NormalIconSize && MagnifiedIconSize <= MaxIconSize);
    fuzz::Require(CircleRadius >= MinRadius && CircleRadius <= MaxRadius);
    fuzz::Require(IconQuantity >= 8 && IconQuantity <= 36 && IconQuantity % 4 == 0);
    fuzz::Require(StyleIndex >= 0 && StyleIndex <= 8 && MinimizedPosition <= 8);
    fuzz::Require(MinBarLeft >= 0 && MinBarLeft <= ScreenWidthTw && MinBarTop >= 0 && MinBarTop <= ScreenHeightTw);
    fuzz::Require(Opacity == BackColor[3] && BackColorArgb >> 24 == Opacity);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::FreshMachine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vyr;
    fuzz::Input in(data, size);
    const std::uint8_t mode = in.Byte();
    // Mostly a whole record; sometimes the bytes as they come, to meet the size checks.
    std::string file(in.Rest());
    if (!(mode & 1)) file.resize(kCfgRecordSize, '\0');
    InitData({.firstTime = true});
    sim::WriteFile(CfgFile, file);
    if (mode & 2)
        sim::WriteFile(CfgFileBak, file);
    else if (sim::Exists(CfgFileBak))
        platform::RemoveFile(CfgFileBak);

    Settings before = Current();
    const auto filesBefore = fuzz::FilesUnder(DataPath);
    if (!LoadSettings()) {
        before.atStartup = true;
        fuzz::Require(Current() == before);
        fuzz::Require(fuzz::FilesUnder(DataPath) == filesBefore);
        return 0;
    }
    RequireRanges();
    const Settings loaded = Current();
    fuzz::Require(SaveSettings().ok());
    InitData({.firstTime = true});
    fuzz::Require(LoadSettings());
    fuzz::Require(Current() == loaded);
    return 0;
}
