#pragma once

#include "Budget.h"
#include "engine/render/DrawList.h"
#include "harness/HeadlessClient.h"
#include "wire/Receiver.h"

namespace jade::bench {

/// A window held to the budgets of its first opening with its data and of a redraw after the server's update.
struct WindowCase {
    const char* name;
    void (*open)(HeadlessClient&);
    wire::Message (*update)(); ///< What the server sends while it is shown.
};

/// Times the first opening of `window` in a fresh client, against 16 ms.
void firstOpening(benchmark::State& state, const WindowCase& window);
/// Times a redraw of `window` after its update, against 1 ms.
void redraw(benchmark::State& state, const WindowCase& window);

} // namespace jade::bench

/// Registers both budgets for each of `windows`, an array of `WindowCase`.
#define WINDOW_BUDGETS(windows)                                                                              \
    void firstOpening(benchmark::State& state) {                                                             \
        ::jade::bench::firstOpening(state, windows[state.range(0)]);                                         \
    }                                                                                                        \
    BENCHMARK(firstOpening)                                                                                  \
        ->DenseRange(0, std::size(windows) - 1)                                                              \
        ->Iterations(10)                                                                                     \
        ->Unit(benchmark::kMillisecond);                                                                     \
    void redraw(benchmark::State& state) {                                                                   \
        ::jade::bench::redraw(state, windows[state.range(0)]);                                               \
    }                                                                                                        \
    BENCHMARK(redraw)->DenseRange(0, std::size(windows) - 1)->Unit(benchmark::kMillisecond);
