#pragma once

#include "platform/views/ButtonSkin.hpp"

#include <string>

// The look shared by the mail, Twitter and Facebook buttons: a 36 × 36 square (not scaled by the size
// factor) that shows only the bitmap of its state, chosen once by the device's density class.
class ShareButtonSkin : public platform::ButtonSkin {
protected:
    // The pictures are named prefix + "_up" or "_down" + the density.
    explicit ShareButtonSkin(const std::string& picturePrefix);

    void drawBackground(double width, double height) override;
};
