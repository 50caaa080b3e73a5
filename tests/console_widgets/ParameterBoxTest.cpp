/*
 * Takes a PulseParameterBox through its search, value, frozen and reset stages on virtual time,
 * and checks defaults and refusals for it and for ParameterBox. Tests keep their own pointer to
 * the heart they hand over, which lets them see how calls on the box drive it. A piece can be off
 * the box or merely invisible, and the two are checked apart: membership through shows, blinking
 * through visible.
 */
#include "ConsoleFiles.hpp"

#include "framework/gui/miscalleneous/beatingheart/BeatingHeartStatesEnum.hpp"
#include "framework/gui/miscalleneous/pulseparameterbox/PulseParameterBox.hpp"
#include "framework/gui/miscalleneous/pulseparameterbox/PulseParameterBoxStatesEnum.hpp"
#include "framework/gui/parameterbox/ParameterBoxError.hpp"
#include "platform/display/Shape.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "support/PopUpRecorder.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {
XmlList settingsFragment() {
    return testing_console::consoleSettings().root().children("graphScreen").children("topHealthParameterBox");
}
XmlList translationsFragment(const std::string& locale = "en_EN") {
    return testing_console::consoleTranslations(locale)
        .root()
        .children("graphScreen")
        .children("topHealthParameterBox");
}
// The circle is centred on the origin, so scaling the symbol for a beat keeps it in place.
std::shared_ptr<BeatingHeart> heart() {
    auto symbol = std::make_shared<Shape>();
    symbol->graphics().beginFill(0xFF0000);
    symbol->graphics().drawCircle(0, 0, 8);
    return std::make_shared<BeatingHeart>(symbol);
}

class ParameterBoxTest : public ::testing::Test {
protected:
    bool shows(const ParameterBox& box, const DisplayObject& piece) { return box.isChild(&piece); }

    testing_support::PopUpRecorder popUps;
    VirtualRuntime runtime;
};
}  // namespace

TEST_F(ParameterBoxTest, GoesThroughTheStagesOfAMeasure) {
    auto symbol = heart();
    PulseParameterBox box(settingsFragment(), translationsFragment(), symbol);
    EXPECT_EQ(box.unit(), "bpm");
    EXPECT_EQ(box.numChildren(), 0u);

    box.disable();
    EXPECT_EQ(box.numChildren(), 1u);
    EXPECT_EQ(box.state(), 1u);

    box.enable();
    EXPECT_EQ(box.valueField().text(), "_ _");
    EXPECT_EQ(box.valueField().y(), 139 - 10);
    EXPECT_FALSE(shows(box, box.unitField()));
    // The field toggles in steps of 750 ms: hidden at 750, back at 1500. Had the second enable
    // started over with a visible field, it would be hidden at 1500.
    runtime.advance(750);
    EXPECT_FALSE(box.valueField().visible());
    box.enable();  // a second search leaves the blinking alone
    runtime.advance(750);
    EXPECT_TRUE(box.valueField().visible());

    // A value ends the search: the blinking stops, the unit joins the box, and the heart gets the
    // text as the number 72.
    box.enable(std::string("72"));
    EXPECT_FALSE(box.blinking());
    EXPECT_EQ(box.valueField().text(), "72");
    EXPECT_DOUBLE_EQ(box.valueField().x() + box.valueField().width(), 174);  // right edge at valuePosX
    EXPECT_TRUE(shows(box, box.unitField()));
    EXPECT_EQ(symbol->state(), BeatingHeartStatesEnum::BEATING);
    EXPECT_EQ(symbol->currentBpm(), 72);

    box.freeze(std::string("71"));
    EXPECT_EQ(box.state(), static_cast<uint32_t>(PulseParameterBoxStatesEnum::FREEZED));
    EXPECT_EQ(symbol->state(), BeatingHeartStatesEnum::FREEZED);
    // Freezing without a value brings the placeholder back, but steady and with no unit.
    box.freeze();
    EXPECT_EQ(box.valueField().text(), "_ _");
    EXPECT_FALSE(shows(box, box.unitField()));
    EXPECT_FALSE(box.blinking());
}

TEST_F(ParameterBoxTest, InitLeavesNoHiddenHeartBeating) {
    auto symbol = heart();
    PulseParameterBox box(settingsFragment(), translationsFragment(), symbol);
    box.enable(std::string("90"));
    box.init();
    EXPECT_EQ(box.numChildren(), 0u);
    EXPECT_EQ(symbol->state(), BeatingHeartStatesEnum::STANDBY);
    // At 90 bpm a beat is due about every 667 ms (60000 / 90), so 2000 ms gives a heart still
    // running time for three.
    runtime.advance(2000);
    EXPECT_EQ(symbol->symbol().scaleX(), 1);
}

TEST_F(ParameterBoxTest, DefaultsAndRefusals) {
    ParameterBox plain;
    EXPECT_EQ(plain.settings().valuePosX, 82);
    EXPECT_EQ(plain.settings().value.size, "48");
    EXPECT_EQ(plain.unit(), "unit");
    EXPECT_EQ(plain.unitField().x(), 77);
    EXPECT_TRUE(*plain.valueField().defaultTextFormat().bold);

    PulseParameterBox spanish(settingsFragment(), translationsFragment("es_ES"));
    EXPECT_EQ(spanish.unit(), "lpm");

    using testing_console::parsed;
    // An absent fragment gives the defaults, but one that is present without its data is refused,
    // for settings and translations alike.
    EXPECT_THROW(ParameterBox(XmlList({parsed("<topHealthParameterBox/>").root()})), ParameterBoxError);
    EXPECT_THROW(ParameterBox(std::nullopt, XmlList({parsed("<topHealthParameterBox/>").root()})), ParameterBoxError);
    // A plain Shape is refused: the symbol has to be a BeatingHeart, though it may be left out, as
    // below.
    EXPECT_THROW(PulseParameterBox(std::nullopt, std::nullopt, std::make_shared<Shape>()), ParameterBoxError);
    PulseParameterBox withoutHeart;
    withoutHeart.enable(std::string("60"));
    EXPECT_EQ(withoutHeart.state(), 3u);
}
