#include "Budget.h"
#include "engine/core/Failure.h"

#include <gtest/gtest.h>

namespace jade::bench {
namespace {

/// The tour reaches every window that it looks at by its real road and fills it with data. Each of its
/// clients logs in, opens its windows and goes, closing them all; what stays resident after the whole of it
/// is what the windows and their pictures leave behind.
void windowsOfTheTour(benchmark::State& state) {
    for (auto _ : state) {
        int count = 1;
        std::string name = "bench";
        char* arguments[] = {name.data(), nullptr};
        testing::InitGoogleTest(&count, arguments);
        GTEST_FLAG_SET(brief, true);
        ensure(RUN_ALL_TESTS() == 0, "the tour failed");
    }
    budget("resident memory after opening each window of the tour once with its data and closing them all",
           residentMegabytes(), 200, "MB");
}
BENCHMARK(windowsOfTheTour)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace jade::bench
