// Dialogs of the simulated desktop: modal ones play a queued script, modeless ones wait for the
// test's acts; both are recorded as they were when they ended.
#include <algorithm>

#include "platform/dialogs.h"
#include "platform/sim/state.h"

using namespace sim::detail;
using platform::DialogObject;

namespace {

DialogMachine& Dm() { return M().dialogs; }

// The map's operator[] adds a default control (enabled, visible, no limit) on first touch, so
// every setter places the control in the record. The queries below use find, so asking about a
// control adds nothing.
sim::ControlRecord& Control(DialogObject& dialog, int id) { return dialog.record.controls[id]; }

// Start and length are clamped to the text. With "abcdef", a selection at 2 and length 10, the
// length becomes 4, which leaves "ab" plus the typed text. Starting from "abc" with the caret at 3
// and a limit of 4, typing "xyz" gives "abcx" and puts the caret at min(6, 4) = 4.
void Type(DialogObject& dialog, int id, const std::string& typed) {
    sim::ControlRecord& c = Control(dialog, id);
    std::size_t start = std::min<std::size_t>(c.selectionStart, c.text.size());
    std::size_t length = std::min<std::size_t>(c.selectionLength, c.text.size() - start);
    std::string text = c.text.substr(0, start) + typed + c.text.substr(start + length);
    if (c.limit && text.size() > c.limit) text.resize(c.limit);
    c.text = text;
    c.selectionStart = static_cast<int>(std::min(start + typed.size(), text.size()));
    c.selectionLength = 0;
}

// The ended flag is set before the record is copied, so the finished record shows the dialog's
// state at the end. Destroyed runs last, once OpenDialog can no longer find the dialog.
void Finish(DialogObject& dialog) {
    dialog.ended = true;
    Dm().finished.push_back(dialog.record);
    auto& open = Dm().open;
    open.erase(std::remove(open.begin(), open.end(), &dialog), open.end());
    if (dialog.events) dialog.events->Destroyed();
}

// Handles step by 4 from nextHandle. Init runs before the caller gets the dialog, and may already
// end it, so callers test ended afterwards.
std::unique_ptr<DialogObject> Make(const std::string& name, platform::WindowHandle owner, platform::DialogEvents& events,
                                   bool modal) {
    auto dialog = std::make_unique<DialogObject>();
    dialog->handle = Dm().nextHandle += 4;
    dialog->events = &events;
    dialog->record.templateName = name;
    dialog->record.modal = modal;
    dialog->record.owner = owner;
    events.Init(*dialog);
    return dialog;
}

}  // namespace

