/*
 * Tests the dock's drop target against drags simulated by the platform layer. RingView records
 * what the drop asks of the ring window, and the fixture lays out blank slots in a visible layered
 * window. DropCalls is pointed at test functions for placing a path, asking a group name and
 * saving, so each test sees what a drop placed and how often it asked or saved. The cases cover
 * markers and effects per target, leaving and cancelling, shortcuts and groups, capacity limits,
 * the centre item, the recycle bin, and work deferred until the drag returns.
 */
#include <gtest/gtest.h>

#include <set>

#include "dock/dock_drop.h"
#include "dock/geometry.h"
#include "items/image_cache.h"
#include "platform/sim/sim_dialogs.h"
#include "platform/sim/sim_shell.h"
#include "platform/surface.h"
#include "sim_fixture.h"

using namespace vyr;

namespace {

// Every effect a source may allow; DropOn uses it unless a test narrows it.
constexpr std::uint32_t kAll = platform::kDropEffectCopy | platform::kDropEffectMove | platform::kDropEffectLink;

// The ring window as the drop sees it: what was drawn and where it stands in the window order.
class RingView : public DropView, public platform::WindowEvents {
public:
    // marker holds the last skin drawn and markerShown whether it was presented. raised tells
    // whether the ring was lifted for the drag, and normals counts the DockNormal calls.
    bool minimised = false, active = false;
    int marker = kNoMarker;
    bool markerShown = false, raised = false;
    int normals = 0;

