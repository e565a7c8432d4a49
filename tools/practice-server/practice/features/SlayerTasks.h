#pragma once

#include "practice/Feature.h"

namespace jade::practice {

/// The daily demon-slaying task: taken from its NPC, hunted, and handed in there.
class SlayerTasks : public Feature<SlayerTasks> {
public:
    SlayerTasks();

    /// Sends the role to its quarry, or else to the NPC.
    static void go(Role& role);
};

} // namespace jade::practice
