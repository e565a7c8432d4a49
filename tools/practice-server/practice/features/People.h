#pragma once

#include "practice/Feature.h"

#include <deque>

namespace jade::practice {

/// Everybody whom a player can meet: the real roles, and the regulars. Those are made-up players who belong
/// to no account and stand on no map, but count as online and nearby, and agree to everything.
class People : public Feature<People> {
public:
    People();

    static std::vector<Role*> regulars();
    static bool isRegular(const Role& role) { return role.user.empty(); }
    static bool isPresent(const Role& role) { return role.isOnline() || isRegular(role); }

    /// The real roles first, online or not.
    static std::vector<Role*> all();
    /// The others who are on the role's map.
    static std::vector<Role*> near(Role& role);
    /// These two refuse when there is nobody.
    static Role& named(std::string_view name);
    static Role& withId(std::string_view id);

private:
    std::deque<Role> regulars_;
};

} // namespace jade::practice
