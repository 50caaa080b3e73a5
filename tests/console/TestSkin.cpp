/*
 * Fills a skin library with drawn squares, a growing clip and a constant sound, so that console
 * tests need no real artwork. Registering starts from an empty library, and each symbol is skipped
 * when its name equals the one to leave out, which lets a test provoke a missing symbol.
 */
#include "TestSkin.hpp"

#include "platform/display/FrameClip.hpp"
#include "platform/display/Shape.hpp"
#include "platform/skin/SkinLibrary.hpp"
#include "platform/sound/Sound.hpp"

namespace console_tests {

namespace {

// Offsets the rectangle by half its side: a side of 40 spans -20 to 20 on both axes.
std::shared_ptr<platform::Shape> square(uint32_t colour, double side) {
    auto shape = std::make_shared<platform::Shape>();
    shape->graphics().beginFill(colour);
    shape->graphics().drawRect(-side / 2, -side / 2, side, side);
    shape->graphics().endFill();
    return shape;
}

}  // namespace

void registerTestSkin(platform::SkinLibrary& library, const std::string& missing) {
    library.clear();
    const struct {
        const char* name;
        uint32_t colour;
        double side;
    } graphics[] = {{"consoleBackground", 0x101010, 300}, {"ConsoleBase", 0x202020, 280},
                    {"StartStopButtonActive", 0x00FF00, 40},  {"StartStopButtonInactive", 0x808080, 40},
                    {"MessageFrame", 0x303030, 20},           {"Heart", 0xFFFFFF, 20},
                    {"GraphCursor", 0x00FFFF, 10},            {"WarningSymbol", 0xFFFF00, 16}};
    // The factory captures its entry by copy, since the table is local and gone once this function
    // returns.
    for (const auto& graphic : graphics)
        if (missing != graphic.name)
            library.registerGraphic(graphic.name, [graphic] { return square(graphic.colour, graphic.side); });
    if (missing != "TimeBar")
        library.registerClip("TimeBar", [] {
            std::vector<std::shared_ptr<platform::DisplayObject>> frames;
            // Frame n is a square of side n, from 1 to 60, so the drawn size tells which frame is
            // shown.
            for (int frame = 1; frame <= 60; ++frame) frames.push_back(square(0x0000FF, frame));
            return std::make_shared<platform::FrameClip>(std::move(frames));
        });
    if (missing != "PulseBeat")
        library.registerSound("PulseBeat", [] {
            return std::make_shared<platform::Sound>("PulseBeat", std::vector<float>(80, 0.5f), 8000);
        });
}

}  // namespace console_tests
