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
};

} // namespace jade::practice
