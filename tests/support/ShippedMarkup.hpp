#pragma once

#include <map>
#include <string>

namespace testing_support {

// What the XML files of the application package name, each name with the first file that names it
// (relative to the package root): the styles (every "styleName" attribute and element) and the
// pictures (the text of every element of type "image").
struct ShippedMarkup {
    using Names = std::map<std::string, std::string>;

    static Names styleNames();
    static Names imageNames();
};

}  // namespace testing_support
