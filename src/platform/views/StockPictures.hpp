#pragma once

#include "platform/display/DisplayObject.hpp"

#include <memory>

namespace platform {

// The view framework's own pictures, drawn as vectors at the size they are given.
struct StockPictures {
    // The border of a button at rest: a thin dark outline with a light line along its top inside.
    static std::shared_ptr<DisplayObject> buttonUpBorder();
    // The border of a pressed button: the outline with a shade along its top inside.
    static std::shared_ptr<DisplayObject> buttonDownBorder();
    // The inner shadow over a toggle switch's track: darker at the top, clear below the middle.
    static std::shared_ptr<DisplayObject> toggleSwitchContentShadow();
    // A slider's track: a thin rounded bar in white, tinted by a colour transform.
    static std::shared_ptr<DisplayObject> sliderTrack();
    // The background of an action bar.
    static std::shared_ptr<DisplayObject> actionBarBackground();
};

}  // namespace platform