    bool Minimised() const override { return minimised; }
    bool ActiveMode() const override { return active; }
    // Clears the marker; with noUpdate the shown flag is left alone, so an earlier shown marker
    // stays recorded as shown.
    void DockNormal(bool noUpdate) override {
        ++normals;
        marker = kNoMarker;
        if (!noUpdate) markerShown = false;
    }
    void DrawMarker(int skin, int, int) override { marker = skin; }
    // A marker counts as shown only if one was drawn before presenting, so a Present after
    // DockNormal clears markerShown.
    void Present() override { markerShown = marker != kNoMarker; }
    void RaiseForDrag() override { raised = true; }
    void SendToBottom() override { raised = false; }
};

// Stands in for the classification in these tests: an existing path becomes the slot's shortcut
// or a member of its group.
int PlacePath(const std::string& path, int slot) {
    // A missing path places nothing and returns 0. For a group or All Programs the path goes into
    // a free item appended to the slot; otherwise the slot itself is overwritten as a shortcut.
    // The return value is the item now holding the path.
    if (!sim::Exists(path)) return 0;
    ItemData& owner = Items[slot];
    if (owner.Kind == kKindGroup || owner.Kind == kKindAllPrograms) {
        int item = FindFreeItem(false);
        // A zero item, a full slot or a failed append all count as failure and return 0.
        if (item == 0 || IsFull(slot) || !AppendMember(slot, item)) return 0;
        Items[item].Kind = kKindGroupMember;
        Items[item].Link.Set(path);
        return item;
    }
    owner = ItemData();
    owner.Kind = kKindShortcut;
    owner.Link.Set(path);
    return slot;
}

class DropTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        // Every slot becomes an empty blank slot whose member list holds the slot itself at index
        // 0; members are counted from 1.
        for (int slot = 1; slot <= kLastSlot; ++slot) {
            Items[slot] = ItemData();
            Items[slot].Kind = kKindBlankSlot;
            GroupLists[slot].Count = 0;
            GroupLists[slot].Members[0] = slot;
        }
        Items[kMyComputerItem].Kind = kKindSystemFolder;
        Items[kRecycleBinItem].Kind = kKindRecycleBin;
        Items[kAllProgramsSlot].Kind = kKindAllPrograms;
        // IniIconParam must run after kinds change, which is why later tests call it again after
        // editing Items.
        ComputeSlotGeometry();
        IniIconParam();
        window_ = platform::CreateLayeredWindow(platform::WorkArea(), "ring", view_);
        surface_ = platform::CreateSurface(*window_, platform::WorkArea().right, platform::WorkArea().bottom);
        ClearSurface(platform::SurfaceGraphics(*surface_), 0x01000000);
        platform::Present(*window_, *surface_, 255);
        platform::SetWindowVisible(*window_, true);
        // Registration must succeed, or no simulated drag reaches drop_.
        ASSERT_TRUE(drop_.Register(*window_));
        DropCalls.AddPathToSlot = PlacePath;
        // Counts each question and returns the offered default unless a test set groupName_.
        DropCalls.AskText = [this](const std::string&, const std::string&, const std::string& text) {
            ++questions_;
            return groupName_.empty() ? text : groupName_;
        };
        DropCalls.SaveItems = [this] { ++saves_; };
    }
    // Revoking and clearing DropCalls keep callbacks that capture this from reaching the next
    // test.
    void TearDown() override {
        drop_.Revoke();
        DropCalls = {};
    }

    // The centre of the slot's icon, so that a drag there lands on that slot.
    static platform::Point At(int slot) {
        const SlotRect& r = SlotGeometry[slot];
        return {r.IconX + r.IconSize / 2, r.IconY + r.IconSize / 2};
    }
    // Writes each file so that PlacePath finds it; names run f0.txt, f1.txt and so on after the
    // stem.
    static std::vector<std::string> Files(int count, const std::string& stem = "C:\\drop\\f") {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) {
            paths.push_back(stem + std::to_string(i) + ".txt");
            sim::WriteFile(paths.back(), "x");
        }
        return paths;
    }
    // A whole drag from another program onto the slot; returns the effect the source was told,
    // after the posted work ran.
    std::uint32_t DropOn(int slot, const std::vector<std::string>& paths, std::uint32_t allowed = kAll) {
        platform::Point at = At(slot);
        sim::DragEnter(at.x, at.y, paths, true, allowed);
        std::uint32_t effect = sim::DragDrop(at.x, at.y);
        // Pumping runs the work the drop posted, which is where items are placed and questions
        // asked.
        platform::PumpPendingEvents();
        return effect;
    }
    // Appends members taken from free items, with no links, then refreshes icon parameters.
    void MakeGroup(int slot, int kind, int members) {
        Items[slot].Kind = kind;
        for (int i = 0; i < members; ++i) {
            int item = FindFreeItem(false);
            Items[item].Kind = kKindGroupMember;
            AppendMember(slot, item);
        }
        IniIconParam();
    }
    std::vector<std::string> MemberLinks(int slot) {
        std::vector<std::string> links;
        for (int i = 1; i <= GroupLists[slot].Count; ++i) links.push_back(Items[GroupLists[slot].Members[i]].Link.Get());
        return links;
    }

    RingView view_;
    // drop_ is built from view_, so view_ must be declared first to be constructed first.
    DockDrop drop_{view_};
    platform::Window window_;
    platform::Surface surface_;
    std::string groupName_;
    int questions_ = 0, saves_ = 0;
};

