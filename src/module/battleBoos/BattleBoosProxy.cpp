/*
 * Keeps the boss lists, score and trade record that the hub's windows draw from, and answers their
 * questions out of the config tables. Lists are sorted on the way in and read back by an index
 * that starts at 1. The score and trade records are optional, so lookups that need them give 0,
 * -1, null or empty until they are set. A missing table row likewise gives a neutral value, often
 * with a log line, rather than a failure. Static methods that touch state go through the one
 * instance in self(), and clearData lets the registered views go before it drops the data.
 */
#include "module/battleBoos/BattleBoosProxy.h"

#include "engine/core/Census.h"
#include "engine/core/Log.h"
#include "module/mission/FubenTables.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "utils/CoreTables.h"

#include <algorithm>

namespace jade {
namespace {

BattleBoosProxy& self() {
    return BattleBoosProxy::instance();
}

// The index is 1-based, so in a list of three, 3 gives list[2], while 0 and 4 give null. The
// pointer reaches into the stored vector: setting or clearing that list leaves it dangling, so use
// it at once and don't keep it.
const BossListEntry* byIndex(const BattleBoosProxy::List& list, std::size_t index) {
    return index >= 1 && index <= list.size() ? &list[index - 1] : nullptr;
}

/// The stronger kind of boss first, then the lower rank; the rest keep the server's order. A boss without a
/// row goes last.
void sortByBoss(BattleBoosProxy::List& list) {
    // Rows are looked up once per entry, before sorting, so a missing row is logged once and not
    // at each comparison.
    std::vector<RowPtr<MonsterRow>> rows;
    rows.reserve(list.size());
    for (const BossListEntry& entry : list) rows.push_back(excel::Monster.findOrLog(entry.boss()));
    // Indexes are sorted rather than entries, because the comparison needs rows and entries side
    // by side. With quality and sort of (2,1), no row, (3,7) and (3,4), the order becomes 3, 2, 0,
    // 1.
    std::vector<std::size_t> order(list.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
        const MonsterRow* x = rows[a].get();
        const MonsterRow* y = rows[b].get();
        // Two entries without rows must compare as equal, which this gives: x is null, so the
        // result is false both ways. Answering true for both would break the strict ordering that
        // the sort requires.
        if (!x || !y) return x && !y;
        if (x->quality != y->quality) return x->quality > y->quality;
        return x->sort < y->sort;
    });
    BattleBoosProxy::List sorted;
    sorted.reserve(list.size());
    // Each index occurs once in order, so no entry is moved from twice.
    for (std::size_t i : order) sorted.push_back(std::move(list[i]));
    list = std::move(sorted);
}

// For callers that treat a missing dungeon as a config error. The null row is still returned, and
// each caller picks its own fallback.
RowPtr<FubenRow> fubenOrLog(int fubenId) {
    const auto row = excel::Fuben.find(fubenId);
    if (!row) Log::error("副本配置错误:{}", fubenId);
    return row;
}

/// The map of a dungeon, for its entry rules.
RowPtr<SceneRow> fubenScene(int fubenId) {
    // Two lookups in a chain, dungeon to map id to map, each with its own log line, so the log
    // tells which table lacks the row.
    const auto fuben = excel::Fuben.find(fubenId);
    if (!fuben) {
        Log::error("副本不存在:{}", fubenId);
        return nullptr;
    }
    const auto scene = excel::Scene.find(fuben->mapId);
    if (!scene) Log::error("地图不存在:{}", fuben->mapId);
    return scene;
}

// The trade amounts hang on the record's curLv, so this is null before setBossScrorConvertData has
// run, and also when the table has no row for that level.
RowPtr<BossScoreRow> convertRow() {
    const BossConvertRecord* record = BattleBoosProxy::getBossScrorConvertData();
    return record ? excel::BossScore.find(record->curLv) : nullptr;
}

} // namespace

