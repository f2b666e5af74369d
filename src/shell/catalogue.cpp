/*
 * Rebuilds the built-in part of the item table at start. BuildCatalogue points each item's picture
 * index at its own number, resets the picture holders 37 to 42 and blanks ring slots 9 onward. It
 * then fills the centre, My Computer and recycle-bin menus as member lists 0, 1 and 2, made of
 * command items whose command id equals their item number. The recycle-bin item is copied whole
 * from a holder, so ResetTemplates has to run before BuildRecycleBinMenu. CreateDefaultGroup
 * clears a ring slot or pool member and refills it with a group of programs or a web or mail
 * entry; CreateDefaultGroups does this for slots 3 to 8.
 */
#include "shell/catalogue.h"

#include "base/globals.h"
#include "base/paths.h"
#include "items/associations.h"
#include "items/classify.h"
#include "items/discovery.h"
#include "items/image_cache.h"
#include "items/image_handling.h"
#include "shell/item_moves.h"
#include "shell/launch.h"
#include "shell/system_actions.h"
#include "store/item_store.h"

namespace vyr {
namespace {

// Command id that the ring's My Computer item runs; item 81 in list 1 shows the same title and
// picture.
constexpr int kMyComputerCommand = 81;
constexpr int kEmptyRecycleBinCommand = 101;
// The two holders BuildRecycleBinMenu copies into the recycle-bin item, chosen by whether the bin
// is full.
constexpr int kRecycleEmptyHolder = 37;
constexpr int kRecycleFullHolder = 38;
// BuildCatalogue resets only the slots from here to kLastSlot to blank.
constexpr int kFirstBlankSlot = 9;
// Highest item number the menus fill; BuildCatalogue asserts at compile time that it stays within
// the command items.
constexpr int kLastCatalogueItem = 103;

// One built-in item: its number, its title and the picture name handed to SetSysIcon.
struct Row {
    int item;
    const char* title;
    const char* picture;
};

// Items 65, 72 and 74 take their titles from the user and the settings.
constexpr Row kCentreCommands[] = {
    {66, "Modify User Name & User Icon", "UserIcon.png"},
    {67, "Settings", "Setting.png"},
    {68, "About VYR Zevarev", "About.png"},
    {69, "Minimize", "Minimize.png"},
    {70, "Hide VYR Zevarev", "HideVYR.png"},
    {71, "Exit", "Exit.png"},
    {73, "Switch Zevarev", "Switch.png"},
    {75, "Sleep", "Sleep.png"},
    {76, "Shut Down", "Shutdown.png"},
    {77, "Restart", "Restart.png"},
    {78, "Log Off", "LogOff.png"},
    {79, "Lock This Computer", "LockWorkstation.png"},
    {80, "Monitor Off", "MonitorOff.png"},
};

// Item 81 shares its title and picture with item 1, the ring's "My Computer".
constexpr Row kMyComputerCommands[] = {
    {82, "Properties", "Properties.png"},
    {83, "Personalize", "Personal.png"},
    {84, "Screen Resolution", "Display.png"},
    {85, "Uninstall a Program", "Uninstall.png"},
    {86, "Network", "Network.png"},
    {87, "IE Properties", "IEProperty.png"},
    {88, "Control Panel", "CPanel.png"},
    {89, "Workgroup", "Workgroup.png"},
    {90, "Printers and Faxes", "Printer.png"},
    {91, "Device Manager", "DeviceManager.png"},
    {92, "Search", "Search.png"},
    {93, "Run", "Run.png"},
    {94, "Network Connections", "Network Connection.png"},
};

// The recycle bin's list 2; 101 is also the command the recycle-bin holders run.
constexpr Row kRecycleBinCommands[] = {
    {101, "Empty Recycle Bin", "TrashEmpty.png"},
    {102, "Open Recycle Bin", "TrashFull.png"},
    {103, "Recycle Bin Status", "TrashCheck.png"},
};

// Picture holders 37 to 42; ResetTemplates gives them their kinds after setting these looks.
constexpr Row kTemplates[] = {
    {37, "Recycle Bin (Empty)", "RecycleEmpty.png"},
    {38, "Recycle Bin (Full)", "RecycleFull.png"},
    {39, "File", kFilePicture},
    {40, kBlankShortcutTitle, kBlankShortcutPicture},
    {41, "Application", "Application.png"},
    {42, "Group", "Group.png"},
};

// Every table row goes through here: the title is stored and the picture name goes to SetSysIcon.
void SetLook(int item, const std::string& title, const char* picture) {
    Items[item].Title.Set(title);
    SetSysIcon(item, picture);
}

void SetRows(const Row* rows, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) SetLook(rows[i].item, rows[i].title, rows[i].picture);
}

// The command id equals the item number, so RunCommand receives the item's own number, 65 to 103,
// as its code.
void MakeCommand(int item) {
    Items[item].Kind = kKindCommand;
    Items[item].BuiltIn = true;
    Items[item].CommandId = item;
}

// List `list` holds the command items first..last, in order.
void SetCommandList(int list, int first, int last) {
    // Count drops to zero before the appends, so a rebuild starts the list over. Every item in the
    // range becomes a command, including 65, 72 and 74, whose titles are set later.
    GroupList& group = GroupLists[list];
    group.Count = 0;
    for (int item = first; item <= last; ++item) {
        MakeCommand(item);
        AppendMember(list, item);
    }
}

void BuildCentreMenu() {
    // List 0 takes items 65 to 80, sixteen commands.
    SetCommandList(0, 65, 80);
    const std::string user = UserName();
    Items[kCentreItem].Kind = kKindCentre;
    Items[kCentreItem].Title.Set(user);
    // The icon file stays empty when the user's icon file is not present.
    Items[kCentreItem].IconFile.Set(PathIsPresent(UserIconFile) ? UserIconFile : std::string());
    // Example: for a user name X the title reads "Open X's Documents".
    SetLook(65, "Open " + user + "'s Documents", "UserDoc.png");
    SetRows(kCentreCommands, std::size(kCentreCommands));
    // The two switches' faces follow the settings they switch.
    NameDesktopIconsEntry(ZevarevIconsHidden);
    SetSysIcon(kDesktopIconsEntry, "Zevarev.png");
    DressDragLockEntry(DragLocked);
}

void BuildMyComputerMenu() {
    // List 1 takes items 81 to 94. SetCommandList marks 81 a command before the SetLook below
    // gives it the ring item's face.
    SetCommandList(1, 81, 94);
    for (int item : {kMyComputerItem, kMyComputerCommand}) SetLook(item, "My Computer", "My Computer.png");
    ItemData& computer = Items[kMyComputerItem];
    computer.Kind = kKindSystemFolder;
    computer.BuiltIn = true;
    // Clicking the ring's My Computer item runs command 81, the same as the first entry of its
    // list.
    computer.CommandId = kMyComputerCommand;
    SetRows(kMyComputerCommands, std::size(kMyComputerCommands));
}

void BuildRecycleBinMenu() {
    const bool full = RecycleBinFullQuery && RecycleBinFullQuery();
    // Copies the whole holder, including its kind, built-in flag, command 101 and look, so
    // ResetTemplates must already have run.
    Items[kRecycleBinItem] = Items[full ? kRecycleFullHolder : kRecycleEmptyHolder];
    SetCommandList(2, 101, 103);
    SetRows(kRecycleBinCommands, std::size(kRecycleBinCommands));
}

// What the slot or member held goes, pictures and members with it; a member keeps its place in
// its list, a ring slot its own list.
void ClearForDefault(int slot) {
    // Only a ring slot owns a member list: RemoveItem and a zero count empty it. A member item
    // skips this step.
    if (IsSlot(slot)) {
        RemoveItem(slot, true);
        GroupLists[slot].Count = 0;
    }
    DeleteItem(slot);
    // After DeleteItem, the picture index is pointed back at the slot's own number.
    Items[slot].ImageIndex = slot;
}

void StartGroup(int slot, std::int32_t kind, const char* title, const char* picture) {
    Items[slot].Kind = kind;
    SetLook(slot, title, picture);
}

void AddAccessories(int slot) {
    struct Accessory {
        const std::string* folder;
        const char* file;
    };
    const Accessory accessories[] = {
        {&SystemPath, "notepad.exe"},      {&SystemPath, "mspaint.exe"},
        {&SystemPath, "calc.exe"},         {&ProgramFilesPath, "Windows NT\\Accessories\\wordpad.exe"},
        {&ProgramFilesPath, "Windows Media Player\\wmplayer.exe"},
        {&SystemPath, "cmd.exe"},          {&SystemPath, "msconfig.exe"},
        {&SystemPath, "SoundRecorder.exe"}, {&SystemPath, "sndrec32.exe"},
        {&SystemPath, "SnippingTool.exe"}, {&SystemPath, "StikyNot.exe"},
        {&SystemPath, "magnify.exe"},      {&SystemPath, "osk.exe"},
        {&SystemPath, "mstsc.exe"},        {&SystemPath, "taskmgr.exe"},
        {&WindowsPath, "regedit.exe"},     {&SystemPath, "cleanmgr.exe"},
        {&SystemPath, "dfrgui.exe"},       {&SystemPath, "dfrg.msc"},
        {&SystemPath, "rstrui.exe"},       {&SystemPath, "ntbackup.exe"},
    };
    // Each path is the folder string joined straight to the file name. A row with an empty folder
    // is skipped, and once the group has no room no further rows are added.
    for (const Accessory& accessory : accessories)
        if (!accessory.folder->empty() && GroupHasRoom(slot)) AddPathToSlot(*accessory.folder + accessory.file, slot);
}

void CreateClientEntry(int slot, const char* title, const char* picture, int client) {
    // Above kLastSlot the entry becomes a group member, otherwise a ring shortcut; its link is the
    // default browser or mailer.
    StartGroup(slot, slot > kLastSlot ? kKindGroupMember : kKindShortcut, title, picture);
    Items[slot].Link.Set(GetDefaultClient(client));
}

}  // namespace

