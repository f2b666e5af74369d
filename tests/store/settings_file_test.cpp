/*
 * Tests the fixed-layout settings record: saves write each global into its own byte offset of a
 * 564-byte record and an identical safety copy, and loads read the record back field by field,
 * replacing out-of-range values. `SettingsFileTest` resets the globals no start resets, and
 * `DefaultRecord` builds a record by hand through `bytes::Put`, so the layout is checked
 * independently of the save code. `LoadFrom` writes the file, runs `InitData`, then
 * `LoadSettings`. Further tests cover falling back to the safety copy, failures injected into each
 * save step, the first-run registry mark and the installation values.
 */
#include "store/settings_file.h"

#include <string>

#include "base/registry_access.h"
#include "byte_layout.h"
#include "dialogs/store_messages.h"
#include "installation_values.h"
#include "platform/sim/sim.h"
#include "platform/ui.h"
#include "save_faults.h"
#include "sim_fixture.h"

using namespace vyr;

namespace {

// The settings record's fields as the test knows them: offset and size.
struct Field {
    // Byte position from the start of the record.
    std::size_t offset;
    // Width in bytes: 1, 2 or 4 for numbers, 255 for the picture text.
    int size;
};
// The gaps at 24..25, 283..537 and 563 are never named here; the save test expects them to stay
// zero. The picture text covers 28..282.
constexpr Field kNormal{0, 4}, kLargest{4, 4}, kMagnified{8, 4}, kRadius{12, 4}, kSlotIndex{16, 4}, kColour{20, 4},
    kRunAtLogOn{26, 2}, kPicture{28, 255}, kReserved538{538, 4}, kLeft{542, 4}, kTop{546, 4}, kStyle{550, 4},
    kDragLocked{554, 2}, kStartedPage{556, 2}, kIconsHidden{558, 1}, kAutoHide{559, 1}, kNoLetters{560, 1},
    kMinimized{561, 1}, kClearType{562, 1};

class SettingsFileTest : public SimTest {
protected:
    // The variables that no start resets, as a fresh process has them.
    void SetUp() override {
        SimTest::SetUp();
        // The colour's first three bytes sit low and alpha highest, so {0, 0, 0, 192} is the
        // 0xC0000000 that `DefaultRecord` stores.
        BackColor = {0, 0, 0, 192};
        DragLocked = AutoHide = NoShortcutLetters = ZevarevIconsHidden = false;
        StartedPage = 0;
        MinimizedPosition = ClearType = 0;
    }

    // A record as a saved file holds it: the defaults of a 1024 x 768 screen, written by hand.
    static std::string DefaultRecord() {
        // Zero fill leaves every field not set below at 0, such as run-at-log-on, style and all
        // the one-byte flags.
        std::string file(kCfgRecordSize, '\0');
        Set(file, kNormal, 48);
        Set(file, kLargest, 128);
        Set(file, kMagnified, 64);
        Set(file, kRadius, 300);
        Set(file, kSlotIndex, 4);
        Set(file, kColour, 0xC0000000);
        // 4560 is the middle of the 0..9120 left range of this screen; 10485 is the top of the top
        // range.
        Set(file, kLeft, 4560);
        Set(file, kTop, 10485);
        return file;
    }
    static void Set(std::string& file, Field field, std::int64_t value) { bytes::Put(file, field.offset, field.size, value); }
    // Values come back signed, so a 2-byte true flag stored as all ones reads as -1.
    static std::int64_t Read(const std::string& file, Field field) { return bytes::Get(file, field.offset, field.size); }

