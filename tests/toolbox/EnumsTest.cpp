/*
 * Checks toString and getId of three enum classes against each other: codes to texts, texts to
 * codes, and the answers for values they do not know. An unknown code gives a fixed text, an
 * unknown text gives -1, and the fixed text itself does not read back as a code.
 */
#include "framework/toolbox/enum/AgeGroupsEnum.hpp"
#include "framework/toolbox/enum/GendersEnum.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ToolboxEnums, NameEveryCodeAndAFixedTextForOthers) {
    EXPECT_EQ(HRTypeEnum::toString(HRTypeEnum::RESTING), "RESTING");
    EXPECT_EQ(HRTypeEnum::toString(HRTypeEnum::TRAINING), "TRAINING");
    EXPECT_EQ(HRTypeEnum::toString(2), "UNKNOWN HR TYPE!");
    EXPECT_EQ(GendersEnum::toString(GendersEnum::MALE), "M");
    EXPECT_EQ(GendersEnum::toString(GendersEnum::FEMALE), "F");
    EXPECT_EQ(GendersEnum::toString(-1), "UNKNOWN GENDER ID!");
    const char* bands[] = {"0-18", "19-35", "36-50", "51-64", "65+"};
    // Age group ids run from 1 to 5 without a gap, so id - 1 is the index of the text.
    for (int id = AgeGroupsEnum::A0_18; id <= AgeGroupsEnum::A65_PLUS; ++id)
        EXPECT_EQ(AgeGroupsEnum::toString(id), bands[id - 1]);
    EXPECT_EQ(AgeGroupsEnum::toString(0), "UNKNOWN AGE GROUP ID!");
    EXPECT_EQ(AgeGroupsEnum::toString(-1), "UNKNOWN AGE GROUP ID!");
    EXPECT_EQ(AgeGroupsEnum::toString(6), "UNKNOWN AGE GROUP ID!");
}

TEST(ToolboxEnums, ReadCodesBackFromTheirTexts) {
    struct Case {
        // A plain function pointer is enough, since getId is static and has the same signature in
        // the three classes.
        int (*getId)(std::string_view);
        const char* text;
        int expected;
    };
    // HRTypeEnum ignores case, GendersEnum does not, and a space within an age band makes it
    // unknown.
    const Case cases[] = {
        {HRTypeEnum::getId, "RESTING", 0},           {HRTypeEnum::getId, "training", 1},
        {HRTypeEnum::getId, "Resting", 0},           {HRTypeEnum::getId, "UNKNOWN HR TYPE!", -1},
        {HRTypeEnum::getId, "", -1},                 {GendersEnum::getId, "M", 0},
        {GendersEnum::getId, "F", 1},                {GendersEnum::getId, "f", -1},
        {GendersEnum::getId, "m", -1},               {GendersEnum::getId, "UNKNOWN GENDER ID!", -1},
        {AgeGroupsEnum::getId, "0-18", 1},           {AgeGroupsEnum::getId, "65+", 5},
        {AgeGroupsEnum::getId, "36-50", 3},          {AgeGroupsEnum::getId, "65 +", -1},
        {AgeGroupsEnum::getId, "", -1},              {AgeGroupsEnum::getId, "UNKNOWN AGE GROUP ID!", -1},
    };
    for (const auto& test : cases) EXPECT_EQ(test.getId(test.text), test.expected) << '"' << test.text << '"';
}

}  // namespace
