#pragma once

#include "platform/views/RoundedPanel.hpp"

// A group of settings in a column on a rounded light background.
class SettingsPanel : public platform::RoundedPanel {
public:
    SettingsPanel();
    std::string typeName() const override { return "SettingsPanel"; }
};
