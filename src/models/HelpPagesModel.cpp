/*
 * Fills the help page list in two stages. setUp starts loading the sensor's guideline document,
 * and onGuidelinesLoaded then parses it, merges its pages with the application's help pages and
 * notifies. Until that happens pagesList is empty, so a reader has to listen on the notifier as
 * well as read the list.
 */
#include "models/HelpPagesModel.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/healthsensors/sensorconfig/SensorAppConfig.hpp"
#include "framework/toolbox/communication/fileloader/FileLoader.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/xml/XmlDocument.hpp"

namespace {
std::unique_ptr<HelpPagesModel>& instance() {
    static std::unique_ptr<HelpPagesModel> model;
    return model;
}
}  // namespace

HelpPagesModel& HelpPagesModel::getInstance() {
    if (!instance()) instance().reset(new HelpPagesModel());
    return *instance();
}

void HelpPagesModel::resetForTests() { instance().reset(); }

HelpPagesModel::HelpPagesModel() : _notifier(std::make_shared<platform::EventDispatcher>()) {}

// Placed here because destroying the loader needs the complete FileLoader type, which the header
// only declares.
HelpPagesModel::~HelpPagesModel() = default;

void HelpPagesModel::setUp(bool optionnalPageVisibility) {
    // A later call returns before the visibility is stored, so the choice of the first call
    // stands.
    if (_isSetUp) return;
    _optionnalPageVisibility = optionnalPageVisibility;
    _isSetUp = true;
    _pagesList.clear();
    _guidelinesTranslationsFileLoader =
        std::make_unique<FileLoader>(SensorAppConfig::sensorGuidelinesTranslationsFilePath());
    _guidelinesTranslationsFileLoader->addEventListener(FileLoader::FILE_LOADING_COMPLETED_EVENT.type(), this,
                                                        &HelpPagesModel::onGuidelinesLoaded);
}

void HelpPagesModel::onGuidelinesLoaded(const platform::Event&) {
    const auto guidelines = platform::XmlDocument::parse(_guidelinesTranslationsFileLoader->getFileData());
    // A guideline document that does not read still leaves the application's own help pages.
    if (!guidelines) platform::Trace::line("HelpPagesModel: the guideline document is not well-formed XML");
    const auto guidelinePages =
        guidelines ? pagedListRecordsOf(guidelines->root().children("page")) : PagedListRecords{};
    const auto helpPages = pagedListRecordsOf(AppConfig::appTranslationsXml().child("helpPages").children("page"));
    _pagesList = mergedPages(helpPages, guidelinePages, _optionnalPageVisibility);
    // Sent after the list is replaced, so a listener that reads pagesList at once gets the new
    // pages.
    _notifier->dispatchEvent(platform::Event(COLLECTION_CHANGE));
}

PagedListRecords HelpPagesModel::mergedPages(const PagedListRecords& helpPages, const PagedListRecords& guidelinePages,
                                             bool optionnalPageVisibility) {
    PagedListRecords listed;
    const auto listIfShown = [&](const PagedListRecord& page) {
        // Applies to help and guideline pages alike, so an optional guideline page is left out
        // too.
        if (!page->isOptionnal || optionnalPageVisibility) listed.push_back(page);
    };
    if (helpPages.empty()) {
        for (const auto& page : guidelinePages) listIfShown(page);
        return listed;
    }
    bool inserted = false;
    for (const auto& page : helpPages) {
        listIfShown(page);
        // The flag counts even when its page was not listed. With help pages A, B (flagged), C and
        // guidelines G1, G2 the result is A, B, G1, G2, C; if B is optional and hidden it is A,
        // G1, G2, C. The inserted mark keeps a second flagged page from repeating the guidelines.
        if (page->isConsolePageInsertAfter && !inserted) {
            for (const auto& guideline : guidelinePages) listIfShown(guideline);
            inserted = true;
        }
    }
    return listed;
}
