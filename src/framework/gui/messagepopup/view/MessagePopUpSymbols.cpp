/*
 * Draws the pop-up's symbols in code and registers each under a name in a skin library, together
 * with a settings text that places them. The three parts depend on each other through plain
 * strings: a name given to registerGraphic comes back as a classId in the XML, and the text field
 * names set here are the ones MessagePopUpView looks up when it is set up. Changing one of these
 * strings on one side alone makes that set-up fail.
 */
#include "framework/gui/messagepopup/view/MessagePopUpSymbols.hpp"

#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/skin/SkinLibrary.hpp"

namespace {
using platform::Shape;
using platform::Sprite;

// Colours used by several symbols. panel is also the lower end of the box gradient, so a mark
// drawn in it blends with the box.
constexpr uint32_t accent = 0x33B5E5;
constexpr uint32_t panel = 0x1C1F24;

// The field sits inside a holder sprite because MessagePopUpView searches the symbol's children by
// name; a bare text field would be refused. The size is fixed, so wrap decides whether a long text
// continues on further lines.
std::shared_ptr<Sprite> withTextField(const std::string& name, double width, double height, double size, bool bold,
                                      bool wrap) {
    auto holder = std::make_shared<Sprite>();
    auto field = holder->addChild(std::make_shared<platform::TextField>());
    field->setName(name);
    platform::TextFormat format;
    format.size = size;
    format.bold = bold;
    format.color = 0xFFFFFF;
    field->setDefaultTextFormat(format);
    field->setWidth(width);
    field->setHeight(height);
    field->setWordWrap(wrap);
    field->setMultiline(wrap);
    field->setSelectable(false);
    return holder;
}

// The circle is centred on the origin, so a glyph draws around (0, 0) within a radius of 14, and
// the button's position in the settings is its centre, not its top left corner.
std::shared_ptr<Sprite> button(uint32_t fill, const std::function<void(platform::Graphics&)>& glyph) {
    auto face = std::make_shared<Sprite>();
    auto& g = face->graphics();
    g.lineStyle(2, 0xFFFFFF, 0.9);
    g.beginFill(fill);
    g.drawCircle(0, 0, 14);
    g.endFill();
    g.lineStyle(3, 0xFFFFFF);
    glyph(g);
    return face;
}
}  // namespace

// The lambdas capture nothing and build a new object on every call, so two views using one library
// do not share display objects.
void MessagePopUpSymbols::registerIn(platform::SkinLibrary& library) {
    library.registerGraphic("MessagePopUpBoxShadow", [] {
        auto shadow = std::make_shared<Shape>();
        shadow->graphics().beginFill(0x000000, 0.45);
        shadow->graphics().drawRoundRect(0, 0, 280, 200, 24);
        return shadow;
    });
    library.registerGraphic("MessagePopUpBox", [] {
        auto box = std::make_shared<Shape>();
        auto& g = box->graphics();
        g.lineStyle(2, accent);
        // The quarter turn (pi / 2) makes the gradient run down the box instead of across it.
        g.beginGradientFill(platform::GradientType::Linear, {0x2A2F36, panel}, {1, 1}, {0, 255},
                            platform::Matrix::gradientBox(280, 200, 3.14159265358979 / 2));
        g.drawRoundRect(0, 0, 280, 200, 24);
        g.endFill();
        g.lineStyle(1, accent, 0.5);
        g.moveTo(12, 44);
        g.lineTo(268, 44);
        return box;
    });
    library.registerGraphic("MessagePopUpDomainLogo", [] {
        auto logo = std::make_shared<Shape>();
        auto& g = logo->graphics();
        g.beginFill(accent);
        g.drawCircle(12, 12, 12);
        g.endFill();
        g.lineStyle(2, 0xFFFFFF);
        g.moveTo(3, 12);
        g.lineTo(8, 12);
        g.lineTo(11, 5);
        g.lineTo(14, 19);
        g.lineTo(17, 12);
        g.lineTo(21, 12);
        return logo;
    });
    library.registerGraphic("MessagePopUpWarningSymbol", [] {
        auto symbol = std::make_shared<Shape>();
        auto& g = symbol->graphics();
        g.beginFill(0xFFBB33);
        g.moveTo(20, 0);
        g.lineTo(40, 36);
        g.lineTo(0, 36);
        g.endFill();
        g.beginFill(panel);
        g.drawRect(18, 10, 4, 14);
        g.drawCircle(20, 30, 2.5);
        g.endFill();
        return symbol;
    });
    library.registerGraphic("MessagePopUpErrorSymbol", [] {
        auto symbol = std::make_shared<Shape>();
        auto& g = symbol->graphics();
        g.beginFill(0xFF4444);
        g.drawCircle(18, 18, 18);
        g.endFill();
        g.lineStyle(4, 0xFFFFFF);
        g.moveTo(11, 11);
        g.lineTo(25, 25);
        g.moveTo(25, 11);
        g.lineTo(11, 25);
        return symbol;
    });
    library.registerGraphic("MessagePopUpCloseButton", [] {
        return button(0x555A61, [](platform::Graphics& g) {
            g.moveTo(-5, -5);
            g.lineTo(5, 5);
            g.moveTo(5, -5);
            g.lineTo(-5, 5);
        });
    });
    library.registerGraphic("MessagePopUpOkButton", [] {
        // Drawn large: the view shows it at 0.6 of its size.
        auto ok = std::make_shared<Shape>();
        auto& g = ok->graphics();
        g.beginFill(accent);
        g.drawRoundRect(0, 0, 100, 50, 50);
        g.endFill();
        g.lineStyle(6, 0xFFFFFF);
        g.moveTo(36, 25);
        g.lineTo(46, 35);
        g.lineTo(64, 15);
        return ok;
    });
    library.registerGraphic("MessagePopUpTitle", [] { return withTextField("label", 200, 26, 16, true, false); });
    library.registerGraphic("MessagePopUpContents", [] { return withTextField("body", 220, 120, 13, false, true); });
}

// Positions are for a 320 x 480 display: the 280 x 200 box at (20, 140) leaves 20 on each side and
// 140 above and below. The OK button is 100 wide, shown as 60, so x = 130 centres it on 160. The
// title starts at 64 and is 200 wide, ending at 264, where the close button's circle begins (278 -
// 14). The text is a literal, so the caller must not free it.
const char* MessagePopUpSymbols::defaultSettingsXml() {
    return R"(<messagePopUp>
  <boxShadow classId="MessagePopUpBoxShadow" xpos="24" ypos="146"/>
  <box classId="MessagePopUpBox" xpos="20" ypos="140"/>
  <domainLogo classId="MessagePopUpDomainLogo" xpos="32" ypos="150"/>
  <warningSymbol classId="MessagePopUpWarningSymbol" xpos="32" ypos="200"/>
  <errorSymbol classId="MessagePopUpErrorSymbol" xpos="32" ypos="200"/>
  <closeButton classId="MessagePopUpCloseButton" xpos="278" ypos="162"/>
  <okButton classId="MessagePopUpOkButton" xpos="130" ypos="306"/>
  <title classId="MessagePopUpTitle" xpos="64" ypos="150"/>
  <contents classId="MessagePopUpContents" xpos="74" ypos="194"/>
</messagePopUp>)";
}
