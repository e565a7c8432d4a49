/*
 * Follows an NPC's command to its boss row: the word must be "boss", and the argument is the key
 * of the row whose mapType is compared.
 */
#include "store/BossManager.h"

#include "common/CreatureTables.h"
#include "module/mission/BossTables.h"

namespace jade::BossManager {

bool isBoss(std::string_view npcId) {
    const auto npc = excel::Npc.find(npcId);
    return npc && npc->cmd.word == "boss";
}

bool isSpecificMission(std::string_view npcId, std::string_view mapType) {
    if (!isBoss(npcId)) return false;
    // The lookup with `at` relies on isBoss having found the NPC's row just before.
    const auto boss = excel::Boss.find(excel::Npc.at(npcId)->cmd.argument);
    return boss && boss->mapType == mapType;
}

} // namespace jade::BossManager
