// Boss tower, which has no window in this client.

#include "Handle.h"

#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/bossTower/BossTowerEvents.h"

namespace jade::Handle {

// Of the tower messages only towerInfo reaches other code, as an event; the other five are written
// to the log and change no state.
void towerBuyTime(const server::towerBuyTime& message) {
    Log::info("towerBuyTime: totalNum {}, surplusNum {}, addNum {}", message.totalNum, message.surplusNum,
              message.addNum);
}

void towerInfo(const server::towerInfo& message) {
    // Sent whole, so listeners have to take the wire type itself.
    EventManager::Notify(events::S_BossTowerQuery, message);
}

void towerKill(const server::towerKill& message) {
    // The braces are filled by position, so a new field needs both a brace and an argument in the
    // same place.
    Log::info("towerKill: hasKillCnt {}, totalKillCnt {}, secLeft {}, towerId {}, bossId {}",
              message.hasKillCnt, message.totalKillCnt, message.secLeft, message.towerId, message.bossId);
}

void towerReward(const server::towerReward& message) {
    Log::info("towerReward: tab {}, towerNum {}, state {}", message.tab, message.towerNum, message.state);
}

void towerSweep(const server::towerSweep& message) {
    // The same three figures as in towerBuyTime; only the name in front tells the two log lines
    // apart.
    Log::info("towerSweep: totalNum {}, surplusNum {}, addNum {}", message.totalNum, message.surplusNum,
              message.addNum);
}

void towerTowerData(const server::towerTowerData& message) {
    // Eight braces for eight arguments, in the order of the names in the text.
    Log::info(
        "towerTowerData: tab {}, towerNum {}, totalNum {}, surplusNum {}, addNum {}, rewardState {}, myRank {}, firstName {}",
        message.tab, message.towerNum, message.totalNum, message.surplusNum, message.addNum,
        message.rewardState, message.myRank, message.firstName);
}

} // namespace jade::Handle