TEST_F(DropTest, MarkerAndAnswerByTarget) {
    // Each case sets slot 5 to a kind and member count, enters a one-file drag, and checks the
    // answer, the marker and that the ring was raised.
    struct Case {
        const char* what;
        int kind, members;
        bool hasFiles, locked;
        int marker;
        std::uint32_t effect;
    } cases[] = {
        {"shortcut", kKindShortcut, 0, true, false, kSkinReplaceIcon, platform::kDropEffectLink},
        {"blank slot", kKindBlankSlot, 0, true, false, kSkinAddIcon, platform::kDropEffectLink},
        {"group with room", kKindGroup, 35, true, false, kSkinAddIcon, platform::kDropEffectLink},
        {"full group", kKindGroup, 36, true, false, kSkinNoDrop, platform::kDropEffectNone},
        {"all programs with room", kKindAllPrograms, 1023, true, false, kSkinAddIcon, platform::kDropEffectLink},
        {"system folder", kKindSystemFolder, 0, true, false, kSkinNoDrop, platform::kDropEffectNone},
        {"command", kKindCommand, 0, true, false, kSkinNoDrop, platform::kDropEffectNone},
        {"data without files", kKindBlankSlot, 0, false, false, kSkinNoDrop, platform::kDropEffectNone},
        {"dragging locked", kKindBlankSlot, 0, true, true, kSkinNoDrop, platform::kDropEffectNone},
    };
    for (const Case& c : cases) {
        Items[5] = ItemData();
        GroupLists[5].Count = 0;
        Items[5].Kind = c.kind;
        if (c.members) MakeGroup(5, c.kind, c.members);
        IniIconParam();
        DragLocked = c.locked;
        platform::Point at = At(5);
        EXPECT_EQ(sim::DragEnter(at.x, at.y, Files(1), c.hasFiles), c.effect) << c.what;
        EXPECT_EQ(view_.marker, c.marker) << c.what;
        EXPECT_TRUE(view_.markerShown) << c.what;
        EXPECT_TRUE(view_.raised) << c.what;
        sim::DragCancel();
        // Frees the members' records so that the next case finds the pool as before.
        for (int i = 1; i <= GroupLists[5].Count; ++i) Items[GroupLists[5].Members[i]] = ItemData();
    }
    DragLocked = false;
    // The recycle bin takes files; the marker says so.
    platform::Point bin = At(kRecycleBinItem);
    sim::DragEnter(bin.x, bin.y, Files(1));
    EXPECT_EQ(view_.marker, kSkinAddIcon);
}

TEST_F(DropTest, CentreMarkerFollowsFreeRoom) {
    // The centre keeps the add marker while a blank slot or room in All Programs remains, and
    // turns to no-drop once both are used up.
    EXPECT_EQ(DragMarker(kCentreItem, true), kSkinAddIcon);
    for (int slot = kFirstMovableSlot; slot <= IconQuantity; ++slot) Items[slot].Kind = kKindShortcut;
    EXPECT_EQ(DragMarker(kCentreItem, true), kSkinAddIcon) << "All Programs still has room";
    GroupLists[kAllProgramsSlot].Count = kAllProgramsCapacity;
    EXPECT_EQ(DragMarker(kCentreItem, true), kSkinNoDrop);
}

TEST_F(DropTest, LeavingTheRingDropsMarkerAndOrder) {
    platform::Point at = At(6);
    sim::DragEnter(at.x, at.y, Files(1));
    ASSERT_TRUE(view_.markerShown && view_.raised);
    sim::DragOver(platform::WorkArea().right / 2, 2);  // over the ring's window, on no slot
    EXPECT_FALSE(view_.markerShown);
    EXPECT_FALSE(view_.raised);
    EXPECT_EQ(drop_.DragSlot, -1);

    sim::DragOver(at.x, at.y);
    ASSERT_TRUE(view_.markerShown && view_.raised);
    // Cancelling has the same effect as leaving the slots.
    sim::DragCancel();
    EXPECT_FALSE(view_.markerShown);
    EXPECT_FALSE(view_.raised);
    EXPECT_EQ(drop_.DragSlot, -1);

    // In active mode the ring stays on top throughout.
    view_.active = true;
    // The ring is marked raised beforehand; cancelling must not send it to the bottom.
    view_.raised = true;
    sim::DragEnter(at.x, at.y, Files(1));
    sim::DragCancel();
    EXPECT_TRUE(view_.raised);
}

TEST_F(DropTest, OneFileOnABlankSlot) {
    auto paths = Files(1);
    EXPECT_EQ(DropOn(7, paths), platform::kDropEffectLink);
    EXPECT_EQ(Items[7].Kind, kKindShortcut);
    EXPECT_EQ(Items[7].Link.Get(), paths[0]);
    EXPECT_EQ(SlotKind[7], kKindShortcut) << "slot arrays refreshed";
    EXPECT_EQ(saves_, 1);
    EXPECT_FALSE(view_.markerShown);
    EXPECT_FALSE(view_.raised);
    EXPECT_EQ(questions_, 0);
}

