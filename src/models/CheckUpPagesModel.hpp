#pragma once

#include "components/pagedList/models/VO/PagedListVO.hpp"

#include <memory>

// The general check-up pages ("checkUpPage" of the "checkUpPages" translations), read once, on the
// first getInstance, which needs the configuration set up. The same records are handed out for the
// whole run, so they keep the language chosen at start-up.
class CheckUpPagesModel {
public:
    static CheckUpPagesModel& getInstance();
    CheckUpPagesModel(const CheckUpPagesModel&) = delete;
    CheckUpPagesModel& operator=(const CheckUpPagesModel&) = delete;

    const PagedListRecords& pagesList() const { return _pagesList; }

    // Forgets the instance. Tests only.
    static void resetForTests();

private:
    CheckUpPagesModel();
    friend std::default_delete<CheckUpPagesModel>;
    ~CheckUpPagesModel() = default;

    PagedListRecords _pagesList;
};
