#pragma once

#include "platform/views/Button.hpp"
#include "platform/views/Skin.hpp"

#include <memory>

namespace platform {

class HSlider;

// The framework's horizontal slider skin: the "track" button across the whole width and the "thumb"
// button, both centred vertically. The track wears HSliderTrackSkin (a bar tinted by its chromeColor
// style), the thumb HSliderThumbBaseSkin (a disc) unless a derived skin sets other skins first.
// Measured: preferred width the track's, preferred and minimum height the larger of track and thumb,
// minimum width the thumb's.
class HSliderBaseSkin : public Skin {
public:
    using SkinFactory = std::function<std::shared_ptr<Skin>()>;

    HSlider* slider() const;
    const std::shared_ptr<Button>& track() const { return _track; }
    const std::shared_ptr<Button>& thumb() const { return _thumb; }

protected:
    SkinFactory trackSkin;
    SkinFactory thumbSkin;

    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    std::shared_ptr<Button> _track;
    std::shared_ptr<Button> _thumb;
};

}  // namespace platform
