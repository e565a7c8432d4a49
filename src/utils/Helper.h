#pragma once

#include <string_view>

namespace jade {
class Node;
}

namespace jade::Helper {

struct TimeSplit {
    int day = 0, hour = 0, min = 0, sec = 0;

    bool operator==(const TimeSplit&) const = default;
};

/// A duration in its units. The days start over after a year.
TimeSplit toTimeDHMS(double seconds);

/// Gives every child of `content`, each an item slot, back to the slots' pool.
void clearGridToPool(Node& content);
/// The same for the node at `path` in each row of a list.
void clearScrollGridToPool(Node& content, std::string_view path);
/// Destroys the rows of a list. A child that is switched off, such as the pattern of the rows, stays.
void clearScroll(Node& content);

} // namespace jade::Helper
