#pragma once

#include "manager/Event.h"
#include "wire/ServerMessages.h"

#include <string>
#include <vector>

namespace jade {
class BoosItem;
struct BossListEntry;
} // namespace jade

namespace jade::events {

/// Asks to travel straight to a boss: its id and its map.
inline constexpr Event<std::string, int> C_GoToBoss{"[BattleBoosMsg]C_GoToBoss"};
/// Asks to travel to a map through the NPC that guards it.
inline constexpr Event<int> C_NpcEnter{"[BattleBoosMsg]C_NpcEnter"};
inline constexpr Event<> openBattleBoos{"[BattleBoosFacade]openBattleBoos"};
/// The hub was closed or hidden.
inline constexpr Event<> closeBattleBoss{"[BattleBoosFacade]closeBattleBoss"};
/// A boss was born: its map, then the boss.
inline constexpr Event<int, std::string> openBossUpdate{"[BattleBoosFacade]openBossUpdate"};

// The server's replies, as the handlers pass them on.

inline constexpr Event<std::vector<server::bossQueryKill::ListEntry>> S_KillBoosQuery{
    "[BattleBoosMsg]S_KillBoosQuery"};
inline constexpr Event<std::vector<server::bossforeshowWorldBoss::BossListEntry>> S_FieldBoosQuery{
    "[BattleBoosMsg]S_FieldBoosQuery"};
inline constexpr Event<std::vector<server::bossforeshowFubenInfo::InfoListEntry>> S_UserBossQuery{
    "[BattleBoosMsg]S_UserBossQuery"};
/// The boss-score level and the score.
inline constexpr Event<int, std::int64_t> S_BossScoreQuery{"[BattleBoosMsg]S_BossScoreQuery"};
inline constexpr Event<std::int64_t> S_UpdateBossScore{"[BattleBoosMsg]S_UpdateBossScore"};
inline constexpr Event<std::vector<server::bossQueryVariable::ListEntry>> S_BossEliteQuery{
    "[BattleBoosMsg]S_BossEliteQuery"};
/// The character level now, and after one trade for score.
inline constexpr Event<int, int> S_BossConvertScoreInfo{"[BattleBoosMsg]S_BossConvertScoreInfo"};

// What the hub's views hear once the model has taken a reply in.

inline constexpr Event<> updateKillUpdate{"[BattleBoosViewPanel]updateKillUpdate"};
inline constexpr Event<> updateFieldUpdate{"[BattleBoosViewPanel]updateFieldUpdate"};
inline constexpr Event<> updateUserBossUpdate{"[BattleBoosViewPanel]updateUserBossUpdate"};
/// A cell of the hub's list was tapped: the cell, and the boss it shows.
inline constexpr Event<BoosItem*, BossListEntry> updateBoosInfo{"[BattleBoosViewPanel]updateBoosInfo"};
inline constexpr Event<> updateBossScore{"[BattleBoosScorePanel]updateBossScore"};
inline constexpr Event<> updateBoosScoreChange{"[BattleBoosScorePanel]updateBoosScoreChange"};
inline constexpr Event<> updateConvertData{"[BattleBoosScorePanel]updateConvertData"};
inline constexpr Event<> updateEliteBoss{"[BattleBossElitePanel]updateEliteBoss"};

} // namespace jade::events
