/*
 * Checks in what order a dispatcher calls its listeners, what a change made during a dispatch does
 * to that dispatch, and what happens when a listener, its object or the dispatcher itself goes
 * away. Where order matters, listeners append to a local vector that is compared straight after
 * dispatchEvent, which works because they run inside that call. Recorder supplies member-function
 * listeners, which end with their object; lambdas supply free-standing ones, which are removed by
 * the id that addEventListener returns.
 */
#include "platform/events/EventDispatcher.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

using platform::Event;
using platform::EventDispatcher;

namespace {

// The log is borrowed, so the vector has to outlive every call made to the recorder. Entries
// combine both names: recorder "a" receiving event "x" writes "a:x".
struct Recorder : platform::ListenerOwner {
    Recorder(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
    std::vector<std::string>* log;
    std::string name;
    void onEvent(const Event& event) { log->push_back(name + ":" + event.type()); }
    // A second method with its own fixed text lets a test register one object twice and tell which
    // method ran.
    void onOther(const Event&) { log->push_back(name + ":other"); }
};

TEST(EventDispatcher, DeliversByPriorityThenRegistrationOrder) {
    EventDispatcher dispatcher;
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"}, c{&log, "c"}, d{&log, "d"};
    dispatcher.addEventListener("x", &a, &Recorder::onEvent);
    // Priority 5 outranks the default, so b and d are called before a, which registered first.
    // Within each priority the order of registration decides: b before d, then a before c.
    dispatcher.addEventListener("x", &b, &Recorder::onEvent, 5);
    dispatcher.addEventListener("x", &c, &Recorder::onEvent);
    dispatcher.addEventListener("x", &d, &Recorder::onEvent, 5);
    dispatcher.dispatchEvent(Event("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"b:x", "d:x", "a:x", "c:x"}));
}

TEST(EventDispatcher, SameListenerTwiceIsOneCallAndRemovalIsByIdentity) {
    EventDispatcher dispatcher;
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    dispatcher.addEventListener("x", &a, &Recorder::onEvent);
    // The same object and method under the same type count as one registration even when the
    // priority differs, so "a:x" appears once. It would stand first under either priority.
    dispatcher.addEventListener("x", &a, &Recorder::onEvent, 10);
    dispatcher.addEventListener("x", &a, &Recorder::onOther);
    dispatcher.addEventListener("x", &b, &Recorder::onEvent);
    dispatcher.removeEventListener("x", &b, &Recorder::onOther);  // never registered: ignored
    dispatcher.dispatchEvent(Event("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:x", "a:other", "b:x"}));

    log.clear();
    // Object and method together identify a listener: a's onOther stays, as does b's onEvent.
    dispatcher.removeEventListener("x", &a, &Recorder::onEvent);
    dispatcher.dispatchEvent(Event("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:other", "b:x"}));
    EXPECT_TRUE(dispatcher.hasEventListener("x"));
    EXPECT_FALSE(dispatcher.hasEventListener("y"));
}

TEST(EventDispatcher, ListenerSetIsTakenWhenDispatchBegins) {
    EventDispatcher dispatcher;
    std::vector<std::string> log;
    // Declared ahead and captured by reference, because the id exists only after the second
    // registration, while the first listener reads it later, during the dispatch.
    uint64_t second = 0;
    dispatcher.addEventListener("x", [&](const Event&) {
        log.push_back("first");
        // Neither change touches the dispatch under way: "second" is still called and the new
        // listener waits. In the next dispatch this listener removes an id that is already gone,
        // which does nothing, and adds another listener that again has to wait, so "added" is
        // logged only once.
        dispatcher.removeEventListener("x", second);
        dispatcher.addEventListener("x", [&](const Event&) { log.push_back("added"); });
    });
    second = dispatcher.addEventListener("x", [&](const Event&) { log.push_back("second"); });
    dispatcher.dispatchEvent(Event("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    dispatcher.dispatchEvent(Event("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST(EventDispatcher, ThrowingListenerEndsDispatchAndLeavesDispatcherUsable) {
    EventDispatcher dispatcher;
    int calls = 0;
    bool fail = true;
    dispatcher.addEventListener("x", [&](const Event&) {
        ++calls;
        // The exception reaches the caller of dispatchEvent and the second listener is skipped,
        // leaving calls at 1. Once fail is false both listeners run, which makes 3.
        if (fail) throw std::runtime_error("boom");
    });
    dispatcher.addEventListener("x", [&](const Event&) { ++calls; });
    EXPECT_THROW(dispatcher.dispatchEvent(Event("x")), std::runtime_error);
    EXPECT_EQ(calls, 1);
    fail = false;
    dispatcher.dispatchEvent(Event("x"));
    EXPECT_EQ(calls, 3);
}

TEST(EventDispatcher, SharedEventSentFromInsideAnotherDispatchArrivesWithItsOwnTarget) {
    static const Event shared("done");
    EventDispatcher outer, inner;
    std::vector<EventDispatcher*> targets;
    outer.addEventListener("done", [&](const Event& event) {
        targets.push_back(event.target());
        // The same const event object is now in two dispatches at once. If the target were simply
        // overwritten in the shared object, the read after this call would give &inner instead of
        // &outer.
        inner.dispatchEvent(shared);
        targets.push_back(event.target());
    });
    inner.addEventListener("done", [&](const Event& event) { targets.push_back(event.target()); });
    outer.dispatchEvent(shared);
    EXPECT_EQ(targets, (std::vector<EventDispatcher*>{&outer, &inner, &outer}));
}

TEST(EventDispatcher, ListenerMayDestroyItsDispatcher) {
    auto dispatcher = std::make_unique<EventDispatcher>();
    int calls = 0;
    dispatcher->addEventListener("x", [&](const Event&) {
        ++calls;
        // The dispatcher is destroyed while its own dispatchEvent is still running. The rest of
        // that dispatch must not depend on the dead object, and the second listener is still
        // called, hence 2.
        dispatcher.reset();
    });
    dispatcher->addEventListener("x", [&](const Event&) { ++calls; });
    dispatcher->dispatchEvent(Event("x"));
    EXPECT_EQ(calls, 2);
}

TEST(EventDispatcher, MemberListenersEndWithTheirObject) {
    EventDispatcher dispatcher;
    std::vector<std::string> log;
    Recorder kept(&log, "kept");
    auto gone = std::make_unique<Recorder>(&log, "gone");
    dispatcher.addEventListener("x", gone.get(), &Recorder::onEvent);
    dispatcher.addEventListener("y", gone.get(), &Recorder::onEvent);
    dispatcher.addEventListener("y", &kept, &Recorder::onEvent);
    // Kept only as a key for the lookup below, since the object is gone by then. Its destruction
    // empties "x", where it was the sole listener, while "y" keeps the other recorder.
    const Recorder* address = gone.get();
    gone.reset();

    EXPECT_FALSE(dispatcher.hasEventListener("x"));
    EXPECT_TRUE(dispatcher.hasEventListener("y"));
    EXPECT_FALSE(dispatcher.hasListener("y", const_cast<Recorder*>(address), &Recorder::onEvent));
    dispatcher.dispatchEvent(Event("x"));
    dispatcher.dispatchEvent(Event("y"));
    EXPECT_EQ(log, (std::vector<std::string>{"kept:y"}));
}

TEST(EventDispatcher, ObjectDestroyedDuringADispatchIsNotCalledByIt) {
    EventDispatcher dispatcher;
    std::vector<std::string> log;
    auto later = std::make_unique<Recorder>(&log, "later");
    dispatcher.addEventListener("x", [&](const Event&) {
        log.push_back("first");
        // Unlike a listener removed by id, which the current dispatch still calls, one whose
        // object has died must be skipped, because the call would run on a destroyed object. The
        // listeners after it still get their turn.
        later.reset();
    });
    dispatcher.addEventListener("x", later.get(), &Recorder::onEvent);
    dispatcher.addEventListener("x", [&](const Event&) { log.push_back("last"); });
    dispatcher.dispatchEvent(Event("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last"}));
}

TEST(EventDispatcher, ObjectMadeAtAGoneObjectsAddressRegistersAfresh) {
    EventDispatcher dispatcher;
    std::vector<std::string> log;
    // Placement new into one buffer ensures that both objects share an address, which heap
    // allocation would not promise. It also means that the destructors must be called by hand.
    alignas(Recorder) unsigned char storage[sizeof(Recorder)];
    auto* first = new (storage) Recorder(&log, "first");
    dispatcher.addEventListener("x", first, &Recorder::onEvent, 5);
    first->~Recorder();
    auto* second = new (storage) Recorder(&log, "second");
    ASSERT_EQ(static_cast<void*>(first), static_cast<void*>(second));
    // If the first object's entry had survived, this could pass for a duplicate of it or lead to
    // two calls. A single "second:x" shows that the old entry went with its object.
    dispatcher.addEventListener("x", second, &Recorder::onEvent);
    dispatcher.dispatchEvent(Event("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"second:x"}));
    second->~Recorder();
}

TEST(EventDispatcher, OwnersAndDispatchersEndInAnyOrder) {
    std::vector<std::string> log;
    Recorder recorder(&log, "r");
    {
        // Here the dispatcher ends before the listening object, the reverse of the tests above.
        // The recorder must then still work with a new dispatcher, and its own destruction at the
        // end must cope with both being gone.
        EventDispatcher dispatcher;
        dispatcher.addEventListener("x", &recorder, &Recorder::onEvent);
    }
    auto dispatcher = std::make_unique<EventDispatcher>();
    dispatcher->addEventListener("x", &recorder, &Recorder::onEvent);
    dispatcher->dispatchEvent(Event("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"r:x"}));
}

TEST(EventDispatcher, CancelledCancelableEventReportsFalse) {
    EventDispatcher dispatcher;
    dispatcher.addEventListener("x", [](const Event& event) { event.preventDefault(); });
    // The last argument makes the event cancelable, so preventDefault turns the result to false. A
    // plain Event("x") is not cancelable, and the same listener leaves its result true.
    EXPECT_FALSE(dispatcher.dispatchEvent(Event("x", false, true)));
    EXPECT_TRUE(dispatcher.dispatchEvent(Event("x")));
}

}  // namespace
