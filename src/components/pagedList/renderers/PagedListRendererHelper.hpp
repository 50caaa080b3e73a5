#pragma once

#include "components/pagedList/models/VO/PagedListElementVO.hpp"

#include <memory>
#include <string>

namespace platform {
class Group;
}

// Builds the display elements of a content page into a column: "text" a full-width label in the
// element's style, "linkButton" a full-width button for the one "applicationLinkedButton" entry of the
// application translations with that id (opening its link, when it has one, in the browser),
// "button" a full-width button that sends a PagedListButtonEvent from the column. An "image" names a
// packaged picture per operating system and density class; none is shipped, so it shows nothing.
// Any other kind shows nothing.
class PagedListRendererHelper {
public:
    explicit PagedListRendererHelper(std::shared_ptr<platform::Group> column);

    void renderElement(const PagedListElementVO& element);

    // "/images/" + name + operating system + density class + ".png"; "" for a name that is not made
    // of letters, digits, "_" and "-" only, so that a page cannot reach outside the image folder.
    static std::string imagePath(const std::string& name, const std::string& operatingSystem, int densityClass);

private:
    void addLinkButton(const std::string& id);
    void addButton(const PagedListElementVO& element);

    std::weak_ptr<platform::Group> _column;
};
