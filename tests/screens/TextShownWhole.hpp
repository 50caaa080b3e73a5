#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/locale/LineBreaker.hpp"
#include "platform/views/Label.hpp"

namespace screens_tests {

// Whether a label shows the whole of its text inside its box and its box within the screen's width:
// not shortened, no line wider or lower than the box, and every line ending where the language lets
// a line end (no word cut).
inline ::testing::AssertionResult shownWhole(const platform::Label& label, double screenWidth = 320) {
    const auto& field = *label.textField();
    if (label.isTruncated() || label.displayedText() != label.text())
        return ::testing::AssertionFailure()
               << "\"" << label.text() << "\" shows as \"" << label.displayedText() << "\"";
    const double gutter = platform::TextField::GUTTER, slack = 0.5;
    size_t at = 0;
    const auto opportunities = platform::LineBreaker::breakOpportunities(label.text());
    for (const auto& line : field.lines()) {
        if (line.width > field.width() - 2 * gutter + slack)
            return ::testing::AssertionFailure() << "\"" << line.text << "\" is wider than its box";
        at = label.text().find(line.text, at) + line.text.size();
        while (at < label.text().size() && label.text()[at] == ' ') ++at;
        if (&line != &field.lines().back() &&
            std::find(opportunities.begin(), opportunities.end(), at) == opportunities.end())
            return ::testing::AssertionFailure() << "\"" << label.text() << "\" is cut after \"" << line.text << "\"";
    }
    if (field.textHeight() > field.height() - 2 * gutter + slack)
        return ::testing::AssertionFailure() << "\"" << label.text() << "\" is lower than its box";
    const double left = label.localToGlobal({0, 0}).x, right = label.localToGlobal({label.layoutWidth(), 0}).x;
    if (left < -slack || right > screenWidth + slack)
        return ::testing::AssertionFailure() << "\"" << label.text() << "\" runs off the screen";
    return ::testing::AssertionSuccess();
}

}  // namespace screens_tests
