/*
 * Keeps the client's special-ring state in one singleton and answers questions about the ring
 * chains. The next-ring and star queries rest on two earlier calls: setType picks the chain table,
 * and setRingId gives the ring to start from. Both notifying setters store first and raise their
 * events after, so listeners read the new value. The server's elite count comes in through
 * SpecialRingController, while setRingCd starts a countdown that drives the HUD.
 */
#include "module/SpecialRing/SpecialRingModel.h"

#include "manager/EventManager.h"
#include "module/SpecialRing/SpecialRingEvents.h"
#include "module/mainUI/MainUI.h"
#include "module/mainUI/MainUIEvents.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "utils/CoreTables.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

namespace jade {

void SpecialRingModel::setRingId(std::optional<std::string> id) {
    instance().ringId_ = std::move(id);
    EventManager::Notify(events::specialRingAttrUpdateInfo);
}

void SpecialRingModel::setRingElite(std::int64_t num) {
    instance().ringElite_ = num;
    EventManager::Notify(events::specialRingUpdateInfo);
    EventManager::Notify(events::specialRingAttrUpFilled);
}

const Table<std::string, RingChainRow>* SpecialRingModel::getConfig(int type) {
    const Table<std::string, RingChainRow>* table = type == RING_MABI    ? &excel::Mabi
                                                    : type == RING_HUTI  ? &excel::Huti
                                                    : type == RING_FUHUO ? &excel::Fuhuo
                                                                         : nullptr;
    // The index is filled on first use and only for a known kind, so a lookup by index has to pass
    // through getConfig first, as getCacheId does.
    if (table && instance().caches_[type].empty()) addConfigCache(type, *table);
    return table;
}

void SpecialRingModel::addConfigCache(int type, const Table<std::string, RingChainRow>& table) {
    auto& cache = instance().caches_[type];
    // Keys of different classes stay apart while sequences are below 1000: class 2, tier 2, star 3
    // has sequence 13 and so key 2013. Of two rows with the same key, the one visited last wins.
    for (const auto& [id, row] : table) cache[row->job * 1000 + row->sequence] = id;
}

RowPtr<RingChainRow> SpecialRingModel::getSpecialRingCfg(const std::string& id) {
    for (const auto* table : {&excel::Mabi, &excel::Huti, &excel::Fuhuo})
        if (auto row = table->find(id)) return row;
    return nullptr;
}

RowPtr<ItemRow> SpecialRingModel::getEquip(const std::string& id) {
    return BagManager::getItemDataById(id);
}

std::string SpecialRingModel::getNextRingId() {
    const auto& ringId = getRingId();
    const auto* table = getConfig(getType());
    if (!ringId || !table) return "";
    const auto row = table->find(*ringId);
    return row ? row->nextId : "";
}

std::optional<std::pair<std::string, RowPtr<ItemRow>>> SpecialRingModel::getNextEquip() {
    // A ring that the chosen chain does not hold makes getNextRingId give "", so the result is
    // none, just as on the last ring.
    const std::string id = getRingId() ? getNextRingId() : getInitialId();
    if (id.empty()) return std::nullopt;
    return std::pair(id, getEquip(id));
}

Job SpecialRingModel::getPlayerJob() {
    return PlayerManager::player().job;
}

ItemPtr SpecialRingModel::getNowEquipInfo(Area area, int position) {
    return PlayerManager::getEquipByArea(area, position);
}

std::optional<std::string> SpecialRingModel::getWornRing(int type) {
    const ItemPtr worn = getNowEquipInfo(getPartId(type), 1);
    const auto* table = getConfig(type);
    if (!worn || !table) return std::nullopt;
    // Paralysis and protection share one area, so a ring of the other chain worn there fails the
    // first lookup and counts as none for this kind.
    if (!table->findOrLog(worn->id) || !excel::equipItem.findOrLog(worn->id)) return std::nullopt;
    return worn->id;
}

std::string SpecialRingModel::classCode(Job job) {
    switch (job) {
    case JOB_MASTER: return "fs";
    case JOB_TAOIST: return "ds";
    default: return "zs";
    }
}

std::string_view SpecialRingModel::kindWord(int type) {
    return type == RING_MABI ? "mabi" : type == RING_HUTI ? "huti" : "fuhuo";
}

std::string SpecialRingModel::getInitialId() {
    const int type = getType();
    // The paralysis chain uses the warrior code for every hero, giving "equip_zs_mabi_1_1"; a
    // JOB_MASTER hero with the protection kind gets "equip_fs_huti_1_1".
    const Job job = type == RING_MABI ? JOB_WARRIOR : getPlayerJob();
    return fmt::format("equip_{}_{}_1_1", classCode(job), kindWord(type));
}

std::string SpecialRingModel::getCfgInitialId() {
    const int type = getType();
    const Job job = type == RING_MABI ? JOB_WARRIOR : getPlayerJob();
    return fmt::format("equip_{}_{}_0", classCode(job), kindWord(type));
}

int SpecialRingModel::getStarLv() {
    const auto& ringId = getRingId();
    const auto* table = getConfig(getType());
    const auto row = ringId && table ? table->find(*ringId) : nullptr;
    if (!row) return 0;
    // Tested before the star, so the last ring gives 999 whatever its sequence. For the others,
    // sequence 13 gives 3, and 20 gives 20 % 10 = 0, which is read as star 10.
    if (row->nextId.empty()) return 999;
    const int star = row->sequence % 10;
    return star == 0 ? 10 : star;
}

std::string SpecialRingModel::getCacheId(int type, int index) {
    getConfig(type);
    const auto& cache = instance().caches_[type];
    const auto found = cache.find(index);
    return found != cache.end() ? found->second : "";
}

int SpecialRingModel::getResidueMaxIndex(int type, int min, int max) {
    // With rows at 1001, 1002 and 1004, a search from 1001 to 1010 stops at 1003 and gives 1002;
    // the row beyond the gap is not counted.
    int index = min;
    while (index <= max && !getCacheId(type, index).empty()) ++index;
    return index - 1;
}

std::string SpecialRingModel::getSpecialRingInfoDec() {
    const auto row = excel::Lang2.findOrLog("SpecialRing");
    return row ? row->val : "";
}

void SpecialRingModel::setRingCd(std::int64_t cd) {
    instance().ringCd_ = cd;
    // A value below 1 starts no timer. If one is still running when 0 is set, its next tick counts
    // to -1, puts the value back to 0 and removes the timer.
    if (cd >= 1) Timer::add(&SpecialRingModel::countDown, 1);
    EventManager::Notify(events::refreshRingCd, cd);
}

void SpecialRingModel::countDown() {
    std::int64_t& cd = instance().ringCd_;
    if (--cd <= 0) {
        cd = 0;
        Timer::remove(&SpecialRingModel::countDown);
    }
    // The count goes on without the HUD, which is told only if it has been built.
    if (MainUI* hud = MainUI::ifBuilt()) hud->ringCdTime(cd);
}

void SpecialRingController::init() {
    EventManager::AddModuleListener(events::S_RingElite,
                                    [](std::int64_t num) { SpecialRingModel::setRingElite(num); });
    // This answer changes nothing in the model; it only asks for the forge effect.
    EventManager::AddModuleListener(events::S_RingForge, [](const std::string&) {
        EventManager::Notify(events::specialRingAttrPlayEff);
    });
}

void SpecialRingController::C_RingForge() {
    Msg::ringRingForge(SpecialRingModel::getType());
}

} // namespace jade
