#pragma once

namespace CLI {
class App;
}

namespace jade::practice {

/// Ways to make the client's life hard.
struct Options {
    /// What a round trip takes, and up to how much more by chance, in milliseconds.
    int delay = 0, jitter = 0;
    /// Figures that stroll around the entrance of every map.
    int crowd = 0;

    static constexpr int longestLag = 60'000, largestCrowd = 5000;

    /// Lets a program's command line set them.
    void addTo(CLI::App& app);
};

} // namespace jade::practice