// Each overload fills just the fields its message carries and leaves the others at their defaults;
// boss() relies on those empty ids to tell the lists apart.
BossListEntry BossListEntry::of(const server::bossQueryKill::ListEntry& entry) {
    return {.monsterId = entry.monsterId, .mapId = entry.mapId};
}

BossListEntry BossListEntry::of(const server::bossforeshowWorldBoss::BossListEntry& entry) {
    return {.bossId = entry.bossId, .num = entry.num, .maxNum = entry.maxNum};
}

BossListEntry BossListEntry::of(const server::bossforeshowFubenInfo::InfoListEntry& entry) {
    return {.num = entry.num, .fubenId = entry.fubenId};
}

BossListEntry BossListEntry::of(const server::bossQueryVariable::ListEntry& entry) {
    // The message has a single map, wrapped here so that kill and elite entries can be read the
    // same way.
    return {.monsterId = entry.monsterId,
            .mapId = {entry.mapId},
            .remainSec = entry.remainSec,
            .caller = entry.caller};
}

// The order matters: an entry's own id wins, and the dungeon table is asked only when both ids are
// empty, as in the personal list. An unknown dungeon gives an empty id, which sortByBoss then puts
// last unless a row matches it.
std::string BossListEntry::boss() const {
    if (!monsterId.empty()) return monsterId;
    if (!bossId.empty()) return bossId;
    const auto fuben = excel::Fuben.find(fubenId);
    return fuben ? fuben->monsterId : std::string();
}

BattleBoosProxy::BattleBoosProxy() {
    Census::track(this, "BattleBoosProxy.killData", killData_);
    Census::track(this, "BattleBoosProxy.fieldData", fieldData_);
    Census::track(this, "BattleBoosProxy.userBossData", userBossData_);
    Census::track(this, "BattleBoosProxy.eliteBossData", eliteBossData_);
    Census::track(this, "BattleBoosProxy.modelViews", modelViews_);
}

std::size_t BattleBoosProxy::getKillDataLen() {
    return self().killData_.size();
}
std::size_t BattleBoosProxy::getFieldDataLen() {
    return self().fieldData_.size();
}
std::size_t BattleBoosProxy::getUserBossDataLen() {
    return self().userBossData_.size();
}
std::size_t BattleBoosProxy::getEliteBossDataLen() {
    return self().eliteBossData_.size();
}

const BossListEntry* BattleBoosProxy::getKillDataByIndex(std::size_t index) {
    return byIndex(self().killData_, index);
}
const BossListEntry* BattleBoosProxy::geFieldDataByIndex(std::size_t index) {
    return byIndex(self().fieldData_, index);
}
const BossListEntry* BattleBoosProxy::geUserBossDataByIndex(std::size_t index) {
    return byIndex(self().userBossData_, index);
}
const BossListEntry* BattleBoosProxy::getEliteBossDataByIndex(std::size_t index) {
    return byIndex(self().eliteBossData_, index);
}

void BattleBoosProxy::clearkillData() {
    self().killData_.clear();
}
void BattleBoosProxy::clearFieldData() {
    self().fieldData_.clear();
}
void BattleBoosProxy::clearUserBossData() {
    self().userBossData_.clear();
}
void BattleBoosProxy::clearEliteBossData() {
    self().eliteBossData_.clear();
}

// The list is sorted while still a local copy, then replaces the old one whole; nothing is merged.
// The other three setters work alike.
void BattleBoosProxy::setKillData(List list) {
    sortByBoss(list);
    self().killData_ = std::move(list);
}
void BattleBoosProxy::setFieldData(List list) {
    sortByBoss(list);
    self().fieldData_ = std::move(list);
}
void BattleBoosProxy::setUserBossData(List list) {
    sortByBoss(list);
    self().userBossData_ = std::move(list);
}
void BattleBoosProxy::setEliteBossData(List list) {
    sortByBoss(list);
    self().eliteBossData_ = std::move(list);
}

