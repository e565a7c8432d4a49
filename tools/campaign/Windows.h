#pragma once

#include "engine/core/Random.h"

#include <functional>
#include <string_view>
#include <vector>

namespace jade {

/// The game's windows, the login's and the console's aside, for a campaign to open in turn by the roads that
/// open them in play: the main screen's buttons where it has one, else the call that the feature itself
/// makes. Those that show one record, such as an item's tips, have no road here; the clicks reach them.
class WindowRound {
public:
    WindowRound();

    /// Puts the roads in an order of the seed's, so that runs with other seeds open the windows among other
    /// clicks and after other windows.
    void shuffle(Random& random);

    /// Hides the window that the last call opened, if it is still shown, and opens the next one that has a
    /// road; returns its name. Only in the game, with the main screen shown, as in play; else opens nothing.
    std::string_view openNext();
    /// Marks the windows that are shown now as reached.
    void look();
    /// Whether the window that the last call opened is shown.
    bool isOpen() const;

    std::size_t reached() const;
    std::size_t count() const { return windows_.size(); }
    /// Those that were never seen shown.
    std::vector<std::string_view> unreached() const;

    struct Entry {
        std::string_view name;
        std::function<void()> open; ///< Empty for those that the clicks must reach.
        bool (*isShown)();
        void (*hide)();
        bool reached = false;
    };

private:
    std::vector<Entry> windows_;
    std::size_t next_ = 0;
    const Entry* last_ = nullptr;
};

} // namespace jade
