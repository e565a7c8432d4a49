/*
 * Reads reward entries from table rows and filters lists by class, with getReward applying the
 * filter for the current player.
 */
#include "common/RewardItem.h"

#include "store/PlayerManager.h"

namespace jade {
namespace {

// Names the equipment fields that a table entry can set; readFields then keeps just the EquipData
// part.
struct StoredEquipData : EquipData {
    ROW_FIELDS(strengLv, ghostLv, stars, baptizeLv, xingyun)
};

} // namespace

void RewardItem::readFields(RowReader& reader) {
    std::optional<StoredEquipData> upgrades;
    reader.named("itemId, cnt, bind, job, equipData", itemId, cnt, bind, job, upgrades);
    equipData = upgrades;
}

RewardList rewardsFor(Job job, const RewardList& list) {
    RewardList result = list;
    // An entry without a job stays for every class.
    std::erase_if(result, [&](const RewardItem& entry) { return entry.job && entry.job != job; });
    return result;
}

std::optional<RewardList> TableUtil::getReward(const RewardList& reTab) {
    if (reTab.empty()) return std::nullopt;
    return rewardsFor(PlayerManager::player().job, reTab);
}

} // namespace jade
