/*
 * Gives each settings card the same full width, padding and gap.
 */
#include "views/settings/SettingsPanel.hpp"

SettingsPanel::SettingsPanel() : RoundedPanel(Layout::Vertical, 0xFFFFFF, 0.85, 12) {
    setPercentWidth(100);
    paddingLeft = paddingRight = 12;
    paddingTop = paddingBottom = 10;
    gap = 8;
}
