#pragma once

#include "components/pagedList/models/VO/PagedListVO.hpp"
#include "framework/toolbox/healthtools/HeartRate.hpp"
#include "platform/xml/XmlElement.hpp"

#include <string>

// The explanation pages of a checked heart rate, from the application translations (which must be
// set up): for a resting value the pages of its category, personalised for the user, then the
// general check-up pages; for a training value the five zone pages.
class CheckUpPagesHelper {
public:
    CheckUpPagesHelper() = delete;

    // "EXCELLENT", "VERYGOOD", "GOOD", "AVERAGE", "POOR" or "VERYPOOR", by the inclusive bounds.
    static std::string restingCategoryKey(int value, const HeartRate::RestingRange& bounds);

    // The pages with every "[genderKey]" (the man's word for MALE, the woman's for any other gender),
    // "[ageKey]" and "[valueKey1]" to "[valueKey5]" replaced, in texts and attribute values alike.
    // The replacements are escaped, so a word holding "&" or "<" stays text.
    static PagedListRecords checkupXMLListPersonalize(const platform::XmlList& pages, int gender, int age,
                                                      const HeartRate::RestingRange& bounds,
                                                      const std::string& manKeyWord, const std::string& womanKeyWord);

    // The category's personalised pages, then the general pages of CheckUpPagesModel.
    static PagedListRecords restingPages(int value, int gender, int age, const HeartRate::RestingRange& bounds);
    // The zone pages, in zone order.
    static PagedListRecords trainingPages();
    // The page of the value's zone, kept within the pages there are (0 when there is none).
    static int trainingPageIndex(int value, const HeartRate::TrainingRange& bounds, int pageCount);
};
