/*
 * Collects the budgets that benchmarks register, completes the time budgets from the library's
 * reports, and turns the result into the exit code. A benchmark registers its budget while it
 * runs, and its report comes afterwards, which is how ReportRuns knows whose time to fill in. The
 * replaced operator new feeds the allocation count, and the memory figures come from /proc.
 */
#include "Budget.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <new>
#include <optional>
#include <unistd.h>

namespace jade::bench {
namespace {

struct Budget {
    std::optional<double> measured; ///< Absent until the report of a time budget's run comes in.
    double limit = 0;
    std::string unit;
};

/// Prints the usual table, and completes the time budgets from it.
class Reporter : public benchmark::ConsoleReporter {
public:
    Reporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            failed |= run.error_occurred;
            for (auto& [name, budget] : budgets) {
                // A budget without a figure belongs to the benchmark just reported, as earlier
                // ones were completed by their own reports. Skipping the measured ones keeps a
                // later benchmark from overwriting them.
                if (budget.measured) continue;
                budget.measured = run.GetAdjustedRealTime();
                budget.unit = benchmark::GetTimeUnitString(run.time_unit);
            }
        }
    }

    /// Prints the budgets, and tells whether all held.
    bool summarise() const {
        bool allHeld = !failed;
        fmt::print("\n{:<64} {:>16} {:>16}\n", "budget", "measured", "limit");
        for (const auto& [name, budget] : budgets) {
            // A budget that never got a figure counts as missed and prints as 0.
            const bool held = budget.measured && *budget.measured <= budget.limit;
            allHeld &= held;
            fmt::print("{:<64} {:>9.4g} {:<6} {:>9.4g} {:<6} {}\n", name, budget.measured.value_or(0),
                       budget.unit, budget.limit, budget.unit, held ? "ok" : "MISSED");
        }
        return allHeld;
    }

    std::map<std::string, Budget> budgets;
    bool failed = false;
};

Reporter& reporter() {
    static Reporter one;
    return one;
}

thread_local std::int64_t allocationCount = 0;

} // namespace

void budget(const std::string& name, double measured, double limit, const std::string& unit) {
    // The library may call a benchmark several times while it looks for an iteration count.
    // Assigning by name keeps the last call's figure, and two budgets must not share a name.
    reporter().budgets[name] = {measured, limit, unit};
}

void timeBudget(const std::string& name, double limit) {
    reporter().budgets[name] = {.limit = limit};
}

double residentMegabytes() {
    double pages = 0;
    // The second number is the resident size in pages, so the first is read and overwritten.
    // 25,600 pages of 4,096 bytes make 100 MB.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void restartPeakResident() {
    // Writing 5 resets the kernel's high-water mark, VmHWM, to the present resident size.
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::strtod(line.c_str() + 6, nullptr) / 1024;
    return 0;
}

std::int64_t allocations() {
    return allocationCount;
}

} // namespace jade::bench

void* operator new(std::size_t size) {
    ++jade::bench::allocationCount;
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks(&jade::bench::reporter());
    // Exits with 1 when a budget was missed or a run reported an error, and with 2 above for
    // unknown arguments.
    return jade::bench::reporter().summarise() ? 0 : 1;
}
