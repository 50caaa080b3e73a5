/*
 * Shows a pulse measure as a row of labels and small drawn pictures, with a grey box behind the
 * value. dataChanged passes a valid record to renderPulseMeasureItem, which writes the texts,
 * switches the type icon through setCurrentState, and uses one classify index to choose both the
 * category name and the value's style. It then requests a layout pass, where updateDisplayList
 * places every part from the row's size, the size factor and the measured text. The order matters
 * because text and style have to be set before the labels are measured.
 */
#include "renderers/history/HistoryListItemRenderer.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "framework/toolbox/healthtools/HeartRate.hpp"
#include "helpers/UserHeartRateBounds.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "platform/locale/LocaleDateFormat.hpp"
#include "platform/services/SystemInformation.hpp"
#include "platform/views/DrawnPicture.hpp"
#include "platform/views/Image.hpp"
#include "platform/views/Label.hpp"
#include "renderers/history/HRTypeIcons.hpp"
#include "skins/ApplicationStyleSheet.hpp"

#include <array>
#include <optional>

namespace {

// The "historyPage" elements naming each resting category and training zone, in the order of
// HeartRate::classify, as the style sheet's value styles.
constexpr std::array<const char*, 6> restingCategoryLabels = {"excellentHRLabel", "veryGoodHRLabel", "goodHRLabel",
                                                              "averageHRLabel",   "highHRLabel",     "veryHighHRLabel"};
// Must keep the same length and order as HISTORY_TRAINING_VALUES, since one index reads both.
constexpr std::array<const char*, 5> trainingZoneLabels = {"healthyHeartHRLabel", "fitnessHRLabel", "aerobicHRLabel",
                                                           "anaerobicHRLabel", "redLineHRLabel"};

constexpr uint32_t textColor = 0x333333;
constexpr uint32_t mutedColor = 0x888888;

// Without a colour the label takes the one of its style name.
std::shared_ptr<platform::Label> text(double fontSize, std::optional<uint32_t> color, bool bold = false) {
    auto label = std::make_shared<platform::Label>();
    label->setStyle("fontSize", fontSize);
    // Styles hold numbers as doubles, hence the cast. Leaving the colour unset lets a later
    // setStyleName decide it.
    if (color) label->setStyle("color", static_cast<double>(*color));
    if (bold) label->setStyle("fontWeight", "bold");
    return label;
}

std::shared_ptr<platform::DrawnPicture> picture(platform::DrawnPicture::Draw draw) {
    // 12 by 12 is only the size at creation; updateDisplayList gives each picture its layout size,
    // so the drawing functions work from the width and height they receive.
    return std::make_shared<platform::DrawnPicture>(12, 12, std::move(draw));
}

void drawClock(platform::Graphics& graphics, double width, double height) {
    graphics.lineStyle(1.2, mutedColor);
    // The radius stops one unit short of the edge to leave room for the stroke. At 12 by 12 the
    // circle has centre 6,6 and radius 5.
    graphics.drawCircle(width / 2, height / 2, std::min(width, height) / 2 - 1);
    graphics.moveTo(width / 2, height / 2);
    // The two hands run from the centre straight up and to the right, as at three o'clock.
    graphics.lineTo(width / 2, height * 0.22);
    graphics.moveTo(width / 2, height / 2);
    graphics.lineTo(width * 0.75, height / 2);
}

void drawSpeechBubble(platform::Graphics& graphics, double width, double height) {
    graphics.lineStyle(1.2, mutedColor);
    graphics.drawRoundRect(0.5, 0.5, width - 1, height * 0.7, 4, 4);
    // The tail hangs from the lower edge of the bubble: at 12 by 12 it goes from 3.6,8.4 down to
    // 3,11.5 and back up to 6,8.4.
    graphics.moveTo(width * 0.3, height * 0.7);
    graphics.lineTo(width * 0.25, height - 0.5);
    graphics.lineTo(width * 0.5, height * 0.7);
}

}  // namespace

HistoryListItemRenderer::HistoryListItemRenderer()
    : _specialDPIFactor(ApplicationGlobalModel::getInstance().specialDpiFactor()) {}

void HistoryListItemRenderer::createChildren() {
    ItemRenderer::createChildren();
    // Both backgrounds are added before the labels and icons so that they lie beneath them.
    _bgItemrenderer = addElement(picture([](platform::Graphics& graphics, double width, double height) {
        graphics.beginFill(0xFFFFFF, 0.85);
        graphics.drawRect(0, 0, width, height);
        graphics.endFill();
        // A one-unit grey line along the bottom separates the row from the next one.
        graphics.beginFill(0xDDDDDD);
        graphics.drawRect(0, height - 1, width, 1);
        graphics.endFill();
    }));
    _bgValueList = addElement(picture([](platform::Graphics& graphics, double width, double height) {
        graphics.beginFill(0xF2F2F2);
        graphics.drawRoundRect(0, 0, width, height, 10, 10);
        graphics.endFill();
    }));
    // No colour of its own: the style name set for each measure brings the colour of its category
    // or zone.
    _HRValue = addElement(text(30, std::nullopt, true));
    _HRunit = addElement(text(13, mutedColor));
    _HRunit->setText(AppConfig::appTranslationsXml().child("applicationUI").child("HRunit").text());
    _typeIcon = addElement(std::make_shared<platform::Image>());
    // Has to match the initial _currentState. setCurrentState returns early when the state is
    // unchanged, so a first resting measure would otherwise get no icon.
    _typeIcon->setSource(HRTypeIcons::restingIcon());
    _feedBackLabel = addElement(text(16, textColor, true));
    // The narrower Arial cut: the longer category and zone names stay whole beside the value.
    _feedBackLabel->setStyle("fontFamily", "Arial");
    _dateIcon = addElement(picture(drawClock));
    _dateLabel = addElement(text(13, mutedColor));
    _commentIcon = addElement(picture(drawSpeechBubble));
    _commentLabel = addElement(text(13, mutedColor));
    _commentLabel->setStyle("fontStyle", "italic");
}

