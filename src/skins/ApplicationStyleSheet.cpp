#include "skins/ApplicationStyleSheet.hpp"

#include "controlskins/ActionContentButtonBarSkin.hpp"
#include "controlskins/CustomButtonSkin.hpp"
#include "controlskins/DPIActionBarSkin.hpp"
#include "controlskins/DPIButtonSkin.hpp"
#include "controlskins/EmailButtonSkin.hpp"
#include "controlskins/FacebookButtonSkin.hpp"
#include "controlskins/FlatTransparentActionButtonSkin.hpp"
#include "controlskins/HSliderSkin.hpp"
#include "controlskins/RestingButtonSkin.hpp"
#include "controlskins/TabbedViewNavigatorTabBarSkin.hpp"
#include "controlskins/ToggleSwitchSkin.hpp"
#include "controlskins/TrainingButtonSkin.hpp"
#include "controlskins/TwitterButtonSkin.hpp"
#include "platform/views/StyleSheet.hpp"
#include "skins/AppSkin.hpp"

namespace {
template <class SkinType>
platform::StyleSheet::SkinFactory skin() {
    return [] { return std::make_shared<SkinType>(); };
}
}  // namespace

void ApplicationStyleSheet::apply() {
    platform::StyleSheet& sheet = platform::StyleSheet::application();
    sheet.setSkin("ViewNavigatorApplication", skin<AppSkin>());
    sheet.setSkin("TabBar", skin<TabbedViewNavigatorTabBarSkin>());
    sheet.setSkin("ActionBar", skin<DPIActionBarSkin>());
    sheet.setSkin("ToggleSwitch", skin<ToggleSwitchSkin>());
    sheet.setSkin("HSlider", skin<HSliderSkin>());
    sheet.setSkin("Button", skin<DPIButtonSkin>());
    sheet.setSkin(RESTING_BUTTON, skin<RestingButtonSkin>());
    sheet.setSkin(TRAINING_BUTTON, skin<TrainingButtonSkin>());
    sheet.setSkin(EMAIL_BUTTON, skin<EmailButtonSkin>());
    sheet.setSkin(TWITTER_BUTTON, skin<TwitterButtonSkin>());
    sheet.setSkin(FACEBOOK_BUTTON, skin<FacebookButtonSkin>());
    sheet.setSkin(CUSTOM_BUTTON, skin<CustomButtonSkin>());
    sheet.setSkin(ACTION_BAR_BUTTON, skin<FlatTransparentActionButtonSkin>());
    sheet.setSkin(ACTION_BAR_BUTTON_BAR, skin<ActionContentButtonBarSkin>());

    sheet.setStyle(platform::StyleSheet::GLOBAL, "accentColor", 0x33B5E5);
    sheet.setStyle(platform::StyleSheet::GLOBAL, "selectionColor", 0x33B5E5);
    sheet.setStyle("TabBar", "chromeColor", 0x2B2B2B);
    sheet.setStyle("TabBar", "color", 0x33B5E5);
    sheet.setStyle("TabBar", "iconPlacement", std::string("top"));
    sheet.setStyle("TabBar", "fontSize", 11.0);
    sheet.setStyle("ButtonBarButton", "color", 0xFFFFFF);
    sheet.setStyle("ActionBar", "color", 0xFFFFFF);
    sheet.setStyle(ACTION_BAR_BUTTON, "color", 0xFFFFFF);
    sheet.setStyle(ACTION_BAR_BUTTON, "downColor", 0x33B5E5);
    sheet.setStyle(ACTION_BAR_BUTTON_BAR, "chromeColor", 0x4A4A4A);
    sheet.setStyle("ToggleSwitch", "chromeColor", 0xF4F4F4);
    sheet.setStyle("ToggleSwitch", "color", 0xFFFFFF);
    sheet.setStyle("ToggleSwitch", "unselectedLabelColor", 0x555555);
    sheet.setStyle("ToggleSwitch", "textShadowColor", 0x000000);
    sheet.setStyle("ToggleSwitch", "textShadowAlpha", 0.3);
    sheet.setStyle("ToggleSwitch", "fontSize", 12.0);
    sheet.setStyle("ToggleSwitch", "fontWeight", std::string("bold"));
    sheet.setStyle("HSlider", "chromeColor", 0x33B5E5);
    sheet.setStyle(RESTING_BUTTON, "color", 0xFFFFFF);
    sheet.setStyle(TRAINING_BUTTON, "color", 0xFFFFFF);
    sheet.setStyle(CUSTOM_BUTTON, "chromeColor", 0x33B5E5);
    sheet.setStyle(CUSTOM_BUTTON, "color", 0xFFFFFF);
    sheet.setStyle(CUSTOM_BUTTON, "textShadowColor", 0x000000);
    sheet.setStyle(CUSTOM_BUTTON, "textShadowAlpha", 0.3);
}
