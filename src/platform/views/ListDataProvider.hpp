#pragma once

#include "platform/events/EventDispatcher.hpp"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// What a list shows: a number of items and the item at an index, read when the list lays out; and,
// optionally, a dispatcher whose event of `changeType` tells that the items changed (the list then
// renders every shown item again). The dispatcher must outlive the list or be reset first.
struct ListDataProvider {
    std::function<size_t()> length;
    std::function<std::any(size_t)> itemAt;
    std::weak_ptr<EventDispatcher> notifier;
    std::string changeType = "collectionChange";

    // Items held by the provider itself.
    static ListDataProvider of(std::vector<std::any> items);
};

}  // namespace platform
