/*
 * Checks the base that other code stands on: references that notice the end of their object,
 * callbacks and signals, contexts with their singletons, guarded calls and the reading of UTF-8.
 */
#include "engine/core/Failure.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

#include <gmock/gmock.h>

namespace jade {
namespace {

using testing::ElementsAre;

struct Counter : Object {
    void add(int amount) { total += amount; }
    void increment() { ++total; }
    int total = 0;
};

TEST(Ref, ReadsAsNullAndThrowsOnceItsObjectIsGone) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = *counter;
    EXPECT_EQ(ref->total, 0);
    counter.reset();
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->increment(), Failure);
}

TEST(Callback, IsIdentifiedByOwnerAndCodeButNotByItsArguments) {
    Counter a, b;
    // The bound arguments differ, yet the two are equal.
    EXPECT_EQ(Callback<>(&a, &Counter::add, 1), Callback<>(&a, &Counter::add, 2));
    EXPECT_NE(Callback<>(&a, &Counter::increment), Callback<>(&b, &Counter::increment));
    EXPECT_NE(Callback<>(&a, &Counter::increment), Callback<>(&a, &Counter::add, 1));
    // Each lambda expression has its own type, so even two with the same text are different code.
    EXPECT_NE(Callback<>(&a, [] {}), Callback<>(&a, [] {}));
}

TEST(Callback, TakesAllArgumentsOrNoneAndDiesWithItsOwner) {
    auto counter = std::make_unique<Counter>();
    Signal<int> signal;
    signal.add({counter.get(), &Counter::add});
    signal.add({counter.get(), &Counter::increment});
    signal(10);
    // The first listener adds the 10 it is given, the second takes no argument and adds 1.
    EXPECT_EQ(counter->total, 11);
    counter.reset();
    // Nothing to compare: the listeners must be skipped, as their owner is gone.
    signal(10);
}

TEST(Signal, AListenerMayReplaceItself) {
    Signal<> signal;
    std::string heard;
    // The word is part of the listener and is read after the listener has replaced itself, so the
    // signal must keep the running one alive until it returns.
    signal.set([&, word = std::string(100, 'a')] {
        signal.set([&] { heard = "second"; });
        heard = word;
    });
    signal();
    EXPECT_EQ(heard.size(), 100u);
    signal();
    EXPECT_EQ(heard, "second");
}

struct Egg;
struct Hen : Singleton<Hen> {
    Hen();
};
struct Egg : Singleton<Egg> {
    Egg() { Hen::instance(); }
};
// Defined here because it needs the complete Egg.
Hen::Hen() {
    Egg::instance();
}

TEST(Context, KeepsClientsApartAndRefusesConstructorsThatNeedEachOther) {
    Context first;
    first.get<Counter>().increment();
    Context second;
    // The newest context is the current one, with a counter of its own.
    EXPECT_EQ(Context::current().get<Counter>().total, 0);
    {
        const Context::Scope scope(first);
        EXPECT_EQ(Context::current().get<Counter>().total, 1);
    }
    EXPECT_EQ(&Context::current(), &second);
    // Hen asks for Egg, which asks for Hen while that is still being made. This must fail and not
    // recurse for ever.
    EXPECT_THROW(Hen::instance(), Failure);
}

TEST(Guard, LogsAFailureWithItsPlaceAndGoesOn) {
    Context context;
    std::vector<std::string> lines;
    Log::instance().toStandardError = false;
    Log::instance().onLine.add([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(guard({"message", "bagList"}, [] { fail("no row {}", 7); }));
    EXPECT_TRUE(guard({"click"}, [] {}));
    // The line joins the words of the place, a colon and the message; the call that succeeds adds
    // none.
    EXPECT_THAT(lines, ElementsAre("message bagList: no row 7"));
}

TEST(Utf8, CountsCharactersAndSurvivesBadBytes) {
    EXPECT_EQ(unicode::firstCharacters("玉门a关", 3), "玉门a");
    // Each of the three bad bytes gives its own mark, also the two that begin a cut-off character.
    EXPECT_EQ(unicode::decode("a\xff\xe7\x8e"), U"a\uFFFD\uFFFD\uFFFD");
}

} // namespace
} // namespace jade