void MakeBlankSlot(int slot) {
    // Numbers that are not slots are ignored. Unlike the blanking in BuildCatalogue, this also
    // rebuilds the icon cache.
    if (!IsSlot(slot)) return;
    Items[slot].Kind = kKindBlankSlot;
    Items[slot].ImageIndex = slot;
    SetLook(slot, kBlankShortcutTitle, kBlankShortcutPicture);
    BuildIconCache(slot);
}

void ResetTemplates() {
    SetRows(kTemplates, std::size(kTemplates));
    // Both holders run command 101, so a recycle-bin item copied from either runs Empty Recycle
    // Bin.
    for (int holder : {kRecycleEmptyHolder, kRecycleFullHolder}) {
        Items[holder].Kind = kKindRecycleBin;
        Items[holder].BuiltIn = true;
        Items[holder].CommandId = kEmptyRecycleBinCommand;
    }
    // The other holders, 39 to 42, are system folders.
    for (int holder = 39; holder <= 42; ++holder) Items[holder].Kind = kKindSystemFolder;
}

void BuildCatalogue() {
    // Returns with nothing changed when the last item or the last slot is out of range.
    if (!IsValidItem(kLastItem) || !IsSlot(kLastSlot)) return;
    // Item 0 keeps its picture index; items 1 to kLastItem start on their own number.
    for (int item = 1; item <= kLastItem; ++item) Items[item].ImageIndex = item;
    ResetTemplates();
    // The first member of each non-empty ring-slot list is set to the slot's own number.
    for (int list = 0; list <= kLastSlot; ++list)
        if (!GroupLists[list].Members.empty()) GroupLists[list].Members[0] = list;
    Items[kMyComputerItem].Kind = kKindSystemFolder;
    for (int slot = kFirstBlankSlot; slot <= kLastSlot; ++slot) {
        Items[slot].Kind = kKindBlankSlot;
        SetLook(slot, kBlankShortcutTitle, kBlankShortcutPicture);
    }
    // The menus run after the blanking and after ResetTemplates, which the recycle-bin menu copies
    // from.
    BuildCentreMenu();
    BuildMyComputerMenu();
    BuildRecycleBinMenu();
    static_assert(kLastCatalogueItem <= kLastCommandItem);
}

