/*
 * Measures guarded calls by setting a recorder as the guard's watcher. An enter pushes the place's
 * entry on a stack, and the matching leave pops it and adds the elapsed time and heap growth to
 * that entry. The methods diff, reset and snapshotFile detach the recorder before they read or
 * clear the figures, and only diff attaches it again. The figures grow until forget clears them,
 * so repeated diffs print running totals.
 */
#include "module/gm/ProfilerMemory.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace jade {
namespace {

constexpr std::size_t listLength = 30;
// Entries and exits both count, so a place without nested calls passes this limit on entering its
// 31st call, at 61.
constexpr std::int64_t manyEvents = 60;
constexpr double longSeconds = 0.4, muchMemory = 10;

double clockNow() {
    return Clock::instance().realtime();
}

double heapKb() {
    return static_cast<double>(Device::heapInUse()) / 1024;
}

std::string shown(const std::optional<double>& value) {
    return value ? fmt::format("{}", *value) : "nil";
}

std::string nameOf(const ProfilerMemory::Calls& calls) {
    return calls.name.empty() ? "nil" : calls.name;
}

/// Milliseconds a call, or absent without a summed time.
std::optional<double> perCall(const ProfilerMemory::Calls& calls) {
    // A summed time exists only after a leave, so the divisor below is at least 2.
    if (!calls.callTimes) return std::nullopt;
    return *calls.callTimes / static_cast<double>(calls.counters) * 1000;
}

std::string perCallText(const ProfilerMemory::Calls& calls) {
    const std::optional<double> one = perCall(calls);
    return one ? fmt::format("{} ms", *one) : "nil";
}

/// Largest first, absent values last.
template <class Figure>
void sortBy(std::vector<const ProfilerMemory::Calls*>& calls, Figure figure) {
    std::ranges::stable_sort(calls, [&](const auto* a, const auto* b) {
        const std::optional<double> x = figure(*a), y = figure(*b);
        // Two absent values count as equal, as a strict ordering demands: 3, absent, 7 becomes 7,
        // 3, absent.
        if (!x || !y) return x.has_value() && !y.has_value();
        return *x > *y;
    });
}

} // namespace

void ProfilerMemory::Recorder::enter(const Place& place) {
    const double now = clockNow();
    // An unordered_map does not move its entries when it grows, so the pointers kept in open_ stay
    // valid until calls_ is cleared.
    auto [found, isNew] = owner_.calls_.try_emplace(place.text());
    Calls& calls = found->second;
    if (isNew) {
        calls.name = found->first;
        calls.callRecordTime = now;
    }
    ++calls.counters;
    // A recursive entry takes the place of the outer call's start: only the innermost call is timed.
    calls.callBeinTimes = now;
    // Read after the insertion, so the memory of a new entry is not charged to the call.
    calls.beginMemorys = heapKb();
    owner_.open_.push_back(&calls);
}

void ProfilerMemory::Recorder::leave() {
    // A call that was entered before the statistics were forgotten ends unseen.
    if (owner_.open_.empty()) return;
    Calls& calls = *owner_.open_.back();
    owner_.open_.pop_back();
    ++calls.counters;
    // With a place nested in itself, the inner leave has already reset the start, so the outer one
    // adds to the count alone: two such calls give a count of 4 and one measured time.
    if (!calls.callBeinTimes) return;
    calls.callTimes = calls.callTimes.value_or(0) + (clockNow() - *calls.callBeinTimes);
    // Shrinkage counts as 0: a heap that goes from 500 to 480 KB must not cancel growth from other
    // calls.
    calls.memorys = calls.memorys.value_or(0) + std::max(0.0, heapKb() - calls.beginMemorys);
    calls.callBeinTimes.reset();
}

void ProfilerMemory::install() {
    Guard::instance().watcher = recorder_;
}

void ProfilerMemory::uninstall() {
    Guard::instance().watcher = nullptr;
}

void ProfilerMemory::forget() {
    // Both go together, since open_ points into calls_.
    calls_.clear();
    open_.clear();
    lastResult_ = false;
}

std::vector<std::string> ProfilerMemory::lists() const {
    std::vector<const Calls*> chosen;
    for (const auto& [place, calls] : calls_)
        if (calls.counters > manyEvents || calls.callTimes.value_or(0) > longSeconds ||
            calls.memorys.value_or(0) > muchMemory)
            chosen.push_back(&calls);
    const double now = clockNow();
    std::vector<std::string> lines;
    // Prints in the order that chosen has at that moment, so each sort has to come right before
    // its print.
    const auto print = [&](auto line) {
        for (std::size_t i = 0; i < std::min(listLength, chosen.size()); ++i) {
            const Calls& calls = *chosen[i];
            lines.push_back(line(calls, now - calls.callRecordTime));
        }
    };

    sortBy(chosen, [](const Calls& calls) { return calls.memorys; });
    print([](const Calls& c, double age) {
        return fmt::format("call mem:\t{}\ttime:\t{}\tcount:\t{}\ttime:\t{}\t[T]:\t{}\t{}", shown(c.memorys),
                           perCallText(c), c.counters, shown(c.callTimes), age, nameOf(c));
    });
    // The sort is stable, so places with equal times keep the order by memory from the list above.
    sortBy(chosen, [](const Calls& calls) { return calls.callTimes; });
    print([](const Calls& c, double age) {
        return fmt::format("call time:\t{}\tone:\t{}\tcount:\t{}\tmem:\t{}\t[T]:\t{}\t{}", shown(c.callTimes),
                           perCallText(c), c.counters, shown(c.memorys), age, nameOf(c));
    });
    sortBy(chosen,
           [](const Calls& calls) { return std::optional<double>(static_cast<double>(calls.counters)); });
    print([](const Calls& c, double age) {
        return fmt::format("call count:\t{}\tone:\t{}\ttime:\t{}\tmem:\t{}\t[T]:\t{}\t{}", c.counters,
                           perCallText(c), shown(c.callTimes), shown(c.memorys), age, nameOf(c));
    });
    sortBy(chosen, [](const Calls& calls) { return std::optional<double>(perCall(calls).value_or(0)); });
    print([](const Calls& c, double age) {
        return fmt::format("call one:\t{}\tcount:\t{}\ttime:\t{}\tmem:\t{}\t[T]:\t{}\t{}", perCallText(c),
                           c.counters, shown(c.callTimes), shown(c.memorys), age, nameOf(c));
    });
    return lines;
}

void ProfilerMemory::diff() {
    ProfilerMemory& self = instance();
    // The profiler's own work is not measured.
    self.uninstall();
    const bool wasRecording = std::exchange(self.lastResult_, true);
    if (wasRecording)
        for (const std::string& line : self.lists()) Log::info("{}", line);
    self.install();
}

void ProfilerMemory::reset() {
    ProfilerMemory& self = instance();
    self.uninstall();
    self.forget();
}

void ProfilerMemory::snapshotFile() {
    ProfilerMemory& self = instance();
    self.uninstall();
    const std::vector<std::string> lines = self.lists();
    self.forget();
    const std::string file =
        fmt::format("snapshot{}.txt", static_cast<std::int64_t>(Clock::instance().unixTime()));
    std::ofstream out(file, std::ios::trunc);
    for (const std::string& line : lines) out << line << '\n';
    // Buffered text may reach the file only on closing, so a failed write may not show in the
    // stream's state before this.
    out.close();
    if (out) {
        Log::info("已经生成结果完成:{}", file);
    } else {
        Log::warning("could not write the profile to {}", file);
    }
}

} // namespace jade
