// A guild's gatherings: a call that brings members together, the guild's boss and its bonfire, each on a
// map of its own. The bonfire gives those beside it experience, and its wines raise what it gives.

#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/Levels.h"
#include "practice/features/Travel.h"
#include "practice/features/Wallet.h"
#include "practice/features/World.h"
#include "practice/guilds/Guilds.h"
#include "utils/DefineTables.h"

namespace jade::practice {

using namespace guilds;

namespace {

/// Each five seconds beside the fire, for each of the member's levels.
constexpr std::int64_t fireExpPerLevel = 60;
/// What the bonfire's experience rises by for each wine drunk beside it, by the wine's strength.
constexpr double wineBonus[] = {0, 0.2, 0.5, 1};

/// A member's wines of the day, and what the fire that burns now has given him and his wines add to it.
struct Cups {
    int day = 0;
    int left = winesPerDay;
    std::int64_t fireEnds = 0; ///< Of the fire that the rest is about.
    double bonus = 0;
    std::int64_t gained = 0;
};

Cups& cupsOf(Role& role, std::int64_t fireEnds) {
    Cups& cups = role.state<Cups>();
    if (cups.day != Calendar::serverDay()) cups = {.day = Calendar::serverDay(), .fireEnds = cups.fireEnds};
    if (cups.fireEnds != fireEnds) cups = {.day = cups.day, .left = cups.left, .fireEnds = fireEnds};
    return cups;
}

} // namespace

void Guilds::summon(Role& role, const request::guildCall& request) {
    Guild& guild = guildOf(role);
    if (request.type == 0) requireLeaders(role);
    const std::string token = request.type == 2 ? Define::teamCallIguildH() : Define::teamCallIguild();
    if (Bag::count(role, token) > 0)
        Bag::take(role, token);
    else
        Bag::take(role, request.type == 0 ? Define::teamCallIguildH() : token);
    const Location place = World::placeOf(role);
    tellMembers(guild,
                server::guildCall{role.name, role.id, role.vipLv, Calendar::now(), place.mapId,
                                  std::llround(place.point.x), std::llround(place.point.z), request.type});
}

/// Calls the boss the first time, for its price, and takes the player to it.
void Guilds::goToBoss(Role& role) {
    Guild& guild = guildOf(role);
    const auto row = levelRow(guild.level);
    if (guild.bossEnds <= Calendar::now()) {
        requireLeaders(role);
        Wallet::pay(role, Currency::Money, row->moneyNeed);
        guild.bossEnds = Calendar::now() + bossSeconds;
        guild.bossKilled = false;
    }
    Travel::flyTo(role, {bossMap, Point::of(row->bossX, row->bossZ)});
    role.send(server::guildBossFubenInfo{guild.bossKilled, guild.bossEnds - Calendar::now()});
}

void Guilds::addFire(Role& role) {
    Guild& guild = guildOf(role);
    require(guild.bonfireEnds <= Calendar::now(), "篝火已经点燃");
    guild.bonfireEnds = Calendar::now() + bonfireSeconds;
}

void Guilds::goToFire(Role& role) {
    Guild& guild = guildOf(role);
    require(guild.bonfireEnds > Calendar::now(), "篝火尚未点燃");
    Travel::flyToNpc(role, "npc_81", bonfireMap);
}

int Guilds::winesLeft(Role& role) {
    return cupsOf(role, guildOf(role).bonfireEnds).left;
}

void Guilds::drink(Role& role, const Usables::Use& wine) {
    const Guild& guild = guildOf(role);
    require(guild.bonfireEnds > Calendar::now() && World::placeOf(role).mapId == bonfireMap,
            "请在行会篝火旁饮用");
    require(wine.count == 1, "一次只能饮用一坛");
    Cups& cups = cupsOf(role, guild.bonfireEnds);
    require(cups.left > 0, "今日饮酒次数已用完");
    const auto strength = static_cast<std::size_t>(wine.row.clickClosure.at(1).integer());
    require(strength < std::size(wineBonus), "这种酒不能饮用");
    --cups.left;
    cups.bonus += wineBonus[strength];
    role.send(server::guildWineQuery{cups.left, winesPerDay});
}

void Guilds::tellGatherings(const Guild& guild, std::int64_t now) {
    for (const Member& member : guild.members) {
        Role* role = roleOf(member);
        if (!role || !role->isOnline()) continue;
        const int mapId = World::placeOf(*role).mapId;
        if (mapId == bossMap && guild.bossEnds > now)
            role->send(server::guildBossFubenInfo{guild.bossKilled, guild.bossEnds - now});
        if (mapId != bonfireMap || guild.bonfireEnds <= now) continue;
        Cups& cups = cupsOf(*role, guild.bonfireEnds);
        const auto exp = std::llround(static_cast<double>(fireExpPerLevel * role->level) * (1 + cups.bonus));
        cups.gained += exp;
        Levels::gainExpQuietly(*role, exp);
        role->send(server::guildWineFubenInfo{cups.gained, cups.left, winesPerDay, guild.bonfireEnds - now});
    }
}

} // namespace jade::practice
