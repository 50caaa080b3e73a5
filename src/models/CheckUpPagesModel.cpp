/*
 * Reads the check-up pages from the translations into one shared instance when it is first asked
 * for.
 */
#include "models/CheckUpPagesModel.hpp"

#include "framework/appconfig/AppConfig.hpp"

namespace {
std::unique_ptr<CheckUpPagesModel>& instance() {
    static std::unique_ptr<CheckUpPagesModel> model;
    return model;
}
}  // namespace

CheckUpPagesModel& CheckUpPagesModel::getInstance() {
    // Uses new because make_unique cannot reach the private constructor.
    if (!instance()) instance().reset(new CheckUpPagesModel());
    return *instance();
}

void CheckUpPagesModel::resetForTests() { instance().reset(); }

CheckUpPagesModel::CheckUpPagesModel()
    : _pagesList(pagedListRecordsOf(AppConfig::appTranslationsXml().child("checkUpPages").children("checkUpPage"))) {}
