#pragma once

namespace platform {
class SkinLibrary;
}

// The framework's own look for the drawn pop-up: the nine symbols its settings name, drawn in code
// (a 280 x 200 dark box with a blue frame at the reference size of 320 x 480).
//   MessagePopUpDomainLogo, MessagePopUpWarningSymbol, MessagePopUpErrorSymbol, MessagePopUpBox,
//   MessagePopUpBoxShadow, MessagePopUpCloseButton, MessagePopUpOkButton,
//   MessagePopUpTitle (text field "label"), MessagePopUpContents (text field "body").
class MessagePopUpSymbols {
public:
    MessagePopUpSymbols() = delete;
    static void registerIn(platform::SkinLibrary& library);
    // A settings element placing them, for a messagePopUp element of a skin settings file.
    static const char* defaultSettingsXml();
};
