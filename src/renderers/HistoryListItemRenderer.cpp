/*
 * Turns a pulse measure into six labels over a translucent white row. When data arrives, the value
 * and type go through feedbackOf, which picks a translation element and a style name from the
 * user's current profile, and the texts are written at once. Positions and the background follow
 * separately in updateDisplayList, which dataChanged requests. Labels exist only after
 * createChildren, so rendering relies on that having run.
 */
#include "renderers/HistoryListItemRenderer.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "framework/toolbox/healthtools/HeartRate.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "models/persitent/UserModel.hpp"
#include "platform/views/Label.hpp"

#include <ctime>

namespace {

std::shared_ptr<platform::Label> label(double fontSize) {
    auto text = std::make_shared<platform::Label>();
    text->setStyle("fontSize", fontSize);
    return text;
}

// "26/12/2026 14:05", local time.
std::string dateTimeText(double timestampMs) {
    // Milliseconds become whole seconds and the fraction is dropped: 1500 ms gives second 1.
    const auto seconds = static_cast<std::time_t>(timestampMs / 1000);
    std::tm fields{};
    localtime_r(&seconds, &fields);
    // The formatted text takes 16 characters and a terminator for a four-digit year, well within
    // the buffer.
    char text[32];
    std::strftime(text, sizeof text, "%d/%m/%Y %H:%M", &fields);
    return text;
}

}  // namespace

HistoryListItemRenderer::Feedback HistoryListItemRenderer::feedbackOf(int value, int type) {
    // The position in the table is the index from HeartRate::classify, so the order must follow
    // the bounds from lowest to highest: five bounds separate six categories.
    static const Feedback resting[] = {{"excellentHRLabel", "historyValueExcellentLabel"},
                                       {"veryGoodHRLabel", "historyValueVeryGoodLabel"},
                                       {"goodHRLabel", "historyValueGoodLabel"},
                                       {"averageHRLabel", "historyValueAverageLabel"},
                                       {"highHRLabel", "historyValuePoorLabel"},
                                       {"veryHighHRLabel", "historyValueVeryPoorLabel"}};
    // Four bounds separate five zones, again in the order of the classify index. The style names
    // are spelled as the style sheet is asked for them, so a change here needs the same change
    // there.
    static const Feedback training[] = {{"healthyHeartHRLabel", "historyValueVeryLightLabel"},
                                        {"fitnessHRLabel", "historyValueLightLabel"},
                                        {"aerobicHRLabel", "historyValueModerateLabel"},
                                        {"anaerobicHRLabel", "historyValueHardLabel"},
                                        {"redLineHRLabel", "historyValueMaximunLabel"}};
    const auto& user = UserModel::getInstance();
    // Only TRAINING takes this path; any other type value is judged as a resting rate.
    if (type == HRTypeEnum::TRAINING)
        return training[HeartRate::classify(value, HeartRate::getTraningHeartRateRanges(user.getHRMax(),
                                                                                        user.getRestingHRMean()))];
    const auto* bounds = HeartRate::getRestingHeartRateRanges(user.getUserAge(), user.userProfileVO()->gender);
    // Without bounds for this age and gender there is nothing to classify against, and both names
    // come back empty.
    return bounds ? resting[HeartRate::classify(value, *bounds)] : Feedback{};
}

HistoryListItemRenderer::HistoryListItemRenderer()
    : _specialDPIFactor(ApplicationGlobalModel::getInstance().specialDpiFactor()) {
    setPercentWidth(100);
    // The height is fixed up front from the size factor: a factor of 2 gives a row of 158.
    setHeight(ROW_HEIGHT * _specialDPIFactor);
}

void HistoryListItemRenderer::createChildren() {
    ItemRenderer::createChildren();
    _HRValue = addElement(label(30));
    _HRunit = addElement(label(14));
    _HRunit->setText(AppConfig::appTranslationsXml().child("applicationUI").child("HRunit").text());
    _typeLabel = addElement(label(12));
    _feedBackLabel = addElement(label(14));
    _dateLabel = addElement(label(12));
    _commentLabel = addElement(label(12));
}

void HistoryListItemRenderer::dataChanged() {
    // The pointer form of any_cast gives null for data of another type instead of throwing. In
    // that case, or with a null record, the labels keep their previous texts.
    if (const auto* record = std::any_cast<std::shared_ptr<PulseMeasureVO>>(&data()); record && *record)
        renderPulseMeasureItem(**record);
    invalidateDisplayList();
}

void HistoryListItemRenderer::renderPulseMeasureItem(const PulseMeasureVO& measure) {
    const auto history = AppConfig::appTranslationsXml().child("historyPage");
    const auto feedback = feedbackOf(measure.HRValue, measure.HRType);
    _HRValue->setText(std::to_string(measure.HRValue));
    _HRValue->setStyleName(feedback.valueStyleName);
    _feedBackLabel->setText(history.child(feedback.labelElement.c_str()).text());
    _dateLabel->setText(measure.timestamp ? dateTimeText(*measure.timestamp) : "");
    _commentLabel->setText(measure.comment);
    // A filled triangle marks a training value and a filled disc any other.
    _typeLabel->setText(measure.HRType == HRTypeEnum::TRAINING ? "\u25B2" : "\u25CF");
}

// Places a left column for the value, unit and type mark, and a right column for the three texts.
// At factor 1 and width 320 the right column starts at 90 and is 220 wide, which leaves 10 free at
// the right edge.
void HistoryListItemRenderer::updateDisplayList(double width, double height) {
    ItemRenderer::updateDisplayList(width, height);
    const double f = _specialDPIFactor;
    _HRValue->moveTo(10 * f, 8 * f);
    _HRValue->setLayoutSize(70 * f, 40 * f);
    _HRunit->moveTo(10 * f, 48 * f);
    _HRunit->setLayoutSize(40 * f, 20 * f);
    _typeLabel->moveTo(50 * f, 48 * f);
    _typeLabel->setLayoutSize(20 * f, 20 * f);
    _feedBackLabel->moveTo(90 * f, 8 * f);
    _feedBackLabel->setLayoutSize(width - 100 * f, 22 * f);
    _dateLabel->moveTo(90 * f, 30 * f);
    _dateLabel->setLayoutSize(width - 100 * f, 20 * f);
    _commentLabel->moveTo(90 * f, 52 * f);
    _commentLabel->setLayoutSize(width - 100 * f, 20 * f);
    auto& g = graphics();
    // Without clearing, each layout pass would add another 0.9 white layer and the row would grow
    // more opaque.
    g.clear();
    g.beginFill(0xFFFFFF, 0.9);
    // The last unit of height stays unpainted, which leaves a thin line between neighbouring rows.
    g.drawRect(0, 0, width, height - 1);
    g.endFill();
}