void CreateDefaultGroup(int kind, int slot) {
    // Example: CreateDefaultGroup(5, 0) fills slot 5 with the Accessories group.
    if (slot == 0) slot = kind;
    // Kinds 3 to 6 are groups and 7 and 8 are entries. Any other kind fails both checks below and
    // returns before anything is cleared.
    const bool groupKind = kind >= kAllProgramsDefault && kind <= kOfficeDefault;
    const bool entryKind = kind == kInternetDefault || kind == kCheckEmailDefault;
    // A group needs a ring slot's list; an entry may also be a member of a group.
    if (!(groupKind && IsSlot(slot) && slot > kCentreItem) &&
        !(entryKind && IsValidItem(slot) && slot > kCentreItem && (slot <= kLastSlot || slot >= kFirstPoolItem)))
        return;
    // Once past the checks the slot is always cleared, even if the refill then adds nothing.
    ClearForDefault(slot);
    switch (kind) {
        case kAllProgramsDefault:
            StartGroup(slot, kKindAllPrograms, "All Programs Group", "All Programs Group.png");
            RefreshGroupName(slot);
            // The shared folder is read before the user's own folder.
            AddFolderContents(slot, CommonZevarevPath, "*.*", kEveryVisibleEntry);
            AddFolderContents(slot, ZevarevPath, "*.*", kEveryVisibleEntry);
            return;
        case kSystemFoldersDefault:
            StartGroup(slot, kKindGroup, "System Folders & Drives Group", "Library.png");
            return AddSystemFolders(slot);
        case kAccessoriesDefault:
            StartGroup(slot, kKindGroup, "Accessories Group", "WinGroup.png");
            return AddAccessories(slot);
        case kOfficeDefault:
            StartGroup(slot, kKindGroup, "Microsoft Office Suite Group", "Microsoft Office Group.png");
            return AddOfficePrograms(slot);
        case kInternetDefault: return CreateClientEntry(slot, "Internet", "Internet.png", kDefaultBrowser);
        case kCheckEmailDefault: return CreateClientEntry(slot, "Check Email", "Mailbox.png", kDefaultMailer);
        default: return;
    }
}

void CreateDefaultGroups() {
    // Slot 0 makes each kind fill the slot of its own number, 3 through 8.
    for (int kind = kAllProgramsDefault; kind <= kCheckEmailDefault; ++kind) CreateDefaultGroup(kind, 0);
}

}  // namespace vyr
