#pragma once

#include "platform/display/DisplayObject.hpp"

#include <memory>
#include <string>

// The application's own pictures of the control skins and the background, drawn with the display
// tree's commands and registered by name in the application's skin library. A picture named with a
// density (…160, …240, …320, …480) is drawn at that density's pixel size (its 160 size × 1, 1.5, 2
// or 3); the others are vector pictures for every density. Each picture carries its name.
class ControlSkinAssets {
public:
    ControlSkinAssets() = delete;

    // Registers every picture (again, if called twice).
    static void registerAll();
    // A new instance of a picture; refused with PlatformError for an unknown name.
    static std::shared_ptr<platform::DisplayObject> create(const std::string& name);
};
