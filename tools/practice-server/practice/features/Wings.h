#pragma once

#include "practice/Feature.h"

namespace jade::practice {

/// The wing of each role, trained with feathers towards its next level.
class Wings : public Feature<Wings> {
public:
    Wings();
    /// 0 for none, as until the wing window is first opened. The made-up players show one of the sixth level.
    static int levelOf(Role& role);
};

} // namespace jade::practice
