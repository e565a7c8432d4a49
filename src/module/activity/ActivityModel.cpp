/*
 * Keeps the last state received for each activity and answers table lookups from the set that
 * `merged_` selects. Setters replace the stored state first and raise their events afterwards, so
 * a listener that reads the getters finds the new values. Lookups that fail give none, zero or
 * false, so callers can ask about a tier that the table lacks.
 */
#include "module/activity/ActivityModel.h"

#include "common/RewardTables.h"
#include "manager/EventManager.h"
#include "module/furnace/FurnaceTables.h"
#include "store/ItemTables.h"
#include "store/PlayerManager.h"
#include "utils/StringUtil.h"

namespace jade {
namespace {

// None when the item is not a furnace piece. The race tiers and the worn equipment both go through
// here, which makes their steps comparable.
std::optional<int> stepOf(const std::string& itemId) {
    const auto piece = excel::Furnace.find(itemId);
    return piece ? std::optional(piece->sequence) : std::nullopt;
}

std::optional<int> stepOfTier(const Table<int, FurnaceRaceRow>& table, int index) {
    const auto tier = table.find(index);
    return tier ? stepOf(tier->level) : std::nullopt;
}

} // namespace

const std::map<std::string, RowPtr<ActTimeMgrRow>>& ActivityModel::getMergeMgrByKey() {
    auto& byKey = instance().byKey_;
    if (!byKey) {
        byKey.emplace();
        // emplace keeps the first row when several share a keyEnum, which is also the row that the
        // scan in getNewServerSelfCfg would stop at.
        for (const auto& [id, row] : getActivityConf()) byKey->emplace(row->keyEnum, row);
    }
    return *byKey;
}

RowPtr<ActTimeMgrRow> ActivityModel::getNewServerSelfCfg(std::string_view keyEnum) {
    return getActivityConf().findIf([keyEnum](const ActTimeMgrRow& row) { return row.keyEnum == keyEnum; });
}

std::optional<Table<int, FurnaceRaceRow>> ActivityModel::getCfgByType(std::string_view type) {
    // The level and wing tables have row types of their own, so they cannot be returned here and
    // hasTier asks them directly.
    if (type == TYPE_ATHLETICS_GEM) return getDiamondConfig();
    if (type == TYPE_ATHLETICS_SOUL) return getSoulBallConfig();
    return std::nullopt;
}

bool ActivityModel::hasTier(std::string_view type, int index) {
    if (type == TYPE_ATHLETICS_LV) return getLevelConfig().findOrLog(index) != nullptr;
    if (type == TYPE_ATHLETICS_WING) return getWingConfig().findOrLog(index) != nullptr;
    const auto table = getCfgByType(type);
    // An unknown race has no table, and the test ends at false before any tier is looked up.
    return table && table->findOrLog(index) != nullptr;
}

std::optional<RewardList> ActivityModel::getCndRewardById(std::string_view key) {
    const auto row = excel::CndReward.find(key);
    // A missing row, a row without a list and an empty list all come out as none, so a caller has
    // a single case for "no rewards".
    if (!row || !row->reward || row->reward->empty()) return std::nullopt;
    return TableUtil::getReward(*row->reward);
}

int ActivityModel::getCfgWingLevel(int index) {
    const auto tier = getWingConfig().find(index);
    return tier ? tier->level : 0;
}

int ActivityModel::getWingLevel() {
    return PlayerManager::player().wingId;
}

std::optional<int> ActivityModel::getGemOrSoulBead(Area area) {
    const ItemPtr worn = PlayerManager::getEquipByArea(area);
    // None has two causes: an empty area, or a worn item that the furnace table does not know.
    return worn ? stepOf(worn->id) : std::nullopt;
}

std::optional<int> ActivityModel::getGemLevel(int index) {
    return stepOfTier(getDiamondConfig(), index);
}

std::optional<int> ActivityModel::getSoulBallLevel(int index) {
    return stepOfTier(getSoulBallConfig(), index);
}

std::optional<std::string> ActivityModel::getStratumByIndex(std::string_view type, int index) {
    // A wing tier's `level` is a number and becomes the text itself. A gem or soul-bead tier's
    // `level` is an item id, so it takes a second lookup in the equipment table to get a name.
    if (type == TYPE_ATHLETICS_WING) {
        const auto tier = getWingConfig().find(index);
        return tier ? std::optional(std::to_string(tier->level)) : std::nullopt;
    }
    if (type != TYPE_ATHLETICS_GEM && type != TYPE_ATHLETICS_SOUL) return std::nullopt;
    const auto tier = (type == TYPE_ATHLETICS_GEM ? getDiamondConfig() : getSoulBallConfig()).find(index);
    if (!tier) return std::nullopt;
    const auto piece = excel::equipItem.find(tier->level);
    return piece ? std::optional(piece->name) : std::nullopt;
}

std::string ActivityModel::getTimeFormat(std::int64_t seconds) {
    return StringUtil::formatSecondsToStringDay(static_cast<double>(seconds));
}

void ActivityModel::setGiftBagInfo(std::vector<TierEntry> list, std::int64_t remainSec) {
    instance().giftBags_ = {std::move(list), remainSec};
    EventManager::Notify(events::giftBagUpdateInfo);
}

void ActivityModel::setLevelRankInfo(std::vector<TierEntry> list, std::int64_t remainSec) {
    // The list and its seconds are replaced together, before either event, so the redraw and the
    // countdown both work from the same reply.
    instance().levelRace_ = {std::move(list), remainSec};
    EventManager::Notify(events::athleticsLvUpdateInfo);
    EventManager::Notify(events::athleticsLvCountDown);
}

void ActivityModel::setWingRankInfo(int wingId, std::vector<TierEntry> list, std::int64_t remainSec) {
    instance().serverWingId_ = wingId;
    instance().wingRace_ = {std::move(list), remainSec};
    EventManager::Notify(events::athleticsGodWingUpdateInfo);
    EventManager::Notify(events::athleticsGodWingCountDown);
}

void ActivityModel::setDiamondRankInfo(std::vector<TierEntry> list, std::int64_t remainSec) {
    instance().gemRace_ = {std::move(list), remainSec};
    EventManager::Notify(events::athleticsGemUpdateInfo);
    EventManager::Notify(events::athleticsGemCountDown);
}

void ActivityModel::setSoulBallInfo(std::vector<TierEntry> list, std::int64_t remainSec) {
    instance().soulRace_ = {std::move(list), remainSec};
    EventManager::Notify(events::athleticsSoulBeadUpdateInfo);
    EventManager::Notify(events::athleticsSoulBeadCountDown);
}

void ActivityModel::setBossKillInfo(BossKillState state) {
    instance().bossKill_ = std::move(state);
    EventManager::Notify(events::selectBossKill);
    EventManager::Notify(events::bossKillCountDown);
}

void ActivityModel::setShobakInfo(std::int64_t remainSec) {
    instance().shobakSec_ = remainSec;
    EventManager::Notify(events::shabakeCountDown);
}

void ActivityModel::setServerChargeData(ServerChargeState state) {
    instance().serverCharge_ = std::move(state);
    EventManager::Notify(events::serverChargeRefreshUI);
}

void ActivityModel::setConfig(bool merged) {
    ActivityModel& model = instance();
    // The index belongs to one set, so it is dropped only on a real change, and getMergeMgrByKey
    // builds it again on its next call. From the new server's set, setConfig(true) resets it,
    // while a second setConfig(true) finds the flag already true and keeps it. A reference taken
    // from getMergeMgrByKey before a change must not be used after it.
    if (std::exchange(model.merged_, merged) != merged) model.byKey_.reset();
}

} // namespace jade