namespace platform {

// Takes the oldest script queued for the upper-cased template name; with none, no steps run. Steps
// stop as soon as the dialog ends. A dialog still open after them gets a close request, and if its
// handler leaves it open it is finished anyway. The result is true every time.
bool RunModalDialog(const std::string& templateName, WindowHandle owner, DialogEvents& events) {
    std::vector<sim::DialogStep> steps;
    auto& queue = Dm().scripts[UpperAscii(templateName)];
    if (!queue.empty()) {
        steps = std::move(queue.front());
        queue.pop_front();
    }
    auto dialog = Make(templateName, owner, events, true);
    for (const sim::DialogStep& step : steps) {
        if (dialog->ended) break;
        sim::Act(*dialog, step);
    }
    if (!dialog->ended) events.CloseRequested(*dialog);
    if (!dialog->ended) Finish(*dialog);
    return true;
}

// A dialog that has already ended was recorded when it ended, so only the delete remains for it.
void DialogRelease::operator()(DialogObject* object) const noexcept {
    // The form is going with its handle: it hears nothing more.
    if (object && !object->ended) {
        object->events = nullptr;
        Finish(*object);
    }
    delete object;
}

// Ownership moves to a handle that releases through DialogRelease. Only a dialog that Init left
// open joins the open list, because Finish has already dealt with one that ended.
ModelessDialog OpenModelessDialog(const std::string& templateName, WindowHandle owner, DialogEvents& events) {
    ModelessDialog dialog(Make(templateName, owner, events, false).release());
    if (!dialog->ended) Dm().open.push_back(dialog.get());
    return dialog;
}

bool DialogOpen(const DialogObject& dialog) { return !dialog.ended; }
void EndDialog(DialogObject& dialog) {
    if (!dialog.ended) Finish(dialog);
}
WindowHandle HandleOf(const DialogObject& dialog) { return dialog.handle; }
void SetDialogCaption(DialogObject& dialog, const std::string& caption) { dialog.record.caption = caption; }
void MakeDialogTopmost(DialogObject& dialog) { dialog.record.topmost = true; }
// As on the real system, the limit binds the user's typing only.
void SetControlText(DialogObject& dialog, int id, const std::string& text) { Control(dialog, id).text = text; }
// A control never touched reads as empty text, enabled, visible and unchecked, as the record
// defaults give.
std::string ControlText(const DialogObject& dialog, int id) {
    auto it = dialog.record.controls.find(id);
    return it == dialog.record.controls.end() ? std::string() : it->second.text;
}
void EnableControl(DialogObject& dialog, int id, bool enabled) { Control(dialog, id).enabled = enabled; }
bool ControlEnabled(const DialogObject& dialog, int id) {
    auto it = dialog.record.controls.find(id);
    return it == dialog.record.controls.end() || it->second.enabled;
}
void ShowControl(DialogObject& dialog, int id, bool visible) { Control(dialog, id).visible = visible; }
bool ControlVisible(const DialogObject& dialog, int id) {
    auto it = dialog.record.controls.find(id);
    return it == dialog.record.controls.end() || it->second.visible;
}
bool ButtonChecked(const DialogObject& dialog, int id) {
    auto it = dialog.record.controls.find(id);
    return it != dialog.record.controls.end() && it->second.checked;
}
// Edit-focus notice goes out only on a change, so typing into the focused control sends none.
void FocusControl(DialogObject& dialog, int id) {
    if (dialog.record.focus == id) return;
    dialog.record.focus = id;
    if (dialog.events) dialog.events->Command(dialog, id, kNotifyEditFocus);
}
void LimitControlText(DialogObject& dialog, int id, std::size_t characters) { Control(dialog, id).limit = characters; }
// Stored unclamped; Type clamps the selection against the text when it is used.
void SelectControlText(DialogObject& dialog, int id, int start, int length) {
    sim::ControlRecord& c = Control(dialog, id);
    c.selectionStart = start;
    c.selectionLength = length;
}
void UnderlineControl(DialogObject& dialog, int id, bool underlined) { Control(dialog, id).underlined = underlined; }

}  // namespace platform

namespace sim {

// Scripts for one template queue in order, and each modal run uses one. The key is upper-cased, so
// the template name matches without regard to case.
void QueueDialogScript(const std::string& templateName, std::vector<DialogStep> steps) {
    Dm().scripts[UpperAscii(templateName)].push_back(std::move(steps));
}

const std::vector<DialogRecord>& FinishedDialogs() { return Dm().finished; }

// Returns the earliest-opened match, compared without letter case.
platform::DialogObject* OpenDialog(const std::string& templateName) {
    for (DialogObject* dialog : Dm().open)
        if (UpperAscii(dialog->record.templateName) == UpperAscii(templateName)) return dialog;
    return nullptr;
}

const DialogRecord& RecordOf(const platform::DialogObject& dialog) { return dialog.record; }

// Acts on an ended or released dialog do nothing. A click on a disabled or hidden control is
// ignored. Every other click flips checked, even on a plain button. Typing moves focus first,
// which may notify, then edits without a command notice. Close only asks, and the handler decides.
void Act(platform::DialogObject& dialog, const DialogStep& step) {
    if (dialog.ended || !dialog.events) return;
    switch (step.kind) {
        case DialogStep::Click: {
            ControlRecord& c = Control(dialog, step.control);
            if (!c.enabled || !c.visible) return;
            c.checked = !c.checked;
            dialog.events->Command(dialog, step.control, platform::kNotifyClicked);
            break;
        }
        case DialogStep::Type:
            platform::FocusControl(dialog, step.control);
            Type(dialog, step.control, step.text);
            break;
        case DialogStep::Close: dialog.events->CloseRequested(dialog); break;
        case DialogStep::Hover: dialog.events->PointerOver(dialog, step.control); break;
    }
}

}  // namespace sim