TEST_F(DropTest, SeveralFilesMakeANamedGroup) {
    // The empty name makes the asker return the offered text, checking that "New Group" is the
    // default.
    for (const char* name : {"Tools", ""}) {
        groupName_ = name;
        auto paths = Files(3);
        DropOn(8, paths);
        EXPECT_EQ(Items[8].Kind, kKindGroup);
        EXPECT_EQ(Items[8].Title.Get(), *name ? name : "New Group");
        EXPECT_EQ(Items[8].IconFile.Get(), SysIconPath + "Group.png");
        EXPECT_EQ(MemberLinks(8), paths);
        // Empties slot 8 again so that the second name starts from a blank slot.
        Items[8] = ItemData();
        Items[8].Kind = kKindBlankSlot;
        GroupLists[8].Count = 0;
        IniIconParam();
    }
}

TEST_F(DropTest, ShortcutTurnedIntoAGroupKeepsItsRecord) {
    ItemData& shortcut = Items[9];
    shortcut.Kind = kKindShortcut;
    // Although the old link no longer exists, the record becomes the group's member 1 with its
    // fields intact, and the dropped files follow from member 2 on.
    shortcut.Link.Set("C:\\gone\\old.exe");  // no longer exists
    shortcut.Title.Set("My Tool");
    shortcut.Arguments.Set("/fast");
    shortcut.CustomIcon.Set(IconCachePath + "mine.png");
    shortcut.ImageIndex = 9;
    const ItemData before = shortcut;
    IniIconParam();
    auto paths = Files(2);
    DropOn(9, paths);
    ASSERT_EQ(Items[9].Kind, kKindGroup);
    ASSERT_EQ(GroupLists[9].Count, 3);
    const ItemData& kept = Items[GroupLists[9].Members[1]];
    EXPECT_EQ(kept.Kind, kKindGroupMember);
    EXPECT_EQ(kept.Title, before.Title);
    EXPECT_EQ(kept.Arguments, before.Arguments);
    EXPECT_EQ(kept.CustomIcon, before.CustomIcon);
    EXPECT_EQ(kept.Link, before.Link);
    EXPECT_NE(kept.ImageIndex, 9) << "its picture no longer comes from the slot, now the group's";
    std::vector<std::string> links = MemberLinks(9);
    EXPECT_EQ(std::vector<std::string>(links.begin() + 1, links.end()), paths);
}

TEST_F(DropTest, ManyFilesStopWhenTheGroupIsFull) {
    // Forty files exceed a group, so placement stops at kGroupCapacity without a message.
    DropOn(10, Files(40));
    EXPECT_EQ(GroupLists[10].Count, kGroupCapacity);
    EXPECT_TRUE(sim::MessageBoxes().empty()) << "filling up stops quietly";
}

TEST_F(DropTest, OutOfItemRecordsStopsAndSaysSo) {
    MakeGroup(11, kKindGroup, 0);
    // All pool records except the last two are taken, so only two of the six files find a record,
    // and one message is shown.
    for (int item = kFirstPoolItem; item <= kLastItem - 2; ++item) Items[item].Kind = kKindGroupMember;
    DropOn(11, Files(6));
    EXPECT_EQ(GroupLists[11].Count, 2);
    ASSERT_EQ(sim::MessageBoxes().size(), 1u);
    EXPECT_EQ(sim::MessageBoxes()[0].text, "This group is full. Please choose another group or create a new group!");
}

TEST_F(DropTest, PathsLongerThanTheLinkFieldAreSkipped) {
    // The long path is 3 + 250 + 1 + 6 = 260 characters. It is skipped while the short one is
    // placed, and dropped alone it leaves slot 13 blank.
    std::string folder = "C:\\" + std::string(250, 'd') + "\\";
    auto paths = Files(1, folder + "f");
    auto fine = Files(1);
    DropOn(12, {paths[0], fine[0]});
    EXPECT_EQ(MemberLinks(12), fine);
    DropOn(13, paths);
    EXPECT_EQ(Items[13].Kind, kKindBlankSlot);
    // The field counts characters: 200 Cyrillic letters are 400 bytes and fit.
    std::string cyrillic;
    for (int i = 0; i < 200; ++i) cyrillic += "\xD0\x96";
    // This path is 3 + 200 + 1 + 6 = 210 characters.
    auto wide = Files(1, "C:\\" + cyrillic + "\\f");
    DropOn(14, wide);
    EXPECT_EQ(Items[14].Link.Get(), wide[0]);
}

