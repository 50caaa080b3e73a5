#include "renderers/history/HRTypeIcons.hpp"

#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "platform/views/DrawnPicture.hpp"

namespace {

platform::ImageSource drawn(platform::DrawnPicture::Draw draw) {
    return platform::ImageSource::single(
        [draw] { return std::make_shared<platform::DrawnPicture>(HRTypeIcons::SIZE, HRTypeIcons::SIZE, draw); });
}

}  // namespace

platform::ImageSource HRTypeIcons::restingIcon(uint32_t color) {
    return drawn([color](platform::Graphics& graphics, double width, double height) {
        // A full disc with a disc cut away by an off-centre one: the crescent.
        const double radius = std::min(width, height) / 2;
        graphics.beginFill(color);
        graphics.moveTo(width / 2, height / 2 - radius);
        graphics.curveTo(width / 2 - 1.3 * radius, height / 2, width / 2, height / 2 + radius);
        graphics.curveTo(width / 2 - 0.4 * radius, height / 2, width / 2, height / 2 - radius);
        graphics.endFill();
    });
}

platform::ImageSource HRTypeIcons::trainingIcon(uint32_t color) {
    return drawn([color](platform::Graphics& graphics, double width, double height) {
        graphics.beginFill(color);
        graphics.moveTo(width * 0.60, 0);
        graphics.lineTo(width * 0.15, height * 0.58);
        graphics.lineTo(width * 0.47, height * 0.58);
        graphics.lineTo(width * 0.38, height);
        graphics.lineTo(width * 0.85, height * 0.40);
        graphics.lineTo(width * 0.53, height * 0.40);
        graphics.lineTo(width * 0.60, 0);
        graphics.endFill();
    });
}

platform::ImageSource HRTypeIcons::of(int hrType, uint32_t color) {
    return hrType == HRTypeEnum::RESTING ? restingIcon(color) : trainingIcon(color);
}
