// The "Getting Started" tour: five picture pages, shown modelessly at start-up until the user
// ticks "Don't show again", and again on F1.
#pragma once
#include "platform/dialogs.h"

namespace vyr {

constexpr int kStartedPages = 5;

class FrmStarted : public platform::DialogEvents {
public:
    // Opens the tour at StartedPage, or brings nothing new when it is already open.
    void Show();
    // Ends the tour if it is open (its unload saves the settings).
    void Unload();
    bool Open() const { return dialog_ && platform::DialogOpen(*dialog_); }

    void Init(platform::DialogObject& dialog) override;
    void Command(platform::DialogObject& dialog, int controlId, int notification) override;
    void Destroyed() override;

private:
    void ShowPage(platform::DialogObject& dialog);

    platform::ModelessDialog dialog_;
    platform::DialogObject* live_ = nullptr;
    // Closed by the program's exit, which saves the settings itself right after.
    bool closingForExit_ = false;
};

// The tour of the program; lives until exit.
FrmStarted& StartedForm();
// F1 on the ring: the tour from its first page.
void ShowTourFromStart();

}  // namespace vyr
