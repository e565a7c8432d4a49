#pragma once

#include "practice/Feature.h"

namespace jade::practice {

/// Outfits: activated once for their material, then put on and off, changing how the role looks to all.
class Fashion : public Feature<Fashion> {
public:
    Fashion();

    /// Gives an outfit that no material buys, such as the castle lord's blade. One owned already stays so.
    static void give(Role& role, const std::string& id);
    /// Takes an outfit back, and off the role if it is worn.
    static void takeBack(Role& role, const std::string& id);
};

} // namespace jade::practice
