/*
 * Drops the entries whose owner is gone before asking for sizes, because their callbacks refer to
 * containers that died with it.
 */
#include "engine/core/Census.h"

namespace jade {

std::vector<Census::Count> Census::take() {
    std::vector<Entry>& entries = instance().entries_;
    std::erase_if(entries, [](const Entry& entry) { return !entry.owner; });
    std::vector<Count> counts;
    for (const Entry& entry : entries) counts.push_back({entry.name, entry.size()});
    return counts;
}

} // namespace jade
