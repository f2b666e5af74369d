// The one-line input box other parts ask a name with.
#pragma once
#include <cstddef>
#include <string>

#include "platform/dialogs.h"

namespace vyr {

// The caption the next input box shows (empty: its own caption), its prompt, and its text: in,
// the initial text; out, the text the user accepted.
inline std::string InputCaption;
inline std::string InputPrompt;
inline std::string InputText;

// The longest text the box takes: the titles it fills hold no more.
constexpr std::size_t kInputMaxLength = 128;

class FrmInput : public platform::DialogEvents {
public:
    void Init(platform::DialogObject& dialog) override;
    void Command(platform::DialogObject& dialog, int controlId, int notification) override;
    bool accepted = false;  // OK with more than blanks
};

// Shows the box modally, owned by `owner` (the ring, which takes no input while the box is up),
// and returns the accepted text; the default when the user cancelled or gave no other text.
std::string AskText(const std::string& prompt, const std::string& caption, const std::string& defaultText,
                    platform::WindowHandle owner = 0);

}  // namespace vyr
