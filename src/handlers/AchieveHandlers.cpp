// Achievements.

#include "Handle.h"

#include "store/AchieveManager.h"

namespace jade::Handle {

void achieveAchieveInfo(const server::achieveAchieveInfo& message) {
    AchieveManager::setServerAchieveList(message.achieveInfo);
    AchieveManager::setAchieveScore(message.achieveScore);
}

void achieveUpdateAchieveScore(const server::achieveUpdateAchieveScore& message) {
    AchieveManager::setAchieveScore(message.num);
}

// The new medal comes with the worn equipment; the window only redraws.
void achieveUpgradeMedal(const server::achieveUpgradeMedal&) {
    AchieveManager::updateAchievementPanel();
}

void achieveUpgradeRecord(const server::achieveUpgradeRecord& message) {
    AchieveManager::updateServerAchieveList(message.achieveInfo);
}

} // namespace jade::Handle
