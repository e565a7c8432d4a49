#pragma once

#include <string>

/// All the boss hub's traffic with the server. Each request function sends one request; each receiver
/// stores what came in the hub's model and tells the views, whether the hub is open or not. It listens from
/// start-up for the life of the client.
namespace jade::BattleBoosMsg {

/// Subscribes the receivers, and the requests that others raise as events.
void load();

void C_KillBoosQuery();
void C_FieldBoosQuery();
void C_UserBossQuery();
void C_BossScoreQuery();
void C_PromoteScoreLv();
/// Into a personal boss's dungeon, by its map.
void C_BossEnter(int mapId);
/// To a map through the NPC that guards it. A map without a row is not travelled to.
void C_NpcEnter(int mapId);
void C_BossEliteQuery();
void C_BossConvertScore();
void C_BossConvertScoreInfo();
void C_GoToBoss(const std::string& bossId, int mapId);
/// To a boss on a map, straight or through the map's NPC as the map is entered; a toast for a map that is
/// entered neither way.
void travelToBoss(const std::string& bossId, int mapId);

} // namespace jade::BattleBoosMsg
