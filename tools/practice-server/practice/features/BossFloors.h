#pragma once

#include "practice/Feature.h"
#include "wire/ServerMessages.h"

#include <map>

namespace jade::practice {

/// The boss floors that NPCs lead into, their respawn lists, and the treasure dungeon.
class BossFloors : public Feature<BossFloors> {
public:
    BossFloors();

    /// The treasure dungeon, entered like the daily ones.
    static void enterTreasureDungeon(Role& role);

private:
    server::bossInfo respawnList(int mapId) const;
    void onKilled(Role& killer, const std::string& monsterId);

    /// When each boss of each floor comes back, in Unix seconds, by map and monster.
    std::map<std::pair<int, std::string>, std::int64_t> backAt_;
};

} // namespace jade::practice
