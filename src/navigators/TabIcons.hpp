#pragma once

#include "platform/views/ImageSource.hpp"

// The icons of the five tabs, drawn as vectors, by the tab indices of ApplicationTabbedViewIndexEnum.
struct TabIcons {
    // The icon of a tab; an empty source for an index that is no tab.
    static platform::ImageSource of(int tabIndex);
};
