#pragma once

#include "Budget.h"
#include "harness/HeadlessClient.h"

/// Holds a window to the budget that opening and closing it 500 times leaves the node count and the heap as
/// they were. The statements open it, and may fill it through `client`, whose role stands in the world.
///
///     STAYS_FLAT(warehouse, BagPanel::openWithWarehouse())
#define STAYS_FLAT(name, ...)                                                                                \
    void name##StaysFlat(benchmark::State& state) {                                                          \
        ::jade::bench::openAndClose(state, #name,                                                            \
                                    []([[maybe_unused]] HeadlessClient& client) { __VA_ARGS__; });           \
    }                                                                                                        \
    BENCHMARK(name##StaysFlat)->Iterations(::jade::bench::openings)->Unit(benchmark::kMillisecond);

namespace jade::bench {

inline constexpr int openings = 500;

void openAndClose(benchmark::State& state, const std::string& name, void (*open)(HeadlessClient&));

} // namespace jade::bench
