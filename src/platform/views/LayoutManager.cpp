/*
 * Collects invalid components in one shared queue and brings them up to date together.
 * invalidate() adds a component, and schedule() posts a task that calls validateNow() unless one
 * is already waiting. That runs rounds of three phases, for properties, sizes and display lists,
 * until the queue is empty or the round limit is reached. Each phase picks its components by their
 * invalid flags and picks again until none is left, since work on one may invalidate another. The
 * state has no lock, so calls belong on one thread.
 */
#include "platform/views/LayoutManager.hpp"

#include "platform/events/Event.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/views/UIComponent.hpp"
#include "platform/views/ViewEvents.hpp"

#include <algorithm>
#include <functional>
#include <set>

namespace platform {

namespace {

// Components are registered by address while they wait, and the weak pointer tells whether one still
// lives when its turn comes (a listener may destroy a whole screen in the middle of a pass).
struct Pending {
    std::vector<std::weak_ptr<DisplayObject>> queue;
    // Goes with the queue as a quick lookup, so that a component invalidated many times waits only
    // once.
    std::set<const UIComponent*> queued;
    // Held by the posted task: it expires when the task has run or was dropped with its runtime.
    std::weak_ptr<int> postedTask;
    bool validating = false;
};

Pending& pending() {
    static Pending state;
    return state;
}

int depthOf(const DisplayObject& node) {
    int depth = 0;
    for (const DisplayObject* p = node.parent(); p; p = p->parent()) ++depth;
    return depth;
}

// The live queued components that satisfy `wanted`, ordered by depth.
std::vector<std::shared_ptr<UIComponent>> select(const std::function<bool(const UIComponent&)>& wanted,
                                                 bool deepestFirst) {
    // The shared pointers keep the chosen components alive until the list is dropped, even if a
    // callback removes them from the display meanwhile.
    std::vector<std::pair<int, std::shared_ptr<UIComponent>>> found;
    for (const auto& weak : pending().queue) {
        auto node = weak.lock();
        if (!node) continue;
        auto component = std::static_pointer_cast<UIComponent>(node);
        if (wanted(*component)) found.emplace_back(depthOf(*component), component);
    }
    std::stable_sort(found.begin(), found.end(), [deepestFirst](const auto& a, const auto& b) {
        return deepestFirst ? a.first > b.first : a.first < b.first;
    });
    std::vector<std::shared_ptr<UIComponent>> ordered;
    for (auto& entry : found) ordered.push_back(std::move(entry.second));
    return ordered;
}

}  // namespace

void LayoutManager::invalidate(UIComponent& component) {
    Pending& state = pending();
    auto weak = component.weak_from_this();
    if (weak.expired()) return;  // not held by a shared pointer: nothing can validate it safely
    if (state.queued.insert(&component).second) state.queue.push_back(weak);
    schedule();
}

// The address may be given to a new component later, which must not be taken for one already
// waiting.
void LayoutManager::forget(const UIComponent& component) { pending().queued.erase(&component); }

void LayoutManager::schedule() {
    Pending& state = pending();
    // During a pass nothing is posted, as the running rounds take up new entries themselves.
    if (!state.postedTask.expired() || state.validating || !Runtime::hasCurrent()) return;
    auto token = std::make_shared<int>(0);
    state.postedTask = token;
    Runtime::current().post([token]() mutable {
        token.reset();
        validateNow();
    });
}

void LayoutManager::validateNow() {
    Pending& state = pending();
    // A call made from within a callback returns at once; the outer pass goes on with the queue.
    if (state.validating) return;
    state.validating = true;
    struct Done {
        // Runs on an exception too: the flag left set would block later passes.
        ~Done() { pending().validating = false; }
    } done;

    // Rounds are bounded so that two components invalidating each other forever cannot hang the loop.
    for (int round = 0; round < 64 && !state.queue.empty(); ++round) {
        for (auto list = select([](const UIComponent& c) { return c._invalidProperties; }, false); !list.empty();
             list = select([](const UIComponent& c) { return c._invalidProperties; }, false)) {
            for (auto& component : list) {
                if (!component->_invalidProperties) continue;
                // Cleared before the calls, so that an invalidation made by them is not lost.
                component->_invalidProperties = false;
                component->adoptChildren();
                component->commitProperties();
            }
        }
        for (auto list = select([](const UIComponent& c) { return c._invalidSize; }, true); !list.empty();
             list = select([](const UIComponent& c) { return c._invalidSize; }, true)) {
            for (auto& component : list) {
                if (!component->_invalidSize) continue;
                component->_invalidSize = false;
                const double oldW = component->preferredWidth(), oldH = component->preferredHeight();
                const double oldMinW = component->minWidth(), oldMinH = component->minHeight();
                component->measure();
                const bool changed = oldW != component->preferredWidth() || oldH != component->preferredHeight() ||
                                     oldMinW != component->minWidth() || oldMinH != component->minHeight();
                if (UIComponent* parent = component->parentComponent()) {
                    // Only a change of size travels upward. The parent is less deep, so it is
                    // measured later in this same phase, after its children.
                    if (changed) {
                        parent->invalidateSize();
                        parent->invalidateDisplayList();
                    }
                } else {
                    // With no parent component there is nothing to give it a size, so it takes its
                    // preferred one.
                    component->setLayoutSize(component->preferredWidth(), component->preferredHeight());
                }
            }
        }
        for (auto list = select([](const UIComponent& c) { return c._invalidDisplayList && !c._invalidSize; }, false);
             !list.empty();
             list = select([](const UIComponent& c) { return c._invalidDisplayList && !c._invalidSize; }, false)) {
            for (auto& component : list) {
                // A layout earlier in the list may have made this component's size invalid; it
                // then waits to be measured in the next round.
                if (!component->_invalidDisplayList || component->_invalidSize) continue;
                component->_invalidDisplayList = false;
                component->updateDisplayList(component->layoutWidth(), component->layoutHeight());
            }
        }
        auto valid = [](const UIComponent& c) { return !c._invalidProperties && !c._invalidSize && !c._invalidDisplayList; };
        // Chosen before the queue is rebuilt below, because select() reads the queue and valid
        // components leave it there.
        auto completed = select([&](const UIComponent& c) { return valid(c) && c._initialized && !c._creationCompleted; },
                                true);
        std::vector<std::weak_ptr<DisplayObject>> still;
        std::set<const UIComponent*> stillSet;
        for (const auto& weak : state.queue) {
            auto node = weak.lock();
            if (!node) continue;
            auto* component = static_cast<UIComponent*>(node.get());
            if (valid(*component)) continue;
            if (stillSet.insert(component).second) still.push_back(weak);
        }
        state.queue = std::move(still);
        state.queued = std::move(stillSet);
        for (auto& component : completed) {
            // Set before the event, so that it is sent once. The queue is already rebuilt, so
            // whatever a listener invalidates is queued for the next round.
            component->_creationCompleted = true;
            component->dispatchEvent(Event(ViewEvents::CREATION_COMPLETE));
        }
    }
}

}  // namespace platform
