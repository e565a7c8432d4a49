/*
 * Keeps what events count of a role, and turns reward keys into items in its bag. The counts live
 * in the role's own state. Those of a single day carry their server day and are reset by the first
 * look on another day, so they must be reached through dayOf and drawsOf.
 */
#include "practice/events/EventDeeds.h"

#include "common/Drop.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"

namespace jade::practice::events {
namespace {

/// What each resource page and each collection race counts.
constexpr std::pair<std::string_view, std::string_view> resourceItems[] = {
    {"resHZ", "item_debrisHunZhu"},     {"resYm", "item_ym"},          {"resBs", "item_debrisBaoShi"},
    {"resTJ", "item_tejiejh"},          {"collectYM", "item_ym"},      {"collectBS", "item_debrisBaoShi"},
    {"collectHZ", "item_debrisHunZhu"}, {"collectTJ", "item_tejiejh"}, {"collectLL", "item_ghost"}};

std::string_view resourceOf(std::string_view event) {
    for (const auto& [id, item] : resourceItems)
        if (id == event) return item;
    return "";
}

} // namespace

EventDeeds& deedsOf(Role& role) {
    return role.state<EventDeeds>();
}

EventDay& dayOf(Role& role) {
    EventDay& day = role.state<EventDay>();
    if (day.day != Calendar::serverDay()) day = {.day = Calendar::serverDay()};
    return day;
}

WheelDraws& drawsOf(Role& role) {
    WheelDraws& draws = role.state<WheelDraws>();
    if (draws.day != Calendar::serverDay()) draws = {.day = Calendar::serverDay()};
    return draws;
}

std::int64_t gainedOf(Role& role, std::string_view event) {
    // Events may share an item: resYm and collectYM both read the count of item_ym. The lookup
    // adds no entry for an item never gained.
    const auto found = deedsOf(role).gained.find(resourceOf(event));
    return found == deedsOf(role).gained.end() ? 0 : found->second;
}

void give(Role& role, std::string_view rewardKey) {
    Bag::give(role, drop::getCndRewardList(rewardKey, static_cast<Job>(role.job)).value_or(RewardList()));
}

std::string keyAt(const std::vector<std::string>& keys, std::int64_t position) {
    // std::clamp needs a range that is not empty. With three keys, position 5 becomes 3 and takes
    // index 2; position 0 becomes 1 and takes the first.
    if (keys.empty()) return "";
    return keys[static_cast<std::size_t>(std::clamp<std::int64_t>(position, 1, std::ssize(keys))) - 1];
}

} // namespace jade::practice::events