void BattleBoosProxy::setBossScoreData(int id, std::int64_t score) {
    self().scoreData_ = BossScoreRecord{id, score};
}

// The level id is left alone, so a level change has to come through setBossScoreData.
void BattleBoosProxy::updateBossScore(std::int64_t score) {
    if (auto& record = self().scoreData_) record->score = score;
}

// Null means that no score has been set since the start or the last clearData, which callers must
// tell apart from a score of 0. The pointer is into the store and doesn't outlive clearData.
const BossScoreRecord* BattleBoosProxy::getBossScoreData() {
    const auto& record = self().scoreData_;
    return record ? &*record : nullptr;
}

void BattleBoosProxy::setBossScrorConvertData(int curLv, int nextLv) {
    self().convertData_ = BossConvertRecord{curLv, nextLv};
}

const BossConvertRecord* BattleBoosProxy::getBossScrorConvertData() {
    const auto& record = self().convertData_;
    return record ? &*record : nullptr;
}

std::string BattleBoosProxy::getBoosName(const std::string& monsterId) {
    const auto row = excel::Monster.findOrLog(monsterId);
    return row ? row->name : std::string();
}

int BattleBoosProxy::getBoosLv(const std::string& monsterId) {
    const auto row = excel::Monster.findOrLog(monsterId);
    return row ? row->level : 0;
}

std::string BattleBoosProxy::getBossBody(const std::string& monsterId) {
    const auto row = excel::Monster.findOrLog(monsterId);
    return row ? row->body : std::string();
}

// One quality gets the title for a certain drop and every other quality the title for rare drops.
// Without a row both the title and the items are empty.
BossDrop BattleBoosProxy::getBoosDrop(const std::string& monsterId) {
    const auto row = excel::Monster.findOrLog(monsterId);
    if (!row) return {};
    return {row->quality == MonsterQuality::BossWithSureDrop ? "必定掉落" : "极品掉落", row->drop};
}

int BattleBoosProxy::getBoosUpdateTime(const std::string& monsterId) {
    const auto row = excel::Monster.findOrLog(monsterId);
    // Whole minutes, rounded down: 90 seconds give 1, and anything under 60 gives 0.
    return row ? row->reviveSec / 60 : 0;
}

float BattleBoosProxy::getBossUIScale(const std::string& monsterId) {
    const auto row = excel::Monster.find(monsterId);
    // A size of 0 counts as not set and becomes 1, since scaling by 0 would make the model vanish.
    return row && row->jzsize != 0 ? row->jzsize : 1;
}

MonsterRow::Offset BattleBoosProxy::getMonsterOffsetPos(const std::string& monsterId) {
    const auto row = excel::Monster.find(monsterId);
    return row ? row->offsetPos : MonsterRow::Offset{};
}

std::optional<std::string> BattleBoosProxy::getMapName(int mapId) {
    const auto row = excel::Scene.find(mapId);
    if (!row) {
        Log::error("地图不存在:{}", mapId);
        return std::nullopt;
    }
    return row->name;
}

std::string BattleBoosProxy::getAllExistMaps(const std::string& monsterId) {
    const auto row = excel::jizhan.findOrLog(monsterId);
    std::string names;
    if (!row) return names;
    for (int mapId : row->mapTbl) {
        // A map without a row is logged by getMapName and left out, so the remaining names still
        // show.
        if (const auto name = getMapName(mapId)) names += *name + " ";
    }
    return names;
}

bool BattleBoosProxy::isExistSuperBoss(const std::string& monsterId) {
    const auto row = excel::jizhan.find(monsterId);
    // A boss whose superId is its own id has nothing above it, so it counts the same as one with
    // an empty superId.
    return row && !row->superId.empty() && row->superId != monsterId;
}

MapEntry BattleBoosProxy::getSceneEnterType(int mapId) {
    const auto map = excel::Scene.find(mapId);
    if (!map) Log::error("场景配置错误:{}", mapId);
    return map ? map->transTyoe : MapEntry::None;
}

