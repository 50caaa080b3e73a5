#pragma once

#include "components/pagedList/PagedList.hpp"
#include "support/PixelColor.hpp"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace screens_tests {

// Whether a paged list's dots, as painted on the screen, stand out from the page behind them: the
// current page's dot as a graphic that tells something (3:1), the others faintly but plainly (1.5:1).
// The page is taken half-way between two dots, on their line.
inline std::string hexColor(uint32_t color) {
    char text[9];
    std::snprintf(text, sizeof text, "0x%06X", color);
    return text;
}

inline ::testing::AssertionResult pageDotsRead(const QImage& picture, const PagedList& list) {
    const auto& centres = list.dotCentres();
    if (centres.empty()) return ::testing::AssertionFailure() << "no dots";
    for (size_t dot = 0; dot < centres.size(); ++dot) {
        const auto centre = list.localToGlobal({centres[dot].first, centres[dot].second});
        const int x = static_cast<int>(centre.x), y = static_cast<int>(centre.y);
        const uint32_t ink = picture.pixel(x, y) & 0xFFFFFF;
        const uint32_t page = picture.pixel(static_cast<int>(centre.x + PagedList::dotSize() / 2), y) & 0xFFFFFF;
        const bool current = dot == list.indicatedPage();
        const double contrast = testing_support::contrastRatio(ink, page), least = current ? 3 : 1.5;
        if (contrast < least)
            return ::testing::AssertionFailure() << (current ? "the current" : "a") << " dot (" << dot << ") is "
                                                 << hexColor(ink) << " on " << hexColor(page) << ", " << contrast
                                                 << ":1";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace screens_tests
