#pragma once

#include "engine/core/Random.h"
#include "harness/HeadlessClient.h"

#include <map>

namespace jade {

/// One long, seeded run of the client under abuse. The same seed and length repeat it.
class Campaign {
public:
    Campaign(std::uint64_t seed, std::int64_t steps);

    /// Begins the next step; false after the last. A step that takes a minute counts as a hang, and aborts.
    bool nextStep();
    std::int64_t step() const { return step_; }
    /// True once in `count` times.
    bool oneIn(std::int64_t count) { return random.between(1, count) == 1; }
    template <class List>
    const auto& anyOf(const List& list) {
        return list[static_cast<std::size_t>(random.between(0, std::ssize(list) - 1))];
    }

    /// Logs out, and closes the question that may be left standing over the login window.
    void logOut();
    /// Logs out, and throws unless the next player can then log in and play without an error line.
    void checkRecovery();
    /// The kinds of error line since the start, each with its count, the commonest first.
    std::vector<std::pair<std::string, int>> errorKinds();

    HeadlessClient client;
    Random random;
    /// What the run reached, a line each, for its end.
    std::vector<std::string> coverage;

private:
    void countErrors();
    /// Prints the heap and the nodes ten times in a run, so that growth shows while it runs.
    void printProgress();

    std::int64_t steps_;
    std::int64_t step_ = 0;
    std::map<std::string, int> errorKinds_;
};

/// Each throws when the client did not stand up to it. A step is a click, a message, and a reconnect.
void runSoak(Campaign& campaign);
void runHostileServer(Campaign& campaign);
void runBadNetwork(Campaign& campaign);

} // namespace jade
