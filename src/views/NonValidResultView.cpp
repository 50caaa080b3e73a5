#include "views/NonValidResultView.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/gui/healthsensorconsole/IHealthSensorConsole.hpp"
#include "framework/healthsensors/pulsesensor/IPulseSensor.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "healthsensors/veltrin/gui/mobiles/event/ConsoleEvent.hpp"
#include "helpers/NonValidResultTexts.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/RoundedPanel.hpp"
#include "platform/views/Scroller.hpp"
#include "platform/views/ViewEvents.hpp"
#include "views/NonValidResultData.hpp"

namespace {

std::shared_ptr<platform::Label> label(double fontSize, int lines = 0, bool bold = false) {
    auto text = std::make_shared<platform::Label>();
    text->setPercentWidth(100);
    text->setMaxDisplayedLines(lines);
    text->setStyle("fontSize", fontSize);
    text->setStyle("color", 0xFFFFFF);
    if (bold) text->setStyle("fontWeight", "bold");
    return text;
}

// The warning sign above the texts.
void drawWarningSign(platform::Graphics& graphics) {
    graphics.beginFill(0xFFBB33);
    graphics.moveTo(30, 0);
    graphics.lineTo(60, 52);
    graphics.lineTo(0, 52);
    graphics.lineTo(30, 0);
    graphics.endFill();
    graphics.beginFill(0x222222);
    graphics.drawRect(27, 16, 6, 20);
    graphics.drawRect(27, 40, 6, 6);
    graphics.endFill();
}

}  // namespace

NonValidResultView::NonValidResultView() {
    setTitle(TITLE);
    setActionBarVisible(false);
    setTabBarVisible(false);
    setBackground(0x1B1E24, 1);
    addEventListener(platform::ViewEvents::CREATION_COMPLETE,
                     [this](const platform::Event&) { onViewCreationComplete(); });
}

void NonValidResultView::createChildren() {
    View::createChildren();
    // The texts scroll above the buttons, which stay whole at the foot of the screen however long
    // the language writes them.
    auto page = addElement(std::make_shared<platform::Group>(platform::Group::Layout::Vertical));
    page->setPercentWidth(100);
    page->setPercentHeight(100);
    page->gap = 0;
    _scroller = page->addElement(std::make_shared<platform::Scroller>());
    _scroller->setPercentWidth(100);
    _scroller->setPercentHeight(100);
    auto column = std::make_shared<platform::Group>(platform::Group::Layout::Vertical);
    _scroller->setContent(column);
    column->paddingLeft = column->paddingRight = 16;
    // No room below the last text: the page scrolls only when a text does not fit above the buttons.
    column->paddingTop = 24;
    column->gap = 14;
    column->horizontalAlign = "center";

    auto sign = column->addElement(std::make_shared<platform::UIComponent>());
    sign->setWidth(60);
    sign->setHeight(52);
    _mySprite = std::make_shared<platform::Sprite>();
    drawWarningSign(_mySprite->graphics());
    sign->addChild(_mySprite);

    _mainTitle = column->addElement(label(20, 0, true));
    _warningTitle = column->addElement(label(16, 0, true));
    _warningText = column->addElement(label(15));
    _adviceText = column->addElement(label(15));
    _advice2Text = column->addElement(label(15));

    const auto buttons = AppConfig::appTranslationsXml().child("applicationUI");
    // A darker band, so that the texts read as passing under it.
    auto row =
        page->addElement(std::make_shared<platform::RoundedPanel>(platform::Group::Layout::Horizontal, 0x111317, 1, 0));
    row->setPercentWidth(100);
    row->horizontalAlign = "center";
    row->paddingTop = row->paddingBottom = 12;
    row->gap = 20;
    _helpButton = row->addElement(std::make_shared<platform::Button>());
    _helpButton->setLabel(buttons.child("btnHelp").text());
    _retryButton = row->addElement(std::make_shared<platform::Button>());
    _retryButton->setLabel(buttons.child("btnRetry").text());
    _helpButton->addEventListener(platform::ViewEvents::BUTTON_CLICK,
                                  [this](const platform::Event&) { onHelpBtnClick(); });
    _retryButton->addEventListener(platform::ViewEvents::BUTTON_CLICK,
                                   [this](const platform::Event&) { onRetryBtnClick(); });
}

void NonValidResultView::onViewCreationComplete() {
    const auto* record = std::any_cast<NonValidResultData>(&data());
    if (!record || !record->sensor || !record->sensorConsole) return;
    const auto texts = NonValidResultTexts::compose(
        record->sensorConsole->consoleTranslationsXml(), record->sensor->measureEndingType(),
        record->sensor->measureStatus(), *record->sensorConsole->warningMessages());
    _mainTitle->setText(texts.mainTitle);
    _warningTitle->setText(texts.warningTitle);
    _warningText->setText(texts.warningText);
    _adviceText->setText(texts.adviceText);
    _advice2Text->setText(texts.advice2Text);
    // An emptied closing suggestion takes no room under the advice.
    _advice2Text->setVisible(!texts.advice2Text.empty());
    // Where the language writes more than the screen leaves above the buttons, the page tells at once
    // that it scrolls, rather than hiding its last advice under the band.
    _scroller->flashScrollIndicator();
}

void NonValidResultView::onHelpBtnClick() {
    ApplicationEventDispatcher::dispatchEvent(ConsoleEvent(ConsoleEvent::FAIL_HELP_CALL));
}

void NonValidResultView::onRetryBtnClick() {
    ApplicationEventDispatcher::dispatchEvent(ConsoleEvent(ConsoleEvent::FAIL_RETRY_CALL));
}
