#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/render/BitmapData.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The pictures of the measuring tips, drawn with the display tree: "position", a fingertip laid over
// the camera lens and the torch on the back of a phone, and "luminosity", a light shining through
// the fingertip into the lens. The application shows them from PNG files of the package, which the
// tembrel-artwork tool writes from these drawings.
class GuidelinePictures {
public:
    GuidelinePictures() = delete;

    struct Picture {
        std::string name;  // the name the pages give
        double width;      // reference pixels
        double height;
        std::function<std::shared_ptr<platform::DisplayObject>()> draw;
    };

    static const std::vector<Picture>& all();

    // The picture at a density class, densityClass / 160 pixels per reference pixel, on a transparent
    // ground. Needs an installed rasterizer.
    static std::shared_ptr<platform::BitmapData> render(const Picture& picture, int densityClass);
};
