#pragma once

#include "components/pagedList/models/VO/PagedListVO.hpp"
#include "platform/events/ListenerOwner.hpp"
#include "platform/xml/XmlElement.hpp"

#include <memory>

class FileLoader;

namespace platform {
class Event;
class EventDispatcher;
}  // namespace platform

// The help pages in display order: the "helpPages" of the application translations with the measuring
// guidelines of the sensor inserted after the first page flagged isConsolePageInsertAfter. The list
// fills once the guideline document has loaded, and its notifier then sends "collectionChange".
class HelpPagesModel : public platform::ListenerOwner {
public:
    static inline const std::string COLLECTION_CHANGE = "collectionChange";

    static HelpPagesModel& getInstance();
    HelpPagesModel(const HelpPagesModel&) = delete;
    HelpPagesModel& operator=(const HelpPagesModel&) = delete;

    // The first call only: keeps whether optional pages are listed and starts loading the guideline
    // document (the configuration must be set up). Later calls do nothing.
    void setUp(bool optionnalPageVisibility = false);

    const PagedListRecords& pagesList() const { return _pagesList; }
    const std::shared_ptr<platform::EventDispatcher>& notifier() const { return _notifier; }

    // The pages listed: help pages up to the first flagged one (listed or not), the guideline pages,
    // the remaining help pages; the guidelines alone without help pages; none of them with help pages
    // but no flag. A page marked optional is listed only when optional pages are visible.
    static PagedListRecords mergedPages(const PagedListRecords& helpPages, const PagedListRecords& guidelinePages,
                                        bool optionnalPageVisibility);

    // Forgets the instance. Tests only.
    static void resetForTests();

private:
    HelpPagesModel();
    friend std::default_delete<HelpPagesModel>;
    ~HelpPagesModel();

    void onGuidelinesLoaded(const platform::Event& event);

    std::unique_ptr<FileLoader> _guidelinesTranslationsFileLoader;
    bool _isSetUp = false;
    PagedListRecords _pagesList;
    bool _optionnalPageVisibility = false;
    std::shared_ptr<platform::EventDispatcher> _notifier;
};
