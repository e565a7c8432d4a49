/*
 * Holds the last reply in a form that readers can index without checks, since each state is
 * brought into range on the way in.
 */
#include "module/Mars/MarsProxy.h"

#include "engine/core/Log.h"
#include "utils/CoreTables.h"

namespace jade {

void MarsProxy::setMarsInfo(std::int64_t cntLeft, std::int64_t secLeft, const std::vector<int>& state) {
    if (state.size() != count)
        Log::error("war gods: {} states where there are {} war gods", state.size(), count);
    Info& info = instance().info_;
    info.cntLeft = cntLeft;
    info.secLeft = secLeft;
    for (std::size_t index = 0; index < count; ++index) {
        // A reply of {2, 7} is stored as {2, 0, 0, 0, 0}: 7 names no state, and the rest are
        // missing.
        const int value = index < state.size() ? state[index] : LOCKED;
        info.state[index] = value >= LOCKED && value <= SUMMONED ? value : LOCKED;
    }
}

std::string MarsProxy::getMarsDec() {
    const auto row = excel::Lang2.findOrLog("MarsDec");
    return row ? row->val : std::string();
}

} // namespace jade
