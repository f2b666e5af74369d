// Everything the user clicks in the ring or in a group menu ends here: an ordinary item opens
// through the shell, a built-in entry runs its command. Both end with the same closing steps:
// the ring leaves active mode and, with auto-hide on, hides.
#pragma once
#include <string>

namespace vyr {

// Opens the item's target, else its link, through the shell: 1 when the shell reported success,
// else 0. A missing file is reported to the user and the item is left as it is.
int LaunchItem(int item);
// Runs a built-in command (65..103); any other code only runs the closing steps.
void RunCommand(int code);

// The ring leaves active mode and, with auto-hide on, hides.
void RunClosingSteps();

// The shell's own "Run" dialog.
void ShowRunDialog();
// Hidden ring: the desktop icons go and the ring comes back; else the other way round. Without
// the hide animation either way.
void SwitchZevarev();
// Flips DragLocked and renames item 74 after the next click's action; saves both files.
void ToggleDragLock();
// Item 74's title and picture for the lock state: it names what a click will do.
void DressDragLockEntry(bool dragLocked);

// How a caller reaches an item.
enum class ItemClick {
    Left,         // release of the left button over a ring item
    OtherButton,  // release of any other button over a ring item
    Key,          // the focused ring item chosen from the keyboard
};
enum class ItemAction { None, Launch, RunCommand, OpenMenu };

// What a ring item does when reached that way.
ItemAction ChooseDockAction(int item, ItemClick click);
// Launches or runs a ring item as ChooseDockAction decides; the caller opens the item's group
// menu when the answer is OpenMenu.
ItemAction ActivateDockItem(int item, ItemClick click);
// A group-menu row: its built-in command (the one recorded for the row), else its item launched.
void ActivateMenuRow(int item, int rowCommand);

}  // namespace vyr