void HistoryListItemRenderer::dataChanged() {
    const auto* record = std::any_cast<PulseMeasureCollection::Record>(&data());
    // Data of another type, or a null record, leaves the row as it was.
    if (record && *record) renderPulseMeasureItem(**record);
}

void HistoryListItemRenderer::renderPulseMeasureItem(const PulseMeasureVO& measure) {
    // Data can arrive before the row has been initialised, and the lines below write to labels
    // that createChildren makes.
    if (!initialized()) initialize();
    _HRValue->setText(std::to_string(measure.HRValue));
    _commentLabel->setText(measure.comment);
    _dateLabel->setText(dateTimeFormatter(measure.timestamp));

    // Every type other than RESTING is treated as training, for the state, the bounds, the label
    // and the style alike, which keeps the index and the tables in step.
    const bool resting = measure.HRType == HRTypeEnum::RESTING;
    setCurrentState(resting ? RESTING_STATE : TRAINING_STATE);
    const auto index =
        static_cast<size_t>(HeartRate::classify(measure.HRValue, UserHeartRateBounds::of(measure.HRType)));
    // The index must fit the table of the same type: 0 to 5 for resting, 0 to 4 for training. at()
    // throws std::out_of_range on a larger one instead of reading past the end.
    const char* label = resting ? restingCategoryLabels.at(index) : trainingZoneLabels.at(index);
    _feedBackLabel->setText(AppConfig::appTranslationsXml().child("historyPage").child(label).text());
    _HRValue->setStyleName(resting ? ApplicationStyleSheet::HISTORY_RESTING_VALUES.at(index)
                                   : ApplicationStyleSheet::HISTORY_TRAINING_VALUES.at(index));
    // The unit's place stays the same, but the value, category, date and comment may need new
    // heights, so the row is laid out again.
    invalidateDisplayList();
}

void HistoryListItemRenderer::setCurrentState(const std::string& state) {
    // Rows are rendered at every assignment, so this spares building a new icon source when the
    // type has not changed.
    if (_currentState == state) return;
    _currentState = state;
    _typeIcon->setSource(state == RESTING_STATE ? HRTypeIcons::restingIcon() : HRTypeIcons::trainingIcon());
}

std::string HistoryListItemRenderer::dateTimeFormatter(const std::optional<double>& timestampMs) {
    if (!timestampMs) return "";
    // The device's language, as the settings screen writes the birth date: the day reads alike in both.
    return platform::LocaleDateFormat::formatDayAndTime(*timestampMs, platform::SystemInformation::systemLanguage());
}

// Only the height follows the size factor: a factor of 1.5 gives 118.5, while the width stays at a
// nominal 320.
void HistoryListItemRenderer::measure() { setMeasuredSize(320, ROW_HEIGHT * _specialDPIFactor); }

// Lays out a value box on the left and three lines of text on the right. At factor 1 and width 320
// the box spans 6 to 102, the right column starts at 112 and is 200 wide, and the date and comment
// texts start at 130 after their icons and end at 312.
void HistoryListItemRenderer::updateDisplayList(double width, double height) {
    const double f = _specialDPIFactor;
    const auto place = [](const std::shared_ptr<platform::UIComponent>& part, double x, double y, double w, double h) {
        part->setX(x);
        part->setY(y);
        // A narrow row makes the right column negative, for example 100 - 112 - 8 = -20 at factor
        // 1; such sizes are held at 0.
        part->setLayoutSize(std::max(w, 0.0), std::max(h, 0.0));
    };
    place(_bgItemrenderer, 0, 0, width, height);
    const double boxWidth = 96 * f;
    place(_bgValueList, 6 * f, 6 * f, boxWidth, height - 12 * f);
    place(_HRValue, 10 * f, 8 * f, boxWidth - 8 * f, _HRValue->preferredHeight());
    const double unitY = 46 * f;
    // A little room over the measured text, which fonts may overrun by a pixel.
    const double unitWidth = _HRunit->preferredWidth() + 2 * f;
    place(_HRunit, 10 * f, unitY, unitWidth, _HRunit->preferredHeight());
    const double iconSize = 16 * f;
    // The icon follows the unit's measured width and is centred on its height: beside a unit 20
    // high, an icon of 16 starts 2 lower.
    place(_typeIcon, 10 * f + unitWidth + 2 * f, unitY + (_HRunit->preferredHeight() - iconSize) / 2,
          iconSize, iconSize);

    const double left = boxWidth + 16 * f;
    // The space left after the column's start, less a right margin of 8 units.
    const double textWidth = width - left - 8 * f;
    place(_feedBackLabel, left, 6 * f, textWidth, _feedBackLabel->preferredHeight());
    const double lineIcon = 12 * f;
    const double textLeft = left + lineIcon + 6 * f;
    // The icon sits 4 units below the top of its label, so at factor 1 a label 20 high and an icon
    // 12 high share the middle line at 41. The comment line repeats this 21 units further down.
    place(_dateIcon, left, 35 * f, lineIcon, lineIcon);
    place(_dateLabel, textLeft, 31 * f, textWidth - lineIcon - 6 * f, _dateLabel->preferredHeight());
    place(_commentIcon, left, 56 * f, lineIcon, lineIcon);
    place(_commentLabel, textLeft, 52 * f, textWidth - lineIcon - 6 * f, _commentLabel->preferredHeight());
}
