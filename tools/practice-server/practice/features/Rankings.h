#pragma once

#include "practice/Role.h"

namespace jade::practice {

/// A notice: whoever keeps the wings fills in the role's stage, for its leaderboard.
struct Scoring {
    Role& role;
    int& wingStage;
};

} // namespace jade::practice
