#pragma once

#include "platform/views/ButtonSkinBase.hpp"

// A tab of the application's tab bar: label and icon (placed by the `iconPlacement` style) over a
// transparent area that takes touches; the selected tab shows the selected-tab picture and its icon
// painted flat in the `color` style. Once a tab's icon has been tinted, leaving the selection gives it
// the transform that turns the chrome colour white.
class TabbedViewNavigatorTabBarTabSkin : public platform::ButtonSkinBase {
public:
    TabbedViewNavigatorTabBarTabSkin();

    static constexpr double maximumWidth = 76;
    // The room a text field keeps above and below its text together.
    static constexpr double TEXT_HEIGHT_PADDING = 2 * platform::Label::GUTTER;
    bool colorized() const { return _colorized; }

protected:
    std::string pictureKind(const std::string& state) const override;
    Picture pictureOfKind(const std::string& kind) const override;
    void measure() override;
    void layoutContents(double width, double height) override;
    void drawBackground(double width, double height) override;

private:
    struct TextBox {
        double width = 0, height = 0, descent = 0;
    };
    TextBox measureLabel() const;

    bool _colorized = false;
};
