// Achievements.

#include "Handle.h"

#include "engine/core/Log.h"

namespace jade::Handle {

void achieveAchieveInfo(const server::achieveAchieveInfo&) {
    notBuiltYet("Handle.achieveAchieveInfo");
}

void achieveUpdateAchieveScore(const server::achieveUpdateAchieveScore&) {
    notBuiltYet("Handle.achieveUpdateAchieveScore");
}

void achieveUpgradeMedal(const server::achieveUpgradeMedal&) {
    notBuiltYet("Handle.achieveUpgradeMedal");
}

void achieveUpgradeRecord(const server::achieveUpgradeRecord&) {
    notBuiltYet("Handle.achieveUpgradeRecord");
}

} // namespace jade::Handle
