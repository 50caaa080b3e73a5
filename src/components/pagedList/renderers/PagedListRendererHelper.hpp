#pragma once

#include "components/pagedList/models/VO/PagedListElementVO.hpp"

#include <array>
#include <memory>
#include <string>

namespace platform {
class Group;
}

// Builds the display elements of a content page into a column: "text" a full-width label in the
// element's style, "linkButton" a full-width button for the one "applicationLinkedButton" entry of the
// application translations with that id (opening its link, when it has one, in the browser),
// "button" a full-width button that sends a PagedListButtonEvent from the column, "image" the packaged
// picture of that name for the operating system and the stage's density class, at its reference size
// times the special DPI factor (a picture that cannot be read shows nothing). Any other kind shows
// nothing.
class PagedListRendererHelper {
public:
    explicit PagedListRendererHelper(std::shared_ptr<platform::Group> column);

    void renderElement(const PagedListElementVO& element);

    // "/images/" + name + operating system + density class + ".png"; "" for a name that is not made
    // of letters, digits, "_" and "-" only, so that a page cannot reach outside the image folder.
    static constexpr std::array<int, 4> IMAGE_DENSITY_CLASSES = {160, 240, 320, 480};
    static std::string imagePath(const std::string& name, const std::string& operatingSystem, int densityClass);

private:
    void addImage(const std::string& name);
    void addLinkButton(const std::string& id);
    void addButton(const PagedListElementVO& element);

    std::weak_ptr<platform::Group> _column;
};
