#pragma once

#include "practice/Feature.h"

#include <set>

namespace jade::practice {

/// A notice: each feature names the collected titles that the role holds by its rules at this moment, such
/// as the rank that it stands on. `Titles::settle` asks, and keeps the answers until it asks again.
struct CountingTitles {
    Role& role;
    std::set<std::string>& held;
};

/// The exploit ladder and the collection of titles. Every title that a role owns adds what its row grants.
class Titles : public Feature<Titles> {
public:
    Titles();

    /// Asks again who holds each title, and refreshes the attributes of everyone whose titles changed.
    static void settle();
};

} // namespace jade::practice
