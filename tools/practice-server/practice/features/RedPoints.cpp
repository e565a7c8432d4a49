/*
 * Gathers flagged rows from the listening features through one notice, then sends the role its red
 * dots.
 */
#include "practice/features/RedPoints.h"

#include "manager/RemindTables.h"
#include "practice/world/WorldNotices.h"

namespace jade::practice {

RedPoints::RedPoints() {
    listen<EnteredMap>([](const EnteredMap& entry) { refresh(entry.role); });
}

void RedPoints::refresh(Role& role) {
    if (!role.isOnline()) return;
    std::vector<int> flagged;
    tell(Reminding{role, flagged});
    server::redPointList message;
    // Entries are positional, in table order; flagging a row twice changes nothing.
    for (const auto& [id, row] : excel::redPoint) message.list.push_back(std::ranges::count(flagged, id) > 0);
    role.send(message);
}

PRACTICE_FEATURE(RedPoints)

} // namespace jade::practice
