#pragma once

#include "engine/core/Guard.h"

#include <optional>
#include <unordered_map>

namespace jade {

/// Finds the calls that run often, run long or allocate much. While it records, it watches every guarded
/// call (messages, clicks, timers, frame calls, events) and keeps per place how often it was entered and
/// left, how long it ran and how much the heap grew meanwhile; `diff` then prints four top-30 lists.
class ProfilerMemory : public Singleton<ProfilerMemory> {
public:
    /// The first call starts recording; every later one prints the lists and records on.
    static void diff();
    /// Stops recording and forgets everything.
    static void reset();
    /// Writes the lists to "snapshot<seconds since 1970>.txt" in the current folder, then resets.
    static void snapshotFile();

    /// A place's figures. A figure that is absent has never been measured: the place has not yet left a call.
    struct Calls {
        std::string name;
        std::int64_t counters = 0;           ///< Entries and exits together.
        double callRecordTime = 0;           ///< Of its first event, in seconds on the clock.
        std::optional<double> callBeinTimes; ///< The start of the call that is open.
        double beginMemorys = 0;             ///< KB in use at that start.
        std::optional<double> callTimes;     ///< Seconds, summed over its calls.
        std::optional<double> memorys;       ///< KB of heap growth, summed over its calls.
    };

    /// The four lists as `diff` prints them, a line each.
    std::vector<std::string> lists() const;

private:
    class Recorder : public CallWatcher {
    public:
        explicit Recorder(ProfilerMemory& owner) : owner_(owner) {}
        void enter(const Place& place) override;
        void leave() override;

    private:
        ProfilerMemory& owner_;
    };

    void install();
    void uninstall();
    void forget();

    Recorder recorder_{*this};
    std::unordered_map<std::string, Calls> calls_;
    /// What each `leave` ends: the places of the calls still open, innermost last.
    std::vector<Calls*> open_;
    bool lastResult_ = false; ///< Set by `diff`: recording has begun.
};

} // namespace jade
