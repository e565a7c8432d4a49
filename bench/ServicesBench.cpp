/*
 * Measures the services beneath the windows: timers, tweens, events, table parsing and row lookup.
 * Apart from parsing, which has a time budget, each is held to zero heap allocations. The same
 * lambda is first run in the timed loop and then once more under the allocation counter, so
 * one-time setup is over by the time allocations are counted.
 */
#include "Budget.h"
#include "engine/core/Clock.h"
#include "engine/nodes/Stage.h"
#include "manager/EventManager.h"
#include "utils/DefineTables.h"
#include "utils/TableLiteral.h"
#include "utils/Timer.h"
#include "utils/Tweener.h"

namespace jade {
namespace {

// Stands in for a module that registers callbacks. The three signatures match what a timer, a
// tween and the benchmark's event pass on.
struct Owner : Object {
    void tick() { ++calls; }
    void step(const std::string&, float) { ++calls; }
    void hear(const std::string&, int) { ++calls; }
    int calls = 0;
};

void frameOfTimersAndTweens(benchmark::State& state) {
    Context context;
    auto& clock = context.emplace<Clock, SteppedClock>();
    // Sized once and never grown, because the callbacks hold the addresses of the elements.
    std::vector<Owner> idle(1000), moving(100);
    Owner brief;
    // Never due during the run: at 1/60 a frame, a delay of 1e9 takes 60 billion frames.
    for (Owner& owner : idle) Timer::add({&owner, &Owner::tick}, 1e9);
    // A string of 100 characters does not fit a small-string buffer, so any copy made per frame
    // would show up as an allocation.
    for (Owner& owner : moving) Tweener::add(1e9, {&owner, &Owner::step, std::string(100, 'x')});
    const auto frame = [&] {
        clock.advance(1.0 / 60);
        Stage::instance().update();
    };
    const auto frameWithAShortTimer = [&] {
        Timer::once({&brief, &Owner::tick}, 0);
        frame();
    };

    // Run once ahead of the loop, so that storage first needed by a short timer is not charged to
    // the count below.
    frameWithAShortTimer();
    for (auto _ : state) frame();
    bench::budget("a frame with 1,000 idle timers and 100 tweens", bench::allocationsOf(frame), 0,
                  "allocations");
    bench::budget("a short timer", bench::allocationsOf(frameWithAShortTimer), 0, "allocs");
}
BENCHMARK(frameOfTimersAndTweens)->Unit(benchmark::kMicrosecond);

void eventWithListeners(benchmark::State& state) {
    const Context context;
    constexpr Event<std::string, int> event{"[Bench]an event with a long name"};
    std::vector<Owner> listeners(20);
    for (Owner& owner : listeners) EventManager::AddModuleListener(event, {&owner, &Owner::hear});
    const std::string text(100, 'x');
    const auto notify = [&] { EventManager::Notify(event, text, 1); };
    for (auto _ : state) notify();
    bench::budget("an event with 20 listeners", bench::allocationsOf(notify), 0, "allocs");
}
BENCHMARK(eventWithListeners);

void parseLargeTable(benchmark::State& state) {
    std::string text;
    // 7919 shares no factor with 10,000, so every number below 10,000 comes up exactly once, but
    // out of order: rows 0, 1 and 2 give 0, 7919 and 5838. The keys are therefore unique and
    // unsorted.
    for (int row = 0; row < 10'000; ++row)
        text +=
            fmt::format("[\"Model/Monster/xy{0}\"] = {{ version = 7, size = {0}, path = \"assets/{0:032x}\", "
                        "digest = \"{0:064x}\" }},\n",
                        row * 7919 % 10'000);
    for (auto _ : state) benchmark::DoNotOptimize(TableLiteral::parse(text));
    bench::timeBudget("parsing 10,000 rows", 20);
}
BENCHMARK(parseLargeTable)->Unit(benchmark::kMillisecond);

void findRow(benchmark::State& state) {
    const Context context;
    const auto find = [] { benchmark::DoNotOptimize(excel::Define.find("mysteryTurnBaseChargeNum")); };
    for (auto _ : state) find();
    bench::budget("finding a row", bench::allocationsOf(find), 0, "allocs");
}
BENCHMARK(findRow);

} // namespace
} // namespace jade
