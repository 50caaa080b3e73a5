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
// The gauge's band colours, darkened where they would not read on the row's light card (a contrast
// of 3:1 at least, for the large bold value): blue, green and yellow are too light there as they are.
constexpr std::array<uint32_t, 6> HISTORY_RESTING_COLORS = {0x288EB4, 0x6C9000, 0x619200, 0xAA7D22, 0xF44141, 0xCC0000};
constexpr std::array<uint32_t, 5> HISTORY_TRAINING_COLORS = {0x4C8DA5, 0x288EB4, 0x6C9000, 0xAA7D22, 0xF44141};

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
    sheet.setSkin(HISTORY_BUTTON, skin<CustomButtonSkin>());
    sheet.setSkin(ACTION_BAR_BUTTON, skin<FlatTransparentActionButtonSkin>());
    sheet.setSkin(ACTION_BAR_BUTTON_BAR, skin<ActionContentButtonBarSkin>());

    sheet.setStyle(platform::StyleSheet::GLOBAL, "accentColor", 0x33B5E5);
    sheet.setStyle(platform::StyleSheet::GLOBAL, "selectionColor", 0x33B5E5);
    sheet.setStyle("TabBar", "chromeColor", 0x2B2B2B);
    sheet.setStyle("TabBar", "color", 0x33B5E5);
    sheet.setStyle("TabBar", "iconPlacement", std::string("top"));
    sheet.setStyle("TabBar", "fontSize", 11.0);
    // Set as narrow as Arial, so that the longer labels stay whole in a fifth of the width.
    sheet.setStyle("TabBar", "fontFamily", std::string("Arial"));
    sheet.setStyle("ButtonBarButton", "color", 0xFFFFFF);
    sheet.setStyle("ActionBar", "color", 0xFFFFFF);
    sheet.setStyle(ACTION_BAR_BUTTON, "color", 0xFFFFFF);
    sheet.setStyle(ACTION_BAR_BUTTON, "downColor", 0x33B5E5);
    // Every period reads on the dark bar, at 4.5:1 at least: a white label on the grey segments and on
    // a blue deeper than the accent (on which white reads at 2.3:1 only), shadowed in black.
    sheet.setStyle(ACTION_BAR_BUTTON_BAR, "chromeColor", 0x4A4A4A);
    sheet.setStyle(ACTION_BAR_BUTTON_BAR, "selectionColor", 0x0077AA);
    sheet.setStyle(ACTION_BAR_BUTTON_BAR, "unselectedLabelColor", 0xFFFFFF);
    sheet.setStyle(ACTION_BAR_BUTTON_BAR, "textShadowColor", 0x000000);
    sheet.setStyle(ACTION_BAR_BUTTON_BAR, "textShadowAlpha", 0.3);
    // Three periods beside the title on a phone held sideways, in every language.
    sheet.setStyle(ACTION_BAR_BUTTON_BAR, "fontSize", 12.0);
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
    for (const auto& accentButton : {CUSTOM_BUTTON, HISTORY_BUTTON}) {
        sheet.setStyle(accentButton, "chromeColor", 0x33B5E5);
        sheet.setStyle(accentButton, "color", 0xFFFFFF);
        sheet.setStyle(accentButton, "textShadowColor", 0x000000);
        sheet.setStyle(accentButton, "textShadowAlpha", 0.3);
    }
    // Black, the one colour whose dots, even the others' at a quarter, stand out from every page: the
    // categories' and zones' colours as much as the light backdrop.
    sheet.setStyle("PagedList", "selectionColor", 0x000000);
    sheet.setStyle(MAIN_TITLE_HELP, "fontSize", 20.0);
    sheet.setStyle(MAIN_TITLE_HELP, "fontWeight", std::string("bold"));
    sheet.setStyle(BODY_TEXT_AREA, "fontSize", 14.0);
    for (size_t category = 0; category < HISTORY_RESTING_VALUES.size(); ++category)
        sheet.setStyle(HISTORY_RESTING_VALUES[category], "color", HISTORY_RESTING_COLORS[category]);
    for (size_t zone = 0; zone < HISTORY_TRAINING_VALUES.size(); ++zone)
        sheet.setStyle(HISTORY_TRAINING_VALUES[zone], "color", HISTORY_TRAINING_COLORS[zone]);
}
