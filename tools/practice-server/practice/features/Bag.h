#pragma once

#include "practice/Feature.h"

namespace jade::practice {

/// What a role carries.
class Bag : public Feature<Bag> {
public:
    Bag();

    /// Gives any item, the currencies and experience too, and tells the client. Refuses, with nothing given,
    /// when the item is unknown or the bag has no room for all of it.
    static void give(Role& role, std::string_view itemId, std::int64_t count = 1, bool isBound = false);
    /// Refuses, with nothing taken, when the bag holds too few.
    static void take(Role& role, std::string_view itemId, std::int64_t count = 1);
    static std::int64_t count(Role& role, std::string_view itemId);

private:
    void store(Role& role, std::string_view itemId, std::int64_t count, bool isBound);

    std::int64_t stacksMade_ = 0;
};

} // namespace jade::practice
