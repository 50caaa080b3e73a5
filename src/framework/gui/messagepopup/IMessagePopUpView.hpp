#pragma once

#include "platform/xml/XmlElement.hpp"

#include <string>

namespace platform {
class DisplayObjectContainer;
}

// The framework-drawn pop-up host as the pop-up front end sees it. The view itself lives in its own
// library, on the display tree, so that the front end does not depend on the display.
class IMessagePopUpView {
public:
    virtual ~IMessagePopUpView() = default;

    // Builds the drawn pieces from the view settings element; once.
    virtual void setUp(const platform::XmlList& settings) = 0;
    // Takes the shown pop-up (or plain text) off the display.
    virtual void close() = 0;
    virtual bool isSetUp() const = 0;
    virtual bool hasStage() const = 0;
    virtual platform::DisplayObjectContainer& popUpContainer() = 0;
    virtual std::string toString() const = 0;
};
