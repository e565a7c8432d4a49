/*
 * Splits durations into units, and empties UI grids and lists by pooling their slots or destroying
 * their rows.
 */
#include "utils/Helper.h"

#include "component/Grid.h"
#include "utils/Text.h"

#include <cmath>

namespace jade::Helper {

TimeSplit toTimeDHMS(double seconds) {
    const auto count = [seconds](double unit, int wrap) {
        // 90061 seconds give 1 day, 1 hour, 1 minute and 1 second: the 25 whole hours wrap to 1,
        // as do the 1501 minutes.
        return static_cast<int>(floored(seconds / unit) % wrap);
    };
    return {count(86400, 365), count(3600, 24), count(60, 60), count(1, 60)};
}

void clearGridToPool(Node& content) {
    // Counting down keeps the indexes still to come valid when a push takes a child out.
    for (int index = content.childCount() - 1; index >= 0; --index)
        PoolManager::push(TYPE_GRID, content.getChild(index).get<Grid>());
}

void clearScrollGridToPool(Node& content, std::string_view path) {
    for (Node* row : content.children()) clearGridToPool(row->find<Node>(path));
}

void clearScroll(Node& content) {
    for (Node* row : content.children())
        if (row->GetActive()) row->destroy();
}

} // namespace jade::Helper
