/*
 * Moves the settings between the global settings variables, the fixed 564-byte file record and a
 * few registry values. On load the file is read at exactly one record's size and decoded through
 * CfgFields with a RecordReader, with its safety copy as the fallback, and TakeRecord range-checks
 * each field into the globals. On save RecordFromVariables snapshots the globals, EncodeCfgRecord
 * lays them out with a RecordWriter, and WriteThroughCopy writes them. reservedValue is the state
 * that load and save share: it carries the reserved field from one to the other.
 */
#include "store/settings_file.h"

#include <algorithm>

#include "base/globals.h"
#include "base/paths.h"
#include "base/registry_access.h"
#include "base/rounding.h"
#include "base/text.h"
#include "platform/files.h"
#include "platform/system.h"
#include "store/record_codec.h"

namespace vyr {

namespace {

const std::string kSystemKey = "HKEY_CURRENT_USER\\SOFTWARE\\VYR Zevarev\\System";
// The minimised bar's size in twips; it keeps the bar on screen and centres its default place.
constexpr int kMinBarWidthTw = 6240;
constexpr int kMinBarHeightTw = 1035;
constexpr int kLastStyle = 8;
constexpr int kLastMinimizedPosition = 8;

// Nothing the program uses; kept as read so that a save gives it back.
std::int32_t reservedValue = 0;

// Empty when the file cannot be read at kCfgRecordSize; DecodeCfgRecord then turns down anything
// that is not exactly one record.
std::optional<CfgRecord> ReadCfgFile(const std::string& path) {
    auto bytes = ReadFileOfSize(path, kCfgRecordSize);
    if (!bytes) return std::nullopt;
    return DecodeCfgRecord(*bytes);
}

// The inverse of TakeSizes for the slot count: an IconQuantity of 24 is stored as (24 - 8) / 4 =
// 4.
CfgRecord RecordFromVariables() {
    CfgRecord record;
    record.normalIconSize = NormalIconSize;
    record.maxIconSize = MaxIconSize;
    record.magnifiedIconSize = MagnifiedIconSize;
    record.circleRadius = CircleRadius;
    record.slotCountIndex = (IconQuantity - 8) / 4;
    // Copies all four bytes, so the alpha byte that SetOpacity keeps in BackColor[3] goes out with
    // the colour.
    std::copy(BackColor.begin(), BackColor.end(), record.backColor);
    record.loadAtStartup = LoadAtStartup;
    if (IsValidItem(kCentreItem)) record.centrePicture = Items[kCentreItem].IconFile;
    record.reserved538 = reservedValue;
    record.windowLeft = MinBarLeft;
    record.windowTop = MinBarTop;
    record.styleIndex = StyleIndex;
    record.dragLocked = DragLocked;
    record.startedPage = StartedPage;
    record.iconsHidden = ZevarevIconsHidden ? 1 : 0;
    record.autoHide = AutoHide ? 1 : 0;
    record.noShortcutLetters = NoShortcutLetters ? 1 : 0;
    record.minimizedPosition = MinimizedPosition;
    record.clearType = ClearType;
    return record;
}

// The normal size is checked against the current MaxIconSize, not the record's maxIconSize. It
// must be taken first because the magnified size is checked against it. For example, normal 48
// with a stored magnified size of 40 gives min(64, MaxIconSize). A slot index outside 0..7 becomes
// 3, which gives 20 icons.
void TakeSizes(const CfgRecord& record) {
    if (record.normalIconSize >= 16 && record.normalIconSize <= MaxIconSize) NormalIconSize = record.normalIconSize;
    if (record.magnifiedIconSize >= NormalIconSize && record.magnifiedIconSize <= MaxIconSize)
        MagnifiedIconSize = record.magnifiedIconSize;
    else
        MagnifiedIconSize = std::min(NormalIconSize + 16, MaxIconSize);
    if (record.circleRadius >= MinRadius && record.circleRadius <= MaxRadius) CircleRadius = record.circleRadius;
    std::int32_t k = record.slotCountIndex >= 0 && record.slotCountIndex <= 7 ? record.slotCountIndex : 3;
    IconQuantity = 4 * k + 8;
}

void TakeWindowPosition(const CfgRecord& record) {
    // The max(0, ...) keeps the upper bound from going negative on a screen narrower than the bar,
    // which std::clamp needs. For an 800-pixel screen at 15 twips per pixel, left is held to
    // 0..5760.
    MinBarLeft = std::clamp(record.windowLeft, 0, std::max(0, ScreenWidthTw - kMinBarWidthTw));
    MinBarTop = std::clamp(record.windowTop, 0, std::max(0, ScreenHeightTw - kMinBarHeightTw));
    // A stored 0,0, or a position clamped to that corner, sends the bar to its default place.
    if (MinBarLeft == 0 && MinBarTop == 0) PlaceMinBarAtDefault();
}

void TakeRecord(const CfgRecord& record) {
    TakeSizes(record);
    // Only the record's alpha byte is taken; BackColor's other three bytes stay as they are.
    SetOpacity(record.backColor[3]);
    LoadAtStartup = record.loadAtStartup;
    // The centre picture comes from UserIconFile when that path exists and is otherwise empty;
    // record.centrePicture is not read here.
    if (IsValidItem(kCentreItem)) Items[kCentreItem].IconFile.Set(PathIsPresent(UserIconFile) ? UserIconFile : "");
    TakeWindowPosition(record);
    reservedValue = record.reserved538;
    // A style outside 0..kLastStyle falls back to 0.
    StyleIndex = record.styleIndex >= 0 && record.styleIndex <= kLastStyle ? record.styleIndex : 0;
    DragLocked = record.dragLocked;
    StartedPage = record.startedPage;
    ZevarevIconsHidden = record.iconsHidden != 0;
    AutoHide = record.autoHide != 0;
    NoShortcutLetters = record.noShortcutLetters != 0;
    // The nine screen positions are numbered 0..8; any other number would place the window nowhere.
    MinimizedPosition = record.minimizedPosition <= kLastMinimizedPosition ? record.minimizedPosition : 0;
    ClearType = record.clearType;
}

}  // namespace

// BackColor holds blue, green, red, alpha, packed low byte first. Opacity 192 over a zero colour
// gives 0xC0000000.
void SetOpacity(std::uint8_t opacity) {
    Opacity = opacity;
    BackColor[3] = opacity;
    BackColorArgb = static_cast<std::uint32_t>(BackColor[0]) | static_cast<std::uint32_t>(BackColor[1]) << 8 |
                    static_cast<std::uint32_t>(BackColor[2]) << 16 | static_cast<std::uint32_t>(BackColor[3]) << 24;
}

void PlaceMinBarAtDefault() {
    // An odd twip width leaves a half. For 1023 pixels at 15 twips per pixel, (15345 - 6240) / 2 =
    // 4552.5, which the tests expect as 4552.
    MinBarLeft = RoundToInt((ScreenWidthTw - kMinBarWidthTw) / 2.0);
    MinBarTop = ScreenHeightTw - kMinBarHeightTw;
}

// CfgFields writes exactly kCfgRecordSize bytes, so the reserve is the final size.
std::string EncodeCfgRecord(const CfgRecord& record) {
    std::string bytes;
    bytes.reserve(kCfgRecordSize);
    RecordWriter writer(bytes);
    CfgFields(writer, record);
    return bytes;
}

std::optional<CfgRecord> DecodeCfgRecord(std::string_view bytes) {
    if (bytes.size() != kCfgRecordSize) return std::nullopt;
    CfgRecord record;
    RecordReader reader(bytes);
    CfgFields(reader, record);
    if (!reader.ok()) return std::nullopt;
    return record;
}

// Tries the settings file first, then the copy. A copy that decodes is copied back over the
// settings file, and its record is taken whatever that copy call returns.
bool LoadSettings() {
    std::optional<CfgRecord> record = ReadCfgFile(CfgFile);
    if (!record) {
        record = ReadCfgFile(CfgFileBak);
        if (!record) {
            // Only LoadAtStartup is set here; every other variable keeps its current value.
            LoadAtStartup = true;
            return false;
        }
        // What a save cut short leaves behind: the copy is whole, the settings file is not.
        platform::CopyFileTo(CfgFileBak, CfgFile, false);
    }
    TakeRecord(*record);
    return true;
}

// Returns the first write-through step that failed, if any.
StoreResult SaveSettings() { return WriteThroughCopy(CfgFile, CfgFileBak, EncodeCfgRecord(RecordFromVariables())); }

// Only a stored text of exactly "0" counts, after TrimNull drops a trailing NUL that a value may
// carry. An absent value reads as something else and gives false. Writing "1" makes any later call
// false; the write's result is not checked.
bool IsFirstRun() {
    if (TrimNull(ResultText(RegReadValue(kSystemKey, "FirstRun"))) != "0") return false;
    RegWriteValue(kSystemKey, "FirstRun", "1", platform::kRegSz);
    return true;
}

// Stops at the first write that fails, so the values already written stay. APP_BUILD repeats the
// revision number that ends APP_VER.
bool WriteAppInfo() {
    platform::VersionNumber version = platform::ProgramVersion();
    const std::string values[][2] = {
        {"APP_PATH", AppPath + AppFileName + ".exe"},
        {"APP_VER", std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
                        std::to_string(version.revision)},
        {"APP_BUILD", std::to_string(version.revision)},
    };
    for (const auto& [name, text] : values)
        if (RegWriteValue(kSystemKey, name, text, platform::kRegSz) != platform::kErrorSuccess) return false;
    return true;
}

}  // namespace vyr
