/*
 * Keeps the items in one shared vector that both closures own, so copies of the provider read the
 * same items.
 */
#include "platform/views/ListDataProvider.hpp"

namespace platform {

ListDataProvider ListDataProvider::of(std::vector<std::any> items) {
    auto shared = std::make_shared<std::vector<std::any>>(std::move(items));
    ListDataProvider provider;
    provider.length = [shared] { return shared->size(); };
    provider.itemAt = [shared](size_t i) { return i < shared->size() ? (*shared)[i] : std::any(); };
    return provider;
}

}  // namespace platform
