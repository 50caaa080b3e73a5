#pragma once

#include "controlskins/LabelDisplayComponent.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/views/Skin.hpp"

#include <memory>

// The settings' on/off switches, drawn in vector shapes: a pill-shaped track whose part left of the
// thumb's centre is in the accent colour with the on text and whose part right of it is in the chrome
// colour with the off text, both sliding with the thumb inside a layer clipped to the track; a round
// thumb that clears the layer under it; a translucent white halo one border wide around the track.
// Sizes are multiplied by the size factor. Following the thumb only moves the sliding content; the
// track outline and the thumb are drawn once per redraw and shown as cached bitmaps.
class ToggleSwitchSkin : public platform::Skin {
public:
    ToggleSwitchSkin();
    ~ToggleSwitchSkin() override;

    const double layoutThumbWidth, layoutThumbHeight, layoutCornerEllipseSize, layoutStrokeWeight, layoutBorderSize,
        layoutTextShadowOffset, layoutInnerPadding, layoutOuterPadding;

    void setHostComponent(platform::SkinnableComponent* host) override;

    const std::shared_ptr<LabelDisplayComponent>& selectedLabelDisplay() const { return _selectedLabel; }
    const std::shared_ptr<LabelDisplayComponent>& unselectedLabelDisplay() const { return _unselectedLabel; }
    const std::shared_ptr<platform::Sprite>& contentLayer() const { return _content; }
    const std::shared_ptr<platform::Shape>& slidingBackground() const { return _slidingBackground; }
    const std::shared_ptr<platform::Sprite>& slidingForeground() const { return _slidingForeground; }
    const std::shared_ptr<platform::Shape>& maskShape() const { return _mask; }
    const std::shared_ptr<platform::Shape>& erasingDisc() const { return _erase; }
    const std::shared_ptr<platform::UIComponent>& track() const { return _track; }
    const std::shared_ptr<platform::UIComponent>& thumb() const { return _thumb; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    void moveSlidingContent();
    void drawTrack(double w);
    void drawThumb();
    void replace(const std::shared_ptr<platform::UIComponent>& part, std::shared_ptr<platform::DisplayObject>& shown,
                 const std::shared_ptr<platform::Shape>& drawing);

    std::string _onText, _offText;
    std::shared_ptr<platform::Sprite> _content, _slidingForeground;
    std::shared_ptr<platform::Shape> _slidingBackground, _mask, _erase;
    std::shared_ptr<platform::DisplayObject> _contentShadow, _trackBitmap, _thumbBitmap;
    std::shared_ptr<LabelDisplayComponent> _selectedLabel, _unselectedLabel;
    std::shared_ptr<platform::UIComponent> _track, _thumb;
    platform::SkinnableComponent* _listenedHost = nullptr;
    uint64_t _thumbListener = 0;
};
