#pragma once

#include "platform/views/ButtonSkinBase.hpp"

#include <string>

// The look shared by the check-up's resting and training buttons: a picture per state that keeps the
// 40:35 ratio of the default size whatever height the button is given, the label centred in its lower
// half. Until the first layout the top padding is the one constructed; each layout makes it half the
// height used.
class ChoiceButtonSkin : public platform::ButtonSkinBase {
protected:
    ChoiceButtonSkin(const std::string& upPicture, const std::string& downPicture, double topPadding);

    void updateDisplayList(double width, double height) override;
};
