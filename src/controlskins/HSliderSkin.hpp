#pragma once

#include "platform/views/Button.hpp"
#include "platform/views/HSliderBaseSkin.hpp"

#include <memory>

// The settings' sliders: the framework's slider skin with a coloured track from the slider's left end
// to the thumb's right edge, in the slider's chrome colour, over the track in 0xF8F8F8. A tap on the
// coloured track moves the thumb as a tap on the track does.
class HSliderSkin : public platform::HSliderBaseSkin {
public:
    static constexpr uint32_t TRACK_COLOR = 0xF8F8F8;

    HSliderSkin();
    ~HSliderSkin() override;

    const std::shared_ptr<platform::Button>& coloredTrack() const { return _coloredTrack; }
    void setHostComponent(platform::SkinnableComponent* host) override;

protected:
    SkinFactory coloredTrackSkinClass;

    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    void layoutColoredTrack();

    std::shared_ptr<platform::Button> _coloredTrack;
    platform::SkinnableComponent* _listenedHost = nullptr;
    uint64_t _thumbListener = 0;
};
