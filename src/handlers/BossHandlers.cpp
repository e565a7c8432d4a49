// Bosses.

#include "Handle.h"

#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/battleBoos/BattleBoosEvents.h"
#include "module/battleBoos/BossRefreshTime.h"
#include "module/mission/SixSamsaraMission.h"

namespace jade::Handle {

void bossInfo(const server::bossInfo& message) {
    BossRefreshTime& window = BossRefreshTime::instance();
    // The list is set before the window is shown, so that show finds the new bosses and not those
    // of the last reply.
    window.list = message.list;
    window.show();
}

void bossLdlh(const server::bossLdlh& message) {
    // The six values are handed over in one call, so the mission never holds a mixture of two
    // replies.
    SixSamsaraMission::instance().setSixSamsaraData({.bossAlive = message.bossAlive,
                                                     .hasNextFloor = message.hasNextFloor,
                                                     .itemId = message.itemId,
                                                     .itemCntNeed = message.itemCntNeed,
                                                     .secLeft = message.secLeft,
                                                     .bossConfigId = message.bossConfigId});
}

void bossQueryKill(const server::bossQueryKill& message) {
    // Like the other notifying handlers below, this one keeps nothing: the list goes to whoever
    // listens at that moment.
    EventManager::Notify(events::S_KillBoosQuery, message.list);
}

void bossQueryVariable(const server::bossQueryVariable& message) {
    EventManager::Notify(events::S_BossEliteQuery, message.list);
}

void bossforeshowBossBorn(const server::bossforeshowBossBorn& message) {
    // Listeners take the values by position, the map before the boss; both are ids, so a swap
    // would be easy to miss.
    EventManager::Notify(events::openBossUpdate, message.mapId, message.bossId);
}

void bossforeshowBossScoreInfo(const server::bossforeshowBossScoreInfo& message) {
    // The current level comes first and the next one second.
    EventManager::Notify(events::S_BossConvertScoreInfo, message.curLv, message.nextLv);
}

void bossforeshowFubenInfo(const server::bossforeshowFubenInfo& message) {
    // The event's name differs from the message's: look for S_UserBossQuery to find the listeners.
    EventManager::Notify(events::S_UserBossQuery, message.infoList);
}

void bossforeshowSuzerainInfo(const server::bossforeshowSuzerainInfo& message) {
    // Goes out as S_BossScoreQuery, with the level before the score. The plain change of score has
    // an event of its own, S_UpdateBossScore.
    EventManager::Notify(events::S_BossScoreQuery, message.level, message.score);
}

void bossforeshowUpdateBossScore(const server::bossforeshowUpdateBossScore& message) {
    EventManager::Notify(events::S_UpdateBossScore, message.num);
}

void bossforeshowWorldBoss(const server::bossforeshowWorldBoss& message) {
    // World bosses travel under the event S_FieldBoosQuery, so a search for the message's name
    // does not lead to the listeners.
    EventManager::Notify(events::S_FieldBoosQuery, message.bossList);
}

} // namespace jade::Handle
