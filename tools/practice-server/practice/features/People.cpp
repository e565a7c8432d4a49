/*
 * Keeps a fixed cast of made-up players and offers them together with the real roles to whoever
 * lists or looks up people. The cast is built once, in the constructor, and the lists hand out
 * pointers to those same roles.
 */
#include "practice/features/People.h"

#include "practice/features/Accounts.h"
#include "practice/features/World.h"

namespace jade::practice {
namespace {

struct Regular {
    const char* name;
    int job, sex, level, vipLv;
    const char* guildName;
};

/// All but one have topped up, the red-packet war's standing donors among them, who must be VIP 1 or more.
constexpr Regular cast[] = {
    {"大漠飞鹰", 1, 1, 86, 6, "玉门镖局"}, {"青衫磊落", 3, 1, 74, 5, "玉门镖局"},
    {"楼兰小妖", 2, 2, 81, 3, "月牙泉"},   {"一剑霜寒", 1, 1, 98, 11, "月牙泉"},
    {"落日熔金", 2, 1, 69, 3, ""},         {"杨柳依依", 3, 2, 92, 8, "月牙泉"},
    {"醉卧沙场", 1, 1, 63, 2, "玉门镖局"}, {"飞天舞袖", 2, 2, 77, 4, ""},
    {"葡萄美酒", 3, 2, 55, 0, ""},         {"冰河入梦", 1, 2, 48, 2, ""},
};

// The first match wins, and real roles are searched first, so one that shares a regular's name is
// the one found.
Role& findBy(std::string Role::*field, std::string_view value) {
    for (Role* role : People::all())
        if (role->*field == value) return *role;
    refuse("玩家不存在");
}

} // namespace

People::People() {
    for (const Regular& each : cast) {
        // A deque keeps its elements in place as it grows at the end, so pointers to regulars stay
        // valid.
        Role& role = regulars_.emplace_back();
        // The new role is already counted here, so the ids end in 01 to 10.
        role.id = fmt::format("6955f1400000000000c0ff{:02}", regulars_.size());
        role.name = each.name;
        role.job = each.job;
        role.sex = each.sex;
        role.level = each.level;
        role.vipLv = each.vipLv;
        role.guildName = each.guildName;
    }
}

std::vector<Role*> People::regulars() {
    std::vector<Role*> roles;
    for (Role& role : instance().regulars_) roles.push_back(&role);
    return roles;
}

std::vector<Role*> People::all() {
    std::vector<Role*> roles = Accounts::instance().all();
    std::ranges::copy(regulars(), std::back_inserter(roles));
    return roles;
}

std::vector<Role*> People::near(Role& role) {
    std::vector<Role*> others = all();
    std::erase_if(others, [&](Role* other) {
        // Regulars pass before the distance is asked for, since they stand on no map.
        return other == &role || !(isRegular(*other) || World::distance(role, *other));
    });
    return others;
}

Role& People::named(std::string_view name) {
    return findBy(&Role::name, name);
}

Role& People::withId(std::string_view id) {
    return findBy(&Role::id, id);
}

PRACTICE_FEATURE(People)

} // namespace jade::practice
