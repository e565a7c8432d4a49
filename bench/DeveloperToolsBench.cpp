/*
 * Times the two developer checks on a logged-in client: the configuration check as a whole, and
 * the path checker by its slowest frame. The first leaves the timing to the library, the second
 * keeps its own clock and registers the figure itself, since an average over the run would hide
 * one slow step.
 */
#include "Budget.h"
#include "harness/HeadlessClient.h"
#include "harness/LoginRoad.h"
#include "module/gm/CheckConfig.h"
#include "module/gm/CheckPath.h"

#include <chrono>

namespace jade {
namespace {

struct Player : HeadlessClient {
    Player() {
        start();
        enterWorld(*this, {.watchesGate = false});
    }
};

void allConfigurationChecks(benchmark::State& state) {
    Player player;
    for (auto _ : state) CheckConfig::startCheck();
    bench::timeBudget("every configuration check on the shipped tables", 1000);
}
BENCHMARK(allConfigurationChecks)->Unit(benchmark::kMillisecond)->Iterations(3);

/// The path checker works once a second, in a frame of its own: its slowest frame is its slowest step.
void pathCheckerSteps(benchmark::State& state) {
    Player player;
    double slowest = 0;
    for (auto _ : state) {
        CheckPath::startCheck();
        // At 60 frames a second this gives each screen its second and leaves two more to spare: 10
        // screens would take 720 frames.
        for (int frame = 0; frame < (CheckPath::screenCount + 2) * 60; ++frame) {
            const auto begin = std::chrono::steady_clock::now();
            player.frame();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begin;
            // The maximum is kept across all frames, so a single one above 16 ms misses the
            // budget.
            slowest = std::max(slowest, took.count());
        }
    }
    bench::budget("the slowest frame of the path checker's run, a step of it included", slowest, 16, "ms");
}
BENCHMARK(pathCheckerSteps)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace jade
