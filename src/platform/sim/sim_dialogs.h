// The simulated desktop's dialogs and drags, test-facing side.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/drop_target.h"

namespace sim {

// ---- dialogs ----
struct ControlRecord {
    std::string text;
    bool enabled = true, visible = true, checked = false, underlined = false;
    std::size_t limit = 0;  // 0: no limit
    int selectionStart = 0, selectionLength = 0;
};
struct DialogRecord {
    std::string templateName;
    bool modal = false;
    platform::WindowHandle owner = 0;
    std::string caption;
    bool topmost = false;
    int focus = 0;
    std::map<int, ControlRecord> controls;  // a control appears when first touched
};

// What the user does in a modal dialog, in order. Clicking a button also ticks a check box;
// typing replaces the selection (or appends) and stops at the control's limit.
struct DialogStep {
    enum Kind { Click, Type, Close, Hover } kind = Click;
    int control = 0;
    std::string text;
};
// The steps of the next modal dialog of this template. A dialog left open when its steps run out
// is closed through its close box, as a dialog without a queued script is.
void QueueDialogScript(const std::string& templateName, std::vector<DialogStep> steps);
// Each modal dialog and each modeless one as it was when it ended, in the order they ended.
const std::vector<DialogRecord>& FinishedDialogs();
// The open modeless dialog of the template (null: none), and the user's acts on it.
platform::DialogObject* OpenDialog(const std::string& templateName);
const DialogRecord& RecordOf(const platform::DialogObject& dialog);
void Act(platform::DialogObject& dialog, const DialogStep& step);

// ---- drags from another program ----
// The drag enters the screen point (screen pixels) carrying the paths; hasFiles false: data
// without a file list. Each call returns the effect the source is told (none when no target).
std::uint32_t DragEnter(int x, int y, const std::vector<std::string>& paths, bool hasFiles = true,
                        std::uint32_t allowed = platform::kDropEffectCopy | platform::kDropEffectMove |
                                                platform::kDropEffectLink);
std::uint32_t DragOver(int x, int y);
// The source cancels (Escape) or the pointer leaves every target.
void DragCancel();
std::uint32_t DragDrop(int x, int y);
// Drop work posted and not yet run by the message loop.
int PendingDropWork();

}  // namespace sim
