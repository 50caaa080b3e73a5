#pragma once

#include "platform/views/Group.hpp"

// A group of settings in a column on a rounded light background.
class SettingsPanel : public platform::Group {
public:
    static constexpr uint32_t BACKGROUND_COLOR = 0xFFFFFF;
    static constexpr double BACKGROUND_ALPHA = 0.85;
    static constexpr double CORNER_SIZE = 12;

    SettingsPanel();
    std::string typeName() const override { return "SettingsPanel"; }

protected:
    void updateDisplayList(double width, double height) override;
};
