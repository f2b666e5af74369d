/*
 * Runs the getting-started tour as one modeless dialog held by a lasting form object: Init enables
 * Last and Next for the current page and shows its picture, the buttons step StartedPage and swap
 * the picture, and Destroyed stores a ticked box as page -1 before saving the settings, unless the
 * close came from Unload.
 */
#include "dialogs/frm_started.h"

#include "base/globals.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/store_messages.h"
#include "store/settings_file.h"

namespace vyr {

namespace {

constexpr int kCancel = platform::kIdCancel;

}  // namespace

void FrmStarted::Show() {
    if (Open()) return;
    dialog_.reset();
    dialog_ = platform::OpenModelessDialog("STARTED", 0, *this);
}

void FrmStarted::Unload() {
    closingForExit_ = true;
    if (Open()) platform::EndDialog(*dialog_);
    dialog_.reset();
    closingForExit_ = false;
}

void FrmStarted::Init(platform::DialogObject& dialog) {
    // Kept for Destroyed, which reads the don't-show box through it.
    live_ = &dialog;
    // -1 only means "not at start-up"; every page outside the tour opens its first one.
    if (StartedPage < 0 || StartedPage >= kStartedPages) StartedPage = 0;
    platform::EnableControl(dialog, IDC_STARTED_LAST, StartedPage > 0);
    platform::EnableControl(dialog, IDC_STARTED_NEXT, StartedPage < kStartedPages - 1);
    ShowPage(dialog);
}

void FrmStarted::Command(platform::DialogObject& dialog, int controlId, int notification) {
    if (notification != platform::kNotifyClicked) return;
    if (controlId == IDC_STARTED_NEXT && StartedPage < kStartedPages - 1) {
        ++StartedPage;
        // Page 4 is the last of five, so Next is disabled on reaching it, as Last is on reaching
        // page 0.
        if (StartedPage > 3) platform::EnableControl(dialog, IDC_STARTED_NEXT, false);
        platform::EnableControl(dialog, IDC_STARTED_LAST, true);
        ShowPage(dialog);
    } else if (controlId == IDC_STARTED_LAST && StartedPage > 0) {
        --StartedPage;
        if (StartedPage < 1) platform::EnableControl(dialog, IDC_STARTED_LAST, false);
        platform::EnableControl(dialog, IDC_STARTED_NEXT, true);
        ShowPage(dialog);
    } else if (controlId == kCancel) {
        platform::EndDialog(dialog);
    }
}

void FrmStarted::Destroyed() {
    if (live_ && platform::ButtonChecked(*live_, IDC_CHK_STARTED)) StartedPage = -1;
    live_ = nullptr;
    if (!closingForExit_) ReportSettingsSave(SaveSettings());
}

void FrmStarted::ShowPage(platform::DialogObject& dialog) {
    // Pictures 210 to 214; only the current page's picture is visible.
    for (int page = 0; page < kStartedPages; ++page)
        platform::ShowControl(dialog, IDC_PIC_STARTED + page, page == StartedPage);
}

FrmStarted& StartedForm() {
    // Built on the first call and kept until exit.
    static FrmStarted form;
    return form;
}

void ShowTourFromStart() {
    StartedPage = 0;
    // Show does nothing while the tour is open, so the tour is unloaded first and Init then runs
    // again at page 0.
    StartedForm().Unload();
    StartedForm().Show();
}

}  // namespace vyr