std::optional<BattleBoosProxy::TransData> BattleBoosProxy::getSceneTransData(int mapId) {
    const auto map = excel::Scene.find(mapId);
    if (!map) {
        Log::error("场景配置错误:{}", mapId);
        return std::nullopt;
    }
    return TransData{map->transNpcMap, map->transNpc};
}

int BattleBoosProxy::getFubenMapId(int fubenId) {
    const auto row = fubenOrLog(fubenId);
    return row ? row->mapId : 0;
}

std::string BattleBoosProxy::getFubenMonsterId(int fubenId) {
    const auto row = fubenOrLog(fubenId);
    return row ? row->monsterId : std::string();
}

int BattleBoosProxy::getFubenCap(int fubenId) {
    const auto row = excel::Fuben.find(fubenId);
    // Looked up without a log line. The -1 keeps an unknown dungeon apart from one whose cap is
    // really 0.
    return row ? row->enterCap : -1;
}

int BattleBoosProxy::getFubenLvCap(int fubenId) {
    const auto scene = fubenScene(fubenId);
    return scene ? scene->lv : 0;
}

int BattleBoosProxy::getFubenZhuanshenLvCap(int fubenId) {
    const auto scene = fubenScene(fubenId);
    return scene ? scene->zhuan : 0;
}

bool BattleBoosProxy::isUserBossLvCap(int fubenId) {
    // True means that the player is barred. At a demand of 60, level 59 gives true and 60 gives
    // false; a missing row turns the demand into 0, which bars nobody.
    return PlayerManager::player().level < getFubenLvCap(fubenId);
}

bool BattleBoosProxy::isUserBossZhuanshenLvCap(int fubenId) {
    return PlayerManager::player().zhuan < getFubenZhuanshenLvCap(fubenId);
}

std::optional<std::string> BattleBoosProxy::getNeedPropId(int fubenId) {
    const auto row = fubenOrLog(fubenId);
    if (!row) return std::nullopt;
    // An empty id inside the optional is a dungeon that names no item; nullopt is a dungeon
    // without a row.
    return row->needItemId;
}

BossNeedProp BattleBoosProxy::getNeedPropInfo(int fubenId) {
    const auto row = fubenOrLog(fubenId);
    const std::int64_t need = row ? row->needCnt : 0;
    // The bag is asked only when an item is named; otherwise the count held is 0.
    const std::int64_t have =
        row && !row->needItemId.empty() ? BagManager::getPropExistTotal(row->needItemId) : 0;
    // With 3 needed and 1 held the balance is -2 and the line is red; with 3 held it is 0 and the
    // line is white, so an exact match is enough.
    return {have - need, fmt::format("<color=#{}>{}( 拥有{}个 )</color>",
                                     have < need ? "FF0000FF" : "FFFFFFFF", need, have)};
}

std::string BattleBoosProxy::getFubenEnterDec(int fubenId) {
    const auto row = fubenOrLog(fubenId);
    // A missing row is read as card 0, which falls to the default like a dungeon that asks for no
    // card. getFubenCarpId switches on the same numbers, so a new tier has to be added in both.
    switch (row ? row->monthCardId : 0) {
    case 1: return "青铜月卡";
    case 2: return "白银月卡";
    case 3: return "黄金月卡";
    default: return "";
    }
}

std::optional<BossMonthCard> BattleBoosProxy::getFubenCarpId(int fubenId) {
    const auto row = fubenOrLog(fubenId);
    switch (row ? row->monthCardId : 0) {
    case 1: return BossMonthCard{1, "item_qtka"};
    case 2: return BossMonthCard{2, "item_byka"};
    case 3: return BossMonthCard{3, "item_hjka"};
    default: return std::nullopt;
    }
}