    // Writing the file before `InitData` and loading after it makes every call start from the
    // defaults, not from the previous case's values.
    void LoadFrom(const std::string& record) {
        sim::WriteFile(CfgFile, record);
        InitData({.firstTime = true});
        LoadSettings();
    }
};

TEST_F(SettingsFileTest, EveryFieldLandsAtItsOffset) {
    NormalIconSize = 40;
    MagnifiedIconSize = 100;
    CircleRadius = 250;
    // 36 icons is stored as slot index 7.
    IconQuantity = 36;
    BackColor = {1, 2, 3, 77};
    LoadAtStartup = true;
    // The 10-character path is padded with 245 spaces to fill the 255-byte picture field.
    Items[0].IconFile.Set("C:\\pic.ico");
    MinBarLeft = 1234;
    MinBarTop = 567;
    StyleIndex = 5;
    DragLocked = true;
    StartedPage = -1;
    ZevarevIconsHidden = true;
    AutoHide = true;
    NoShortcutLetters = false;
    MinimizedPosition = 7;
    ClearType = 1;
    ASSERT_TRUE(SaveSettings());

    std::string file = *sim::ReadFile(CfgFile);
    // 564 is the last flag at 562, one byte wide, plus the zero byte at 563.
    ASSERT_EQ(file.size(), 564u);
    EXPECT_EQ(file, *sim::ReadFile(CfgFileBak)) << "both files hold the same bytes after a save";
    // `kLargest` is never set in this test yet is expected to hold 128.
    const std::pair<Field, std::int64_t> expected[] = {
        {kNormal, 40},      {kLargest, 128},      {kMagnified, 100}, {kRadius, 250},       {kSlotIndex, 7},
        {kColour, 0x4D030201}, {kRunAtLogOn, -1}, {kReserved538, 0}, {kLeft, 1234},        {kTop, 567},
        {kStyle, 5},        {kDragLocked, -1},    {kStartedPage, -1}, {kIconsHidden, 1},   {kAutoHide, 1},
        {kNoLetters, 0},    {kMinimized, 7},      {kClearType, 1},   {{24, 2}, 0},         {{563, 1}, 0},
    };
    for (const auto& [field, value] : expected) EXPECT_EQ(Read(file, field), value) << "offset " << field.offset;
    EXPECT_EQ(file.substr(kPicture.offset, kPicture.size), "C:\\pic.ico" + std::string(245, ' '));
    EXPECT_EQ(file.substr(283, 255), std::string(255, '\0')) << "the unused text is never written";
}

TEST_F(SettingsFileTest, AHandBuiltRecordIsReadFieldByField) {
    std::string file = DefaultRecord();
    Set(file, kNormal, 32);
    Set(file, kMagnified, 96);
    Set(file, kRadius, 210);
    // Slot index 1 loads as 12 icons.
    Set(file, kSlotIndex, 1);
    // Only the top byte, 0x80, survives the load; the colour bytes are dropped.
    Set(file, kColour, 0x80112233);
    Set(file, kLeft, 100);
    Set(file, kTop, 200);
    Set(file, kStyle, 8);
    Set(file, kDragLocked, -1);
    Set(file, kStartedPage, 3);
    Set(file, kIconsHidden, 1);
    Set(file, kNoLetters, 1);
    Set(file, kMinimized, 8);
    Set(file, kClearType, 1);
    LoadFrom(file);
    EXPECT_EQ(NormalIconSize, 32);
    EXPECT_EQ(MagnifiedIconSize, 96);
    EXPECT_EQ(CircleRadius, 210);
    EXPECT_EQ(IconQuantity, 12);
    EXPECT_EQ(Opacity, 0x80);
    EXPECT_EQ(BackColorArgb, 0x80000000u) << "only the alpha byte is taken";
    EXPECT_EQ(MinBarLeft, 100);
    EXPECT_EQ(MinBarTop, 200);
    EXPECT_EQ(StyleIndex, 8);
    EXPECT_TRUE(DragLocked);
    EXPECT_EQ(StartedPage, 3);
    EXPECT_TRUE(ZevarevIconsHidden);
    // The record's auto-hide byte is zero, and so is the run-at-log-on field, so both load as
    // false.
    EXPECT_FALSE(AutoHide);
    EXPECT_TRUE(NoShortcutLetters);
    EXPECT_EQ(MinimizedPosition, 8);
    EXPECT_EQ(ClearType, 1);
    EXPECT_FALSE(LoadAtStartup);
}

// Each case starts from `DefaultRecord`, so only the listed fields are out of range and the others
// show whether the replacement stays field by field.
TEST_F(SettingsFileTest, ValuesOutOfRangeAreReplacedFieldByField) {
    // A 1024 x 768 screen: radius 200..304, left 0..9120 and top 0..10485 twips.
    struct Case {
        std::vector<std::pair<Field, std::int64_t>> stored;
        // The global the case checks after loading.
        std::int32_t* variable;
        std::int32_t expected;
    };
    const Case cases[] = {
        {{{kNormal, 12}}, &NormalIconSize, 48},
        {{{kNormal, 16}}, &NormalIconSize, 16},
        {{{kNormal, 129}}, &NormalIconSize, 48},
        {{{kNormal, 120}}, &MagnifiedIconSize, 128},  // 120 + 16 is cut to the largest size
        {{{kMagnified, 47}}, &MagnifiedIconSize, 64},
        {{{kMagnified, 129}}, &MagnifiedIconSize, 64},
        {{{kMagnified, 48}}, &MagnifiedIconSize, 48},
        {{{kRadius, 150}}, &CircleRadius, 300},
        {{{kRadius, 200}}, &CircleRadius, 200},
        {{{kRadius, 304}}, &CircleRadius, 304},
        {{{kRadius, 305}}, &CircleRadius, 300},
        {{{kSlotIndex, 9}}, &IconQuantity, 20},
        {{{kSlotIndex, -1}}, &IconQuantity, 20},
        {{{kSlotIndex, 0}}, &IconQuantity, 8},
        {{{kSlotIndex, 7}}, &IconQuantity, 36},
        {{{kLeft, -5}}, &MinBarLeft, 0},
        {{{kLeft, 99999}}, &MinBarLeft, 9120},
        {{{kTop, 99999}}, &MinBarTop, 10485},
        {{{kLeft, 0}, {kTop, 0}}, &MinBarLeft, 4560},
        {{{kLeft, -1}, {kTop, -1}}, &MinBarTop, 10485},  // clamped to (0, 0), then the default
        {{{kLeft, 0}, {kTop, 1}}, &MinBarLeft, 0},
        {{{kStyle, 9}}, &StyleIndex, 0},
        {{{kStyle, -1}}, &StyleIndex, 0},
    };
    for (const Case& c : cases) {
        std::string file = DefaultRecord();
        for (const auto& [field, value] : c.stored) Set(file, field, value);
        LoadFrom(file);
        // The message names only the first stored pair of a case.
        EXPECT_EQ(*c.variable, c.expected) << "stored " << c.stored[0].second << " at " << c.stored[0].first.offset;
    }

    std::string file = DefaultRecord();
    // Position 8 loads as itself in the hand-built test; 9 must give 0.
    Set(file, kMinimized, 9);
    LoadFrom(file);
    EXPECT_EQ(MinimizedPosition, 0) << "a position outside the nine places none";
}

TEST_F(SettingsFileTest, ARoundTripKeepsEveryValueAndTheReservedNumber) {
    std::string file = DefaultRecord();
    // No global holds this number, yet it must come back unchanged from load to save.
    Set(file, kReserved538, 0x12345678);
    Set(file, kRadius, 222);
    Set(file, kAutoHide, 1);
    LoadFrom(file);
    ASSERT_TRUE(SaveSettings());
    std::string saved = *sim::ReadFile(CfgFile);
    EXPECT_EQ(Read(saved, kReserved538), 0x12345678);
    EXPECT_EQ(Read(saved, kRadius), 222);
    EXPECT_EQ(Read(saved, kAutoHide), 1);
    // A zero run-at-log-on field loads as false and is written back as 0.
    EXPECT_EQ(Read(saved, kRunAtLogOn), 0);
    // The hand-built picture field is all zeros while a save always writes it as text, so the
    // expected record gets the same empty text before the comparison.
    bytes::PutText(file, kPicture.offset, kPicture.size, "");  // no user picture: an empty text
    EXPECT_EQ(saved, file) << "what was read is written back byte for byte";
}

TEST_F(SettingsFileTest, TheUserPictureIsTakenFromTheIconCacheFolder) {
    Items[0].IconFile.Set("C:\\elsewhere.ico");
    LoadFrom(DefaultRecord());
    // A path set before loading is cleared when no user picture exists in the icon cache folder.
    EXPECT_EQ(Items[0].IconFile.Get(), "");
    sim::WriteFile(UserIconFile, "picture");
    LoadFrom(DefaultRecord());
    EXPECT_EQ(Items[0].IconFile.Get(), UserIconFile);
}

TEST_F(SettingsFileTest, MissingFilesLeaveTheDefaults) {
    NormalIconSize = 20;
    LoadAtStartup = false;
    // With neither the file nor its copy present, the load fails, yet run-at-log-on is still set
    // true.
    EXPECT_FALSE(LoadSettings());
    EXPECT_TRUE(LoadAtStartup);
    EXPECT_EQ(NormalIconSize, 20) << "nothing else is touched";
}

TEST_F(SettingsFileTest, AMissingShortOrUnreadableFileGivesWayToACompleteCopy) {
    std::string good = DefaultRecord();
    Set(good, kNormal, 24);
    ExpectFallBackToCopy(
        {
            {"missing", std::nullopt},
            {"short", good.substr(0, 300)},
            {"empty", std::string()},
            {"too long", good + "x"},
            {"unreadable", good, true},
        },
        CfgFile, CfgFileBak, good,
        [] {
            // Clears the simulated files, then rebuilds the folders, the item store and the
            // defaults, so no case sees the previous case's files.
            sim::Reset();
            SetUpFolders();
            DimensionItemStore();
            InitData({.firstTime = true});
        },
        LoadSettings, [](const char* what) { EXPECT_EQ(NormalIconSize, 24) << what; });

    // One byte short, with a 10-byte copy: neither is complete, so the load fails and the
    // in-memory size stays 48.
    sim::WriteFile(CfgFile, good.substr(0, 563));
    sim::WriteFile(CfgFileBak, good.substr(0, 10));
    NormalIconSize = 48;
    EXPECT_FALSE(LoadSettings());
    EXPECT_EQ(NormalIconSize, 48);
}

// Whichever step of a save fails, the next start finds the old settings or the new ones.
TEST_F(SettingsFileTest, AFailedSaveNeverLeavesOnlyDefaults) {
    // Calling `SetUp` again gives each step a fresh machine whose file and copy both hold 32,
    // while memory holds the unsaved 40.
    auto prepare = [this] {
        SetUp();
        NormalIconSize = 32;
        ASSERT_TRUE(SaveSettings());
        NormalIconSize = 40;
    };
    // `ReportSettingsSave` must show the message, caption and exclamation style that
    // `FailEachSaveStep` compares for every failed step.
    FailEachSaveStep(prepare, [] { return ReportSettingsSave(SaveSettings()); }, "Writing configuration file failed! ", [](const std::string& step) {
        InitData({.firstTime = true});
        EXPECT_TRUE(LoadSettings()) << step;
        // Either value shows a complete record was found; any other value would mean the defaults
        // were loaded.
        EXPECT_TRUE(NormalIconSize == 32 || NormalIconSize == 40) << step << ": " << NormalIconSize;
    });
}

TEST_F(SettingsFileTest, TheFirstRunMarkIsTestedAndCleared) {
    const std::string key = "HKEY_CURRENT_USER\\SOFTWARE\\VYR Zevarev\\System";
    struct Case {
        const char* stored;  // nullptr: no value
        bool firstRun;
        const char* after;
    } const cases[] = {
        {"0", true, "1"}, {" 0 ", true, "1"}, {"1", false, "1"}, {"", false, ""}, {"00", false, "00"}, {nullptr, false, nullptr},
    };
    for (const Case& c : cases) {
        // Removing the value first keeps one case's mark from reaching the next.
        DeleteRegValue(key, "FirstRun");
        if (c.stored) RegWriteValue(key, "FirstRun", c.stored, platform::kRegSz);
        EXPECT_EQ(IsFirstRun(), c.firstRun) << (c.stored ? c.stored : "none");
        RegResult after = RegReadValue(key, "FirstRun");
        if (c.after)
            EXPECT_EQ(ResultText(after), c.after);
        else
            EXPECT_TRUE(IsEmpty(after));
    }
}

TEST_F(SettingsFileTest, TheInstallationValuesNameTheProgramAndItsVersion) {
    // The build number 41 alone is expected as the second installation value.
    sim::SetProgramVersion({2, 7, 41});
    EXPECT_TRUE(WriteAppInfo());
    ExpectInstallationValues("2.7.41", "41");
}

}  // namespace