// The group's name is asked while the message loop runs; a second drop made meanwhile waits until
// the first has taken its records.
TEST_F(DropTest, ADropMadeWhileTheGroupNameIsAskedWaitsItsTurn) {
    MakeGroup(16, kKindGroup, 1);
    auto kept = Files(1, "C:\\kept\\f");
    ASSERT_EQ(PlacePath(kept[0], 15), 15);  // a shortcut, which becomes the new group's first member
    IniIconParam();
    auto first = Files(2, "C:\\first\\f"), second = Files(1, "C:\\second\\f");
    bool dropped = false;
    // The first question triggers the second drop and pumps it before answering, so the second
    // drop's work runs while the first waits. Both groups must end with their own links and no
    // shared record.
    DropCalls.AskText = [&](const std::string&, const std::string&, const std::string&) {
        if (!dropped) {
            dropped = true;
            DropOn(16, second);  // pumps the posted work, as the box's loop does
        }
        return std::string("Pair");
    };
    DropOn(15, first);
    EXPECT_EQ(MemberLinks(15), (std::vector<std::string>{kept[0], first[0], first[1]}));
    ASSERT_EQ(MemberLinks(16).size(), 2u);
    EXPECT_EQ(MemberLinks(16)[1], second[0]);
    std::set<int> records;
    for (int slot : {15, 16})
        for (int position = 1; position <= GroupLists[slot].Count; ++position)
            EXPECT_TRUE(records.insert(GroupLists[slot].Members[position]).second) << "a record in two groups";
}

TEST_F(DropTest, DropsOnTheCentre) {
    // First blank slot from 4 on.
    Items[4].Kind = kKindShortcut;
    IniIconParam();
    auto one = Files(1);
    EXPECT_EQ(DropOn(kCentreItem, one), platform::kDropEffectLink);
    EXPECT_EQ(Items[5].Link.Get(), one[0]);

    // No blank slot: All Programs, after saying so.
    for (int slot = kFirstMovableSlot; slot <= IconQuantity; ++slot) Items[slot].Kind = kKindShortcut;
    IniIconParam();
    DropOn(kCentreItem, one);
    EXPECT_EQ(MemberLinks(kAllProgramsSlot), one);
    ASSERT_EQ(sim::MessageBoxes().size(), 1u);
    EXPECT_EQ(sim::MessageBoxes()[0].text, "Zevarev Group is full. The selected shortcut will be added to All programs Group");
    EXPECT_EQ(sim::MessageBoxes()[0].caption, "VYR Zevarev");

    // Nowhere at all: the centre item stays the user's.
    GroupLists[kAllProgramsSlot].Count = kAllProgramsCapacity;
    Items[kCentreItem].Title.Set("User");
    const ItemData centre = Items[kCentreItem];
    EXPECT_EQ(DropOn(kCentreItem, one), platform::kDropEffectNone);
    EXPECT_EQ(Items[kCentreItem], centre);
    EXPECT_EQ(sim::MessageBoxes().size(), 1u);
}

TEST_F(DropTest, AFullGroupRefusesAndSaysSo) {
    MakeGroup(14, kKindGroup, kGroupCapacity);
    auto paths = Files(1);
    EXPECT_EQ(DropOn(14, paths), platform::kDropEffectLink) << "the user is told something";
    ASSERT_EQ(sim::MessageBoxes().size(), 1u);
    EXPECT_EQ(sim::MessageBoxes()[0].caption, "Add Shortcut");
    EXPECT_EQ(sim::MessageBoxes()[0].style, platform::kMbIconInformation);
    EXPECT_EQ(GroupLists[14].Count, kGroupCapacity);
    // A refused drop does not save.
    EXPECT_EQ(saves_, 0);
}

