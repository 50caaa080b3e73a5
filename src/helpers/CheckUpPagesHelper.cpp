/*
 * Builds the page records shown for a checked heart rate from the application translations. For a
 * resting value the category key selects a summary, whose pages are turned back into markup, have
 * their placeholders filled in and are parsed again, before the general pages are appended.
 * Training pages are taken as they are, and a separate method gives the index of the one to show.
 */
#include "helpers/CheckUpPagesHelper.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/toolbox/enum/GendersEnum.hpp"
#include "models/CheckUpPagesModel.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <algorithm>

namespace {

void replaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    // The search goes on behind the inserted value, so a value that contains its own placeholder
    // can't cause an endless loop.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

// Reads the input one character at a time and writes to a separate string, so the ampersand of an
// entity just written is not escaped again.
std::string escaped(const std::string& text) {
    std::string result;
    for (const char character : text) {
        switch (character) {
            case '&': result += "&amp;"; break;
            case '<': result += "&lt;"; break;
            case '>': result += "&gt;"; break;
            case '"': result += "&quot;"; break;
            case '\'': result += "&apos;"; break;
            default: result += character;
        }
    }
    return result;
}

}  // namespace

std::string CheckUpPagesHelper::restingCategoryKey(int value, const HeartRate::RestingRange& bounds) {
    // The order of the keys has to follow the class numbers of HeartRate::classify, from 0 for the
    // first to 5 for the last. The index is not checked here.
    static const char* const keys[] = {"EXCELLENT", "VERYGOOD", "GOOD", "AVERAGE", "POOR", "VERYPOOR"};
    return keys[HeartRate::classify(value, bounds)];
}

PagedListRecords CheckUpPagesHelper::checkupXMLListPersonalize(const platform::XmlList& pages, int gender, int age,
                                                               const HeartRate::RestingRange& bounds,
                                                               const std::string& manKeyWord,
                                                               const std::string& womanKeyWord) {
    std::string markup;
    // Working on the markup rather than on the parsed elements lets one replacement reach texts
    // and attributes alike.
    for (const auto& page : pages) markup += page.markup();
    replaceAll(markup, "[genderKey]", escaped(gender == GendersEnum::MALE ? manKeyWord : womanKeyWord));
    replaceAll(markup, "[ageKey]", std::to_string(age));
    for (size_t index = 0; index < bounds.size(); ++index)
        replaceAll(markup, "[valueKey" + std::to_string(index + 1) + "]", std::to_string(bounds[index]));
    // Every piece was well-formed and the replacements are escaped, so the list reads back.
    const auto document = platform::XmlDocument::parse("<pages>" + markup + "</pages>");
    // The added "pages" element gives the sibling pages the single root that XML requires, and its
    // children are the pages again. If the text doesn't parse, the result is an empty list.
    return document ? pagedListRecordsOf(document->root().children()) : PagedListRecords{};
}

PagedListRecords CheckUpPagesHelper::restingPages(int value, int gender, int age,
                                                  const HeartRate::RestingRange& bounds) {
    const auto translations = AppConfig::appTranslationsXml();
    const auto checkUpPages = translations.child("checkUpPages");
    const auto category = translations.child("restingCheckUpPages")
                              .children("summary")
                              .withAttribute("key", restingCategoryKey(value, bounds))
                              .children("page");
    auto records = checkupXMLListPersonalize(category, gender, age, bounds, checkUpPages.child("manKeyWord").text(),
                                             checkUpPages.child("womanKeyWord").text());
    const auto& general = CheckUpPagesModel::getInstance().pagesList();
    records.insert(records.end(), general.begin(), general.end());
    return records;
}

PagedListRecords CheckUpPagesHelper::trainingPages() {
    return pagedListRecordsOf(
        AppConfig::appTranslationsXml().child("trainingCheckUpPages").children("trainingCheckUpPage"));
}

int CheckUpPagesHelper::trainingPageIndex(int value, const HeartRate::TrainingRange& bounds, int pageCount) {
    // With no pages the inner max turns -1 into 0, because std::clamp needs a lower limit that is
    // not above the upper one. With five pages the highest index is 4.
    return std::clamp(HeartRate::classify(value, bounds), 0, std::max(pageCount - 1, 0));
}
