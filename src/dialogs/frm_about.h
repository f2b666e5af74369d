// The about box: the product, the system it runs on, and two links to the maker.
#pragma once
#include <string>

#include "platform/dialogs.h"

namespace vyr {

constexpr const char* kMakerWebSite = "https://quenmar.example/zevarev/";
constexpr const char* kMakerSupportMail = "mailto:support@quenmar.example?subject=Help";

class FrmAbout : public platform::DialogEvents {
public:
    void Init(platform::DialogObject& dialog) override;
    void Command(platform::DialogObject& dialog, int controlId, int notification) override;
    void PointerOver(platform::DialogObject& dialog, int controlId) override;
};

// Modal, owned by the window given (the ring).
void ShowAboutBox(platform::WindowHandle owner);

}  // namespace vyr