TEST_F(DropTest, RecycleBinTakesTheFilesOnlyWhenAsked) {
    // No is answered first, then Yes; both times the source is told none. Only the Yes drop
    // removes the files, in one shell call whose arguments are 0x4050 followed by both paths in
    // order.
    for (int answer : {platform::kIdNo, platform::kIdYes}) {
        auto paths = Files(2, "C:\\scratch\\r");
        sim::QueueMessageBoxAnswer(answer);
        EXPECT_EQ(DropOn(kRecycleBinItem, paths), platform::kDropEffectNone);
        const sim::MessageBoxRecord& box = sim::MessageBoxes().back();
        EXPECT_EQ(box.text, "Are you sure you want to move the selected files and folders to the Recycle Bin?");
        EXPECT_EQ(box.caption, "Delete File");
        EXPECT_EQ(box.style, platform::kMbYesNo | platform::kMbIconQuestion | platform::kMbDefButton2);
        EXPECT_EQ(sim::Exists(paths[0]), answer == platform::kIdNo);
        EXPECT_EQ(sim::Exists(paths[1]), answer == platform::kIdNo);
    }
    std::vector<sim::CallRecord> deletes;
    for (const sim::CallRecord& call : sim::SystemCalls())
        if (call.call == "DeleteToRecycleBin") deletes.push_back(call);
    ASSERT_EQ(deletes.size(), 1u) << "one shell call for the whole list";
    EXPECT_EQ(deletes[0].arguments,
              (std::vector<std::string>{std::to_string(0x4050), "C:\\scratch\\r0.txt", "C:\\scratch\\r1.txt"}));
    EXPECT_EQ(saves_, 0);
}

TEST_F(DropTest, NothingHappensWhereTheRingTakesNoDrop) {
    auto paths = Files(1);
    DragLocked = true;
    EXPECT_EQ(DropOn(15, paths), platform::kDropEffectNone);
    DragLocked = false;
    view_.minimised = true;
    EXPECT_EQ(DropOn(15, paths), platform::kDropEffectNone);
    view_.minimised = false;
    platform::Point at = At(15);
    // An empty drag without files is answered with none.
    sim::DragEnter(at.x, at.y, {}, false);
    EXPECT_EQ(sim::DragDrop(at.x, at.y), platform::kDropEffectNone);
    platform::PumpPendingEvents();
    // My Computer, a system folder, takes no drop.
    EXPECT_EQ(DropOn(kMyComputerItem, paths), platform::kDropEffectNone);
    EXPECT_EQ(Items[15].Kind, kKindBlankSlot);
    EXPECT_EQ(saves_, 0);
    EXPECT_FALSE(view_.markerShown);
    DragLocked = false;
}

TEST_F(DropTest, TheSourceIsNeverToldMove) {
    struct Case {
        // The source is told link if allowed, else copy, and move alone gets none. The slot is
        // filled in every case.
        std::uint32_t allowed, told;
    } cases[] = {{kAll, platform::kDropEffectLink},
                 {platform::kDropEffectCopy | platform::kDropEffectMove, platform::kDropEffectCopy},
                 {platform::kDropEffectMove, platform::kDropEffectNone}};
    for (const Case& c : cases) {
        Items[16] = ItemData();
        Items[16].Kind = kKindBlankSlot;
        IniIconParam();
        EXPECT_EQ(DropOn(16, Files(1), c.allowed), c.told) << c.allowed;
        EXPECT_EQ(Items[16].Kind, kKindShortcut);
    }
}

TEST_F(DropTest, QuestionsWaitUntilTheDragHasReturned) {
    platform::Point at = At(17);
    auto paths = Files(3);
    // The drop answers link at once but places nothing: the work stays queued until events are
    // pumped. Only then is the group name asked and the three members added.
    sim::DragEnter(at.x, at.y, paths);
    EXPECT_EQ(sim::DragDrop(at.x, at.y), platform::kDropEffectLink);
    EXPECT_EQ(questions_, 0);
    EXPECT_EQ(Items[17].Kind, kKindBlankSlot);
    EXPECT_EQ(sim::PendingDropWork(), 1);
    platform::PumpPendingEvents();
    EXPECT_EQ(questions_, 1);
    EXPECT_EQ(GroupLists[17].Count, 3);
}

}  // namespace
