#pragma once

#include "practice/Feature.h"

namespace jade::practice {

/// A role's attributes: those of its class and level, and whatever the features add (`AddingAttributes`).
class Attributes : public Feature<Attributes> {
public:
    Attributes();

    static const AttrBlock& of(Role& role);
    /// Adds them up again, and tells the client.
    static void refresh(Role& role);
    /// Adds what a table row grants. A pair is a range whichever half holds the larger number, so the lower
    /// of the two raises the lower end: some rows store theirs the other way round.
    static void grant(AttrBlock& total, const AttrBlock& row);
};

} // namespace jade::practice
