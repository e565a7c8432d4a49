#pragma once

#include "practice/Feature.h"

namespace jade::practice {

/// The six-path floors: a chain of maps with a boss each, and one stay that runs from the first floor on.
class SixPaths : public Feature<SixPaths> {
public:
    SixPaths();

    /// From the town's guide onto the first floor, or from a floor's guide onto the next one, for the items
    /// that it asks for once its boss is down.
    static void goOn(Role& role, const std::string& floor);
};

} // namespace jade::practice