std::string BattleBoosProxy::getHelpDec() {
    const auto row = excel::Lang2.findOrLog("jzboss");
    return row ? row->val : std::string();
}

int BattleBoosProxy::getCurScoreType() {
    const BossScoreRecord* record = getBossScoreData();
    const auto row = record ? excel::LordScore.findOrLog(record->id) : nullptr;
    // The score tab compares this with its page numbers, and uses the same -1 for having no page.
    return row ? row->group : -1;
}

std::int64_t BattleBoosProxy::getCurScore() {
    const BossScoreRecord* record = getBossScoreData();
    return record ? record->score : 0;
}

std::int64_t BattleBoosProxy::getNextScoreLv() {
    const BossScoreRecord* record = getBossScoreData();
    const auto row = record ? excel::LordScore.findOrLog(record->id) : nullptr;
    return row ? row->consume_num : 0;
}

RowPtr<LordScoreRow> BattleBoosProxy::getScoreConfig(int id) {
    return excel::LordScore.findOrLog(id);
}

BoosScoreState BattleBoosProxy::getScoreState(int id) {
    const BossScoreRecord* record = getBossScoreData();
    // Without a record the current level is taken as 0, so every level from 1 up is still ahead.
    const int current = record ? record->id : 0;
    if (id <= current) return BoosScoreState::enable;
    // The price of a level stands in the row below it. At level 4 with a score of 500, and prices
    // of 300 in row 4 and 450 in row 5, levels 5 and 6 both come out complete: prices are not
    // added up, and the caller has to choose one.
    const auto below = excel::LordScore.find(id - 1);
    const std::int64_t cost = below ? below->consume_num : 0;
    // A price of 0 marks a level that cannot be bought, whether the row below is missing or has no
    // next level.
    return cost != 0 && getCurScore() >= cost ? BoosScoreState::complete : BoosScoreState::normal;
}

AttrLines BattleBoosProxy::getScoreLvAttr() {
    const BossScoreRecord* record = getBossScoreData();
    const auto row = record ? excel::LordScore.findOrLog(record->id) : nullptr;
    return row ? attr::excelAttrToStr(*row) : AttrLines{};
}

int BattleBoosProxy::getConvertMinLv() {
    std::optional<int>& kept = self().convertMinLv_;
    // Takes the first key in the table's own order, so the answer is the least level only while
    // the rows ascend. An empty table gives 0, which is kept too and lets everyone trade.
    if (!kept) kept = excel::BossScore.size() == 0 ? 0 : (*excel::BossScore.begin()).key;
    return *kept;
}

std::pair<bool, std::string> BattleBoosProxy::isCanConvert() {
    const int minimum = getConvertMinLv();
    if (PlayerManager::player().level >= minimum) return {true, ""};
    return {false, fmt::format("{}级以上才能使用", minimum)};
}

std::int64_t BattleBoosProxy::getConvertGainVal() {
    // Gain and cost come from the same row, the one for the level before the trade, so the two
    // figures match.
    const auto row = convertRow();
    return row ? row->scoreNum : 0;
}

std::int64_t BattleBoosProxy::getConvertExpend() {
    const auto row = convertRow();
    return row ? row->consumeNum : 0;
}

// Register a view once: there is no check for duplicates, and each entry gets its own clearData
// call.
void BattleBoosProxy::addModelView(BattleBoosModelView& view) {
    self().modelViews_.emplace_back(view);
}

void BattleBoosProxy::clearData() {
    // The list is emptied before the loop runs, so a view that registers again from its clearData
    // cannot upset the iteration. Each reference is tested, as its view may be gone by now.
    for (const Ref<BattleBoosModelView>& view : std::exchange(self().modelViews_, {}))
        if (view) view->clearData();
    BattleBoosProxy& proxy = self();
    proxy.killData_.clear();
    proxy.fieldData_.clear();
    proxy.userBossData_.clear();
    proxy.scoreData_.reset();
}

} // namespace jade
