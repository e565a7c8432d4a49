#pragma once

#include "practice/Feature.h"

namespace jade::practice {

/// A notice: each feature adds the rows of the table `redPoint` under which something waits for the role.
struct Reminding {
    Role& role;
    std::vector<int>& rows;
};

/// The red dots of the main screen. They are sent whenever a role enters a map.
class RedPoints : public Feature<RedPoints> {
public:
    RedPoints();

    /// For a feature whose answer to `Reminding` may have changed.
    static void refresh(Role& role);
};

} // namespace jade::practice
