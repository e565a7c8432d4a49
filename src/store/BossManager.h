#pragma once

#include <string_view>

/// Tells to which kind of boss map an NPC leads. Each test is false for an unknown NPC.
namespace jade::BossManager {

bool isBoss(std::string_view npcId);
bool isSpecificMission(std::string_view npcId, std::string_view mapType);

inline bool isBossMission(std::string_view npcId) {
    return isSpecificMission(npcId, "bzj");
}
inline bool isKingMission(std::string_view npcId) {
    return isSpecificMission(npcId, "bzsd");
}
inline bool isUnknownMission(std::string_view npcId) {
    return isSpecificMission(npcId, "wzsd");
}
inline bool isReincarnationMission(std::string_view npcId) {
    return isSpecificMission(npcId, "zssd");
}
inline bool isSixSamsara(std::string_view npcId) {
    return isSpecificMission(npcId, "ldlh");
}
inline bool isDemonIntrude(std::string_view npcId) {
    return isSpecificMission(npcId, "mzrq");
}

} // namespace jade::BossManager
