/*
 * Registers small listeners for one event and reads the order of their calls from a string such as
 * "a1b2", a name followed by the argument it heard. A listener can carry a single action that
 * adds, removes, throws or notifies in the middle of a notification. Refused registrations are
 * read from the captured log.
 */
#include "manager/EventManager.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"

#include <gmock/gmock.h>

namespace jade {
namespace {

using testing::ElementsAre;

constexpr Event<int> changed{"[Test]changed"};

class Events : public testing::Test {
protected:
    /// Writes its name and the event's argument into `heard`, then does what it was told to.
    struct Ear : Object {
        Ear(Events& fixture, char letter) : test(fixture), name(letter) { listen(); }
        void listen() { EventManager::AddModuleListener(changed, {this, &Ear::hear}); }
        void stop() { EventManager::RemoveModuleListener(changed, {this, &Ear::hear}); }
        void hear(int value) {
            test.heard += name + std::to_string(value);
            // The action is taken out before it runs, so a nested notification that reaches this
            // listener again does not repeat it.
            if (const auto act = std::exchange(once, nullptr)) act();
        }

        Events& test;
        char name;
        std::function<void()> once;
    };

    Events() {
        Log::instance().toStandardError = false;
        Log::instance().onLine.add([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
    }
    std::string notify(int value) {
        EventManager::Notify(changed, value);
        return std::exchange(heard, "");
    }

    // The context and the strings are declared before the ears, so they are built first and
    // outlive them.
    Context context;
    std::string heard;
    std::vector<std::string> logged;
    Ear a{*this, 'a'}, b{*this, 'b'};
};

TEST_F(Events, ARepeatIsRefusedAndAListenerGoesWithItsOwner) {
    a.listen();
    // One lambda expression in a loop has one type, so the second pass counts as a repeat.
    for (int twice = 0; twice < 2; ++twice) EventManager::AddListener(changed, [this] { heard += "f"; });
    EXPECT_THAT(logged, ElementsAre("EventManager:AddModuleListener failed: [Test]changed",
                                    "EventManager:AddListener failed: [Test]changed"));
    auto doomed = std::make_unique<Ear>(*this, 'd');
    // "d" is destroyed while "a" is being called, so it is not reached later in that same
    // notification.
    a.once = [&] { doomed.reset(); };
    EXPECT_EQ(notify(1), "a1b1f");
}

TEST_F(Events, ARemovalWaitsForTheEndAndBeatsARenewal) {
    a.once = [&] {
        b.stop();
        b.listen();
    };
    EXPECT_EQ(notify(1), "a1b1");
    EXPECT_EQ(notify(2), "a2");
    a.once = [&] { b.listen(); };
    EXPECT_EQ(notify(3), "a3");
    EXPECT_EQ(notify(4), "a4b4");
}

TEST_F(Events, AfterANestedNotificationRemovalsTakeEffectAtOnce) {
    Ear c(*this, 'c');
    // The inner notification still reaches "b"; when it ends, both removals hold, so the outer one
    // stops after "a".
    a.once = [&] {
        b.stop();
        EventManager::Notify(changed, 2);
        c.stop();
    };
    EXPECT_EQ(notify(1), "a1a2b2c2");
}

TEST_F(Events, AFailureEndsTheNotificationButNotItsRemovals) {
    Ear c(*this, 'c');
    a.once = [&] { a.stop(); };
    b.once = [] { fail("broken"); };
    EXPECT_THROW(EventManager::Notify(changed, 1), Failure);
    b.stop();
    // "a1b1" is left from the notification that threw; "c2" alone is new.
    EXPECT_EQ(notify(2), "a1b1c2");
}

TEST_F(Events, ANameHasOneSetOfArgumentTypes) {
    EXPECT_THROW(EventManager::Notify(Event<std::string>{"[Test]changed"}, "text"), Failure);
    EventManager::Notify(Event<std::string>{"[test]changed"}, "another name");
    EXPECT_EQ(heard, "");
}

} // namespace
} // namespace jade
