/*
 * Checks that the DPI helper cuts a text's size to a whole number before multiplying it by the
 * factor, and that the change does not outlast the current text.
 */
#include "framework/toolbox/utilities/dpi/SpecialDPIUtils.hpp"
#include "platform/display/TextField.hpp"

#include <gtest/gtest.h>

TEST(SpecialDPIUtils, ScalesTheTruncatedSizeOfTheCurrentTextOnly) {
    struct Case {
        double size, factor, expected;
    };
    // 10.5 at factor 2 tells the order: 10 × 2 is 20, not 21.
    for (const Case c : {Case{12, 1.5, 18}, Case{12.7, 1, 12}, Case{10.5, 2, 20}}) {
        platform::TextField field;
        platform::TextFormat format;
        format.size = c.size;
        field.setDefaultTextFormat(format);
        field.setText("72");
        SpecialDPIUtils::applySpecialDPIToTextfield(field, c.factor);
        EXPECT_DOUBLE_EQ(*field.getTextFormat().size, c.expected);
        field.setText("73");  // later text takes the default format again
        EXPECT_DOUBLE_EQ(*field.getTextFormat().size, c.size);
    }
}
