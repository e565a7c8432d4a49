// A guild's gatherings: a call that brings members together, the guild's boss and its bonfire, each on a
// map of its own.

#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "practice/features/Travel.h"
#include "practice/features/Wallet.h"
#include "practice/features/World.h"
#include "practice/guilds/Guilds.h"
#include "utils/DefineTables.h"

namespace jade::practice {

using namespace guilds;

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

void Guilds::tellGatherings(const Guild& guild, std::int64_t now) {
    for (const Member& member : guild.members) {
        Role* role = roleOf(member);
        if (!role || !role->isOnline()) continue;
        const int mapId = World::placeOf(*role).mapId;
        if (mapId == bossMap && guild.bossEnds > now)
            role->send(server::guildBossFubenInfo{guild.bossKilled, guild.bossEnds - now});
        if (mapId == bonfireMap && guild.bonfireEnds > now)
            role->send(server::guildWineFubenInfo{(bonfireSeconds - (guild.bonfireEnds - now)) * 120,
                                                  guild.winesLeft, winesPerDay, guild.bonfireEnds - now});
    }
}

} // namespace jade::practice
