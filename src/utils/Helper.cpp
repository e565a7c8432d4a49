#include "utils/Helper.h"

#include "engine/nodes/Node.h"
#include "utils/Text.h"

#include <cmath>

namespace jade::Helper {

TimeSplit toTimeDHMS(double seconds) {
    const auto count = [seconds](double unit, int wrap) {
        return static_cast<int>(truncated(std::floor(seconds / unit)) % wrap);
    };
    return {count(86400, 365), count(3600, 24), count(60, 60), count(1, 60)};
}

void clearScroll(Node& content) {
    for (Node* row : content.children())
        if (row->GetActive()) row->destroy();
}

} // namespace jade::Helper
