/*
 * Checks that CloningTools::clone gives deep copies of registered records, number vectors and AMF3
 * value trees, and throws for a record type the registry does not know. The fixture registers its
 * two record types with the shared AMF3 registry once, before the first test of the suite. The
 * tests then change the copy and look at the source.
 */
#include "framework/toolbox/utilities/CloningTools.hpp"

#include "platform/amf3/Amf3Array.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct ProfileRecord {
    std::int32_t id = 0;
    std::optional<double> dateOfBirth;
    std::int32_t gender = 0;
    std::optional<std::string> userName;
};
// The two pointers may hold one object, which lets a test see whether a copy keeps that sharing;
// the vector holds its records by value.
struct EditedPair {
    std::shared_ptr<ProfileRecord> current;
    std::shared_ptr<ProfileRecord> original;
    std::vector<ProfileRecord> history;
};

class Cloning : public testing::Test {
protected:
    static void SetUpTestSuite() {
        auto& types = platform::Amf3Registry::shared();
        types.define<ProfileRecord>("tests.toolbox.ProfileRecord")
            .field("id", &ProfileRecord::id)
            .dateField("dateOfBirth", &ProfileRecord::dateOfBirth)
            .field("gender", &ProfileRecord::gender)
            .field("userName", &ProfileRecord::userName);
        types.define<EditedPair>("tests.toolbox.EditedPair")
            .field("current", &EditedPair::current)
            .field("original", &EditedPair::original)
            .field("history", &EditedPair::history);
    }
};

TEST_F(Cloning, GivesAnEqualRecordThatSharesNothing) {
    ProfileRecord source{3, 315532800000.0, 1, "Ann"};
    ProfileRecord copy = CloningTools::clone(source);
    EXPECT_EQ(copy.id, 3);
    EXPECT_EQ(copy.dateOfBirth, 315532800000.0);
    EXPECT_EQ(copy.gender, 1);
    EXPECT_EQ(copy.userName, "Ann");

    auto shared = std::make_shared<ProfileRecord>(source);
    EditedPair pair{shared, shared, {source}};
    EditedPair pairCopy = CloningTools::clone(pair);
    ASSERT_TRUE(pairCopy.current);
    EXPECT_NE(pairCopy.current, shared);
    // Held twice in the source, held twice in the copy.
    EXPECT_EQ(pairCopy.current, pairCopy.original);
    pairCopy.current->userName = "Bob";
    pairCopy.history[0].gender = 0;
    EXPECT_EQ(shared->userName, "Ann");
    EXPECT_EQ(pair.history[0].gender, 1);
}

TEST_F(Cloning, KeepsVectorsOfNumbersAndValueTrees) {
    // The last number is the largest uint32_t, beyond the range of a signed 32-bit integer.
    const std::vector<std::uint32_t> counts{0, 7, 4294967295u};
    EXPECT_EQ(CloningTools::clone(counts), counts);

    auto array = std::make_shared<platform::Amf3Array>();
    array->dense = {1, "two"};
    const platform::Amf3Value copy = CloningTools::clone(platform::Amf3Value(array));
    const auto& copied = *copy.as<std::shared_ptr<platform::Amf3Array>>();
    // Stops the test if both are one array, since clearing the copy would then empty the source.
    ASSERT_NE(copied, array);
    copied->dense.clear();
    EXPECT_EQ(array->dense.size(), 2u);
}

TEST_F(Cloning, RefusesARecordTypeThatWasNeverRegistered) {
    // Local to this test, so no other test can have registered it.
    struct NeverRegistered {
        std::int32_t value = 0;
    };
    EXPECT_THROW(CloningTools::clone(NeverRegistered{}), platform::Amf3Error);
}

}  // namespace
