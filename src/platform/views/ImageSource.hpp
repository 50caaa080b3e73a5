#pragma once

#include "platform/display/DisplayObject.hpp"

#include <functional>
#include <map>
#include <memory>

namespace platform {

class BitmapData;

// The source of an image: one picture per density class, or one for all. A picture is made anew for
// each image that shows it.
class ImageSource {
public:
    using Factory = std::function<std::shared_ptr<DisplayObject>()>;

    ImageSource() = default;
    static ImageSource single(Factory factory);
    // A source of one bitmap shown smoothed.
    static ImageSource bitmap(std::shared_ptr<BitmapData> data);

    void addVariant(int densityClass, Factory factory);
    bool empty() const { return _variants.empty(); }
    // The variant of the class, else the nearest one (the higher of two as near); nullptr when empty.
    std::shared_ptr<DisplayObject> create(int densityClass) const;
    // The class of the variant create() takes.
    int chosenClass(int densityClass) const;

private:
    std::map<int, Factory> _variants;
};

}  // namespace platform
