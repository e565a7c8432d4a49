#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace jade::bench {

/// Holds a figure that the benchmark measured itself against its limit. The run ends with one line for each
/// budget, and fails when one is missed.
void budget(const std::string& name, double measured, double limit, const std::string& unit);

/// Holds the running benchmark's own time per iteration against a limit, in the benchmark's time unit.
void timeBudget(const std::string& name, double limit);

/// The memory that this process has in RAM, in MB.
double residentMegabytes();

/// The most memory that this process had in RAM while `work` ran, above what it had before, in MB.
template <class Work>
double peakResidentMegabytesOf(Work&& work);

/// How often this thread has called operator new.
std::int64_t allocations();

/// The allocations that `work` makes.
template <class Work>
double allocationsOf(Work&& work) {
    const auto before = allocations();
    work();
    return static_cast<double>(allocations() - before);
}

/// Has the kernel count the process's peak in RAM from now on.
void restartPeakResident();
/// The process's peak in RAM since the last restart, in MB.
double peakResidentMegabytes();

template <class Work>
double peakResidentMegabytesOf(Work&& work) {
    const double before = residentMegabytes();
    restartPeakResident();
    work();
    return peakResidentMegabytes() - before;
}

} // namespace jade::bench
