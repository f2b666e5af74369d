// The settings file: one fixed 564-byte record, saved through its safety copy, and the few
// values the program keeps in the registry.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/item_store.h"
#include "store/store_result.h"

namespace vyr {

constexpr std::size_t kCfgRecordSize = 564;
// Where the fields that are not simply the next ones begin.
constexpr std::size_t kCfgBackColorAt = 20;
constexpr std::size_t kCfgLoadAtStartupAt = 26;
constexpr std::size_t kCfgCentrePictureAt = 28;
constexpr std::size_t kCfgUnusedTextAt = kCfgCentrePictureAt + FixedText<255>::kWidth;
constexpr std::size_t kCfgReservedAt = kCfgUnusedTextAt + 255;
constexpr std::size_t kCfgWindowLeftAt = kCfgReservedAt + 4;
constexpr std::size_t kCfgDragLockedAt = kCfgWindowLeftAt + 3 * 4;
constexpr std::size_t kCfgIconsHiddenAt = kCfgDragLockedAt + 2 + 2;
constexpr std::size_t kCfgClearTypeAt = kCfgIconsHiddenAt + 4;
static_assert(kCfgBackColorAt == 5 * 4 && kCfgLoadAtStartupAt == kCfgBackColorAt + 4 + 2);
static_assert(kCfgUnusedTextAt == 283 && kCfgReservedAt == 538 && kCfgWindowLeftAt == 542);
static_assert(kCfgDragLockedAt == 554 && kCfgIconsHiddenAt == 558 && kCfgClearTypeAt == 562);
static_assert(kCfgClearTypeAt + 1 + 1 == kCfgRecordSize);

// The record as it lies in the file, field by field (offsets in CfgFields).
struct CfgRecord {
    std::int32_t normalIconSize = 0;
    std::int32_t maxIconSize = 0;
    std::int32_t magnifiedIconSize = 0;
    std::int32_t circleRadius = 0;
    std::int32_t slotCountIndex = 0;
    std::uint8_t backColor[4] = {};  // blue, green, red, alpha
    std::int16_t reserved24 = 0;
    bool loadAtStartup = false;
    FixedText<255> centrePicture;
    std::int32_t reserved538 = 0;
    std::int32_t windowLeft = 0;  // twips
    std::int32_t windowTop = 0;
    std::int32_t styleIndex = 0;
    bool dragLocked = false;
    std::int16_t startedPage = 0;
    std::uint8_t iconsHidden = 0;
    std::uint8_t autoHide = 0;
    std::uint8_t noShortcutLetters = 0;
    std::uint8_t minimizedPosition = 0;
    std::uint8_t clearType = 0;
};

template <class Codec, class Record>
void CfgFields(Codec& codec, Record& record) {
    codec.Int32(record.normalIconSize);     // 0
    codec.Int32(record.maxIconSize);        // 4
    codec.Int32(record.magnifiedIconSize);  // 8
    codec.Int32(record.circleRadius);       // 12
    codec.Int32(record.slotCountIndex);     // 16
    for (auto& byte : record.backColor) codec.Byte(byte);  // 20
    codec.Int16(record.reserved24);         // 24
    codec.Bool16(record.loadAtStartup);     // 26
    codec.Text(record.centrePicture);       // 28
    codec.Zeros(255);                       // 283, a text never used
    codec.Int32(record.reserved538);        // 538
    codec.Int32(record.windowLeft);         // 542
    codec.Int32(record.windowTop);          // 546
    codec.Int32(record.styleIndex);         // 550
    codec.Bool16(record.dragLocked);        // 554
    codec.Int16(record.startedPage);        // 556
    codec.Byte(record.iconsHidden);         // 558
    codec.Byte(record.autoHide);            // 559
    codec.Byte(record.noShortcutLetters);   // 560
    codec.Byte(record.minimizedPosition);   // 561
    codec.Byte(record.clearType);           // 562
    codec.Zeros(1);                         // 563
}

std::string EncodeCfgRecord(const CfgRecord& record);
// Nothing unless the bytes are exactly one record.
std::optional<CfgRecord> DecodeCfgRecord(std::string_view bytes);

// Opacity is the alpha byte of the ring's background colour, which the renderer reads as one
// ARGB value: the three are set together.
void SetOpacity(std::uint8_t opacity);
// The minimised bar's default place: centred, at the foot of the screen.
void PlaceMinBarAtDefault();

// Reads the settings file into the settings variables, each value checked; a missing, short or
// unreadable file gives way to a complete safety copy, which then becomes the settings file
// again. False when neither can be used: the defaults stay and LoadAtStartup is true.
bool LoadSettings();
// Writes the variables.
StoreResult SaveSettings();
// Tests and clears the mark an installer leaves for the first start.
bool IsFirstRun();
// APP_PATH, APP_VER and APP_BUILD; true when all three were written.
bool WriteAppInfo();

}  // namespace vyr
