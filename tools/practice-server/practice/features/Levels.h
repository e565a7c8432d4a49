#pragma once

#include "practice/Feature.h"

namespace jade::practice {

/// Level and experience.
class Levels : public Feature<Levels> {
public:
    Levels();

    /// Raises as many levels as the experience pays for, and tells the client.
    static void gainExp(Role& role, std::int64_t amount);
    /// The same without the big figure in the middle of the screen, which would hide a fight.
    static void gainExpQuietly(Role& role, std::int64_t amount);
    static void setLevel(Role& role, int level);
};

} // namespace jade::practice
