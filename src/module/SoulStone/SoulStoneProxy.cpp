/*
 * Keeps the stone levels sent by the server and works out from them, with the tables of the
 * player's class, what a stone gives, costs and waits for. Replies enter through setSoulStoneData,
 * which replaces everything, or updateSoulStoneData, which needs that list to have come first.
 * Readers look a level up by part and type, then join the three into a table key. The chosen part
 * and stone are kept beside the levels but dropped when the window closes, while the levels stay
 * until exitClearData.
 */
#include "module/SoulStone/SoulStoneProxy.h"

#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/SoulStone/SoulStoneEvents.h"
#include "module/SoulStone/SoulStoneTables.h"
#include "module/shop/ShopTables.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "utils/CarpPrint.h"
#include "utils/DefineTables.h"
#include "utils/Text.h"

namespace jade {
namespace {

constexpr std::string_view MODULE = "SoulStone";
// The type numbers in the order in which tip lines are listed. Its size also fixes the length of
// the array in stoneType.
constexpr std::array stoneOrder{1, 2, 3, 4, 5};

struct StoneType {
    std::string_view name;
    std::string_view stoneName;
    std::string_view attribute; ///< Of a pair, the lower half.
    std::string_view attrName;
    // Filled with the level first and the value second.
    std::string_view tipAttrName;
};

// A job that is neither of the two tested gets the physical attack, just as getConfig and
// getAttachConfig then fall to the ZS tables.
StoneType attackStone(Job job) {
    if (job == JOB_MASTER)
        return {"攻击", "攻击魂石", "mogongMin", "魔法攻击：", "攻击魂石（%s级）魔法攻击:%s"};
    if (job == JOB_TAOIST)
        return {"攻击", "攻击魂石", "daogongMin", "道法攻击：", "攻击魂石（%s级）道法攻击:%s"};
    return {"攻击", "攻击魂石", "wugongMin", "物理攻击：", "攻击魂石（%s级）物理攻击:%s"};
}

/// The attack stone takes the attribute of the player's class, read afresh at each call so that the next
/// character after a logout gets its own.
StoneType stoneType(int type) {
    // The position is the type number less one, so the attack stone, fourth here, is type 4.
    // Reordering the entries would give stones the wrong names and attributes.
    const std::array<StoneType, stoneOrder.size()> types{{
        {"生命", "生命魂石", "maxHp", "生       命：", "生命魂石（%s级）生命:%s"},
        {"物防", "物防魂石", "wufangMin", "物理防御：", "物防魂石（%s级）物理物防:%s"},
        {"魔防", "魔防魂石", "mofangMin", "魔法防御：", "魔防魂石（%s级）魔法魔防:%s"},
        attackStone(PlayerManager::player().job),
        {"暴击力", "暴击魂石", "baoli", "暴  击  力：", "暴击魂石（%s级）暴击力:%s"},
    }};
    // A type outside 1 to 5 makes `at` throw, so callers must pass a valid one.
    return types.at(static_cast<std::size_t>(type - 1));
}

const Table<int, SoulStoneAttrRow>& getConfig() {
    const Job job = PlayerManager::player().job;
    if (job == JOB_MASTER) return excel::SoulStoneAttrFS;
    return job == JOB_TAOIST ? excel::SoulStoneAttrDS : excel::SoulStoneAttrZS;
}

// One attribute's value, or both halves of a pair; `second` is empty when the attribute has no
// partner.
struct Values {
    std::int64_t first = 0;
    std::optional<std::int64_t> second;
};

// Reads the stone's attribute from the row, and its partner through depend(). The name in
// stoneType must be one that findProperty knows, as the result is dereferenced at once. A pair
// holding 6 and 12 gives {6, 12}, which valueText writes as "6 - 12".
Values valuesOf(int type, const AttrBlock& block) {
    const Property& first = *findProperty(stoneType(type).attribute);
    const Property* second = first.depend();
    return {first.of(block), second ? std::optional(second->of(block)) : std::nullopt};
}

std::string valueText(const Values& values) {
    return values.second ? fmt::format("{} - {}", values.first, *values.second) : numberText(values.first);
}

/// The part and each stone type with its level, for the module log.
std::string levelsText(const SoulStoneTab& part) {
    std::string text = fmt::format("[部位:{}]", part.tab);
    for (const auto& stone : part.list) text += fmt::format(" {}:{}", stone.SoulStoneType, stone.lv);
    return text;
}

// Both receivers test with this before they store, so the map holds only parts 1 to 10 and types 1
// to 5.
bool validStone(int part, int type) {
    return part >= 1 && part <= SoulStoneProxy::PART_COUNT && type >= 1 &&
           type <= SoulStoneProxy::STONE_TYPES;
}

struct KeyParts {
    int part = 0, type = 0;
    std::int64_t level = 0;
};

// Undoes getOnlyKey. Key 1002015 gives part 10, then (1002015 - 1000000) / 1000 = 2 for the type,
// and 15 for the level. It holds while types stay below 100 and levels below 1000.
KeyParts splitKey(std::int64_t key) {
    const auto part = static_cast<int>(key / 100'000);
    const auto type = static_cast<int>((key - part * 100'000) / 1000);
    return {part, type, key % 1000};
}

/// The stone that the step from `level` waits for: within a part the stones go up in turn.
std::int64_t cycleFront(int part, int type, std::int64_t level) {
    // In part 1, stone 1 at level 3 waits for stone 5 to reach level 3 (key 105003), while stone 2
    // at level 3 waits for stone 1 to reach level 4 (key 101004).
    return type == 1 ? SoulStoneProxy::getOnlyKey(part, SoulStoneProxy::STONE_TYPES, level)
                     : SoulStoneProxy::getOnlyKey(part, type - 1, level + 1);
}

// Only writes to the log. A row with several faults is reported once for each, and stays in use.
void checkAttrConfig(const Table<int, SoulStoneAttrRow>& table) {
    for (const auto& [key, row] : table) {
        const auto [part, type, level] = splitKey(key);
        if (!excel::SoulStoneCap.find(part))
            CarpPrint::logColor(fillFormat("魂石部位错误[key:%s][部位:%s][字段:%s]\n", key, part, "key"));
        if (type < 1 || type > SoulStoneProxy::STONE_TYPES)
            CarpPrint::logColor(fillFormat("魂石类型错误[key:%s][魂石类型:%s][字段:%s]\n", key, type, "key"));
        if (level < 0 || level > SoulStoneProxy::MAX_STONE_LV)
            CarpPrint::logColor(
                fillFormat("魂石等级错误[key:%s][魂石等级:%s][字段:%s]\n", key, level, "key"));
        // Levels of a stone have consecutive keys, so a missing key + 1 marks the top level.
        const bool hasNext = table.find(key + 1) != nullptr;
        if (row->frontId != 0 && !table.find(row->frontId))
            CarpPrint::logColor(
                fillFormat("魂石前置id不存在[key:%s][前置id:%s][字段:%s]\n", key, row->frontId, "frontId"));
        if (!hasNext && row->frontId != 0)
            CarpPrint::logColor(fillFormat("魂石已达最大等级不需要填写前置id[key:%s][前置id:%s][字段:%s]\n",
                                           key, row->frontId, "frontId"));
        // Level 0 is left out: the condition for a first activation need not follow the cycle.
        if (level > 0 && hasNext && row->frontId != cycleFront(part, type, level))
            CarpPrint::logColor(fillFormat("魂石前置id环形错误[key:%s][前置id:%s][字段:%s][正常值:%s]\n", key,
                                           row->frontId, "frontId", cycleFront(part, type, level)));
        if (!BagManager::getItemDataById(row->consumeid))
            CarpPrint::logColor(fillFormat("魂石升级消耗id错误[key:%s][道具id:%s][字段:%s]\n", key,
                                           row->consumeid, "consumeid"));
    }
}

} // namespace

// With the levels gone isExistData turns false, which makes the next opening of the window ask the
// server again.
void SoulStoneProxy::exitClearData() {
    instance().soulStoneData_.reset();
    closeClearData();
}

void SoulStoneProxy::setSoulStoneData(const std::vector<SoulStoneTab>& list) {
    // Starts from an empty map, so a stone absent from the new list reads as level 0. Even an
    // empty list counts as existing data.
    auto& levels = instance().soulStoneData_.emplace();
    if (CarpPrint::isOpenModuleLog(MODULE))
        for (const SoulStoneTab& part : list) CarpPrint::logModule(MODULE, "data " + levelsText(part));
    for (const SoulStoneTab& part : list)
        for (const auto& stone : part.list) {
            // If the list names a stone twice, the later entry wins.
            if (validStone(part.tab, stone.SoulStoneType))
                levels[{part.tab, stone.SoulStoneType}] = stone.lv;
            else
                Log::error("soul stones: dropped stone {} of part {}", stone.SoulStoneType, part.tab);
        }
    if (CarpPrint::isOpenModuleLog(MODULE))
        for (int part = 1; part <= PART_COUNT; ++part)
            CarpPrint::logModule(MODULE,
                                 fmt::format("魂石所有数据 [部位:{}] 总等级:{}", part, getLvTotal(part)));
}

void SoulStoneProxy::updateSoulStoneData(const SoulStoneTab& date) {
    auto& levels = instance().soulStoneData_;
    // Storing one part without the list would make isExistData true, and the window would then
    // never ask for the other parts.
    if (!levels) {
        Log::error("soul stones: an update of part {} came before the list", date.tab);
        return;
    }
    CarpPrint::logModule(MODULE, "更新魂石数据(单个) " + levelsText(date));
    // Stays empty if no level differs, so a repeated reply plays no effect. A step from 0 to 1
    // gives true, one from 3 to 4 false; if several stones changed, the last one decides.
    std::optional<bool> activated;
    for (const auto& stone : date.list) {
        if (!validStone(date.tab, stone.SoulStoneType)) {
            Log::error("soul stones: dropped stone {} of part {}", stone.SoulStoneType, date.tab);
            continue;
        }
        // Read before the write below, which would otherwise hide the change.
        const std::int64_t stored = getLevel(date.tab, stone.SoulStoneType);
        if (stone.lv != stored) activated = stored == 0;
        (*levels)[{date.tab, stone.SoulStoneType}] = stone.lv;
    }
    // Raised after the loop, so that listeners find all the new levels in the model.
    if (activated) EventManager::Notify(events::soulStonePlayEffect, *activated);
}

std::int64_t SoulStoneProxy::getLevel(int part, int type) {
    const auto& levels = instance().soulStoneData_;
    return levels && levels->contains({part, type}) ? levels->at({part, type}) : 0;
}

std::int64_t SoulStoneProxy::getLvTotal(int part) {
    std::int64_t total = 0;
    for (const int type : stoneOrder) total += getLevel(part, type);
    return total;
}

std::int64_t SoulStoneProxy::getAllLvTotal() {
    std::int64_t total = 0;
    for (int part = 1; part <= PART_COUNT; ++part) total += getLvTotal(part);
    return total;
}

// Searches the part rows for the worn area and position; the first match wins.
std::optional<int> SoulStoneProxy::isSoulStoneBody(int bodyId, int posId) {
    for (const auto& [part, row] : excel::SoulStoneCap)
        if (row->body == bodyId && row->bodyIndex == posId) return part;
    return std::nullopt;
}

// Both caps must be met: with lvCap 60 and rebirthCap 1, a player of level 70 and zhuan 0 is
// refused, unless the part already has a level. Without a player record or a row for the part the
// answer is false.
bool SoulStoneProxy::isUnlockBody(int part) {
    const PlayerRecord* player = PlayerManager::getPlayerData();
    const auto cap = excel::SoulStoneCap.find(part);
    if (!isExistData() || !player || !cap) return false;
    return (player->level >= cap->lvCap && player->zhuan >= cap->rebirthCap) || getLvTotal(part) > 0;
}

std::vector<SoulStoneProxy::TipLine> SoulStoneProxy::getTipsSoulStoneAttr(int part) {
    std::vector<TipLine> lines;
    for (const int type : stoneOrder) {
        // A stone at level 0 is looked up, and also labelled, as level 1; the colour alone tells
        // that it is not active.
        const std::int64_t level = getLevel(part, type), shownLevel = std::max<std::int64_t>(level, 1);
        if (const auto row = getConfig().findOrLog(getOnlyKey(part, type, shownLevel)))
            lines.push_back(
                {fillFormat(stoneType(type).tipAttrName, shownLevel, valueText(valuesOf(type, *row))),
                 level > 0 ? "C99500FF" : "5D5D5D"});
    }
    return lines;
}

// The level is tested first, so an active stone counts as such whatever its part or front stone
// say. For the others the part must be open and the condition of the level 0 row met.
SoulStoneProxy::StoneState SoulStoneProxy::getActiveStoneState(int part, int type) {
    if (getLevel(part, type) > 0) return ACTIVATED;
    if (!isUnlockBody(part)) return LOCKED;
    return checkFrontId(part, type, 0) ? CAN_ACTIVATE : LOCKED;
}

// A frontId of 105003 asks for stone 5 of part 1 at level 3 or higher; 0 asks for nothing. If the
// level has no row the step is refused.
bool SoulStoneProxy::checkFrontId(int part, int type, std::int64_t level) {
    const auto row = getConfig().findOrLog(getOnlyKey(part, type, level));
    if (!row) return false;
    if (row->frontId == 0) return true;
    const auto front = splitKey(row->frontId);
    return getLevel(front.part, front.type) >= front.level;
}

SoulStoneProxy::NeedProp SoulStoneProxy::checkNeedProp(std::int64_t key) {
    const auto row = getConfig().findOrLog(key);
    if (!row) return {.name = "未知道具"};
    const auto item = BagManager::getItemDataById(row->consumeid);
    NeedProp need{.held = BagManager::getPropExistTotal(row->consumeid),
                  .name = item ? item->name : "未知道具"};
    // At the top level this leaves `enough` false, however much is held, so isExistBodyUp does not
    // count a full stone as ready.
    if (!getConfig().find(key + 1)) return need;
    need.needed = row->consumeNum;
    need.enough = need.needed <= need.held;
    return need;
}

// Skipping locked stones also covers a closed part. A stone ready for activation goes on with
// level 0, whose row holds the cost of activating it.
bool SoulStoneProxy::isExistBodyUp(int part) {
    for (const int type : stoneOrder) {
        if (getActiveStoneState(part, type) == LOCKED) continue;
        const std::int64_t level = getLevel(part, type);
        if (checkNeedProp(getOnlyKey(part, type, level)).enough && checkFrontId(part, type, level))
            return true;
    }
    return false;
}

std::string_view SoulStoneProxy::getStoneName(int type) {
    return stoneType(type).stoneName;
}

SoulStoneProxy::AttrText SoulStoneProxy::getBastAttr(int part, int type, std::int64_t level) {
    const auto row = getConfig().findOrLog(getOnlyKey(part, type, level));
    return {std::string(stoneType(type).name), row ? valueText(valuesOf(type, *row)) : ""};
}

// Looks the next level up with plain find, because a missing row is normal at the top; getBastAttr
// is called only once the row is known to exist.
std::optional<SoulStoneProxy::AttrText> SoulStoneProxy::getNextAttr(int part, int type, std::int64_t level) {
    if (!getConfig().find(getOnlyKey(part, type, level + 1))) return std::nullopt;
    return getBastAttr(part, type, level + 1);
}

// Adds the row of the stone's current level in each part, level 0 included. Parts giving 6 - 12
// and 2 - 4 make 8 - 16.
SoulStoneProxy::AttrText SoulStoneProxy::getAttachAttr(int type) {
    Values sum;
    // Set before the loop, so a pair reads "0 - 0" even when no row is found.
    if (findProperty(stoneType(type).attribute)->depend()) sum.second = 0;
    for (int part = 1; part <= PART_COUNT; ++part) {
        const auto row = getConfig().findOrLog(getOnlyKey(part, type, getLevel(part, type)));
        if (!row) continue;
        const Values values = valuesOf(type, *row);
        sum.first += values.first;
        if (sum.second) *sum.second += values.second.value_or(0);
    }
    return {std::string(stoneType(type).attrName), valueText(sum)};
}

const Table<int, SoulStoneAppendAttrRow>& SoulStoneProxy::getAttachConfig() {
    const Job job = PlayerManager::player().job;
    if (job == JOB_MASTER) return excel::SoulStoneAppendAttrFS;
    return job == JOB_TAOIST ? excel::SoulStoneAppendAttrDS : excel::SoulStoneAppendAttrZS;
}

SoulStoneProxy::AttrText SoulStoneProxy::getTotalLvAttachAttr(int tier, int type) {
    AttrText text{std::string(stoneType(type).name), ""};
    const auto row = getAttachConfig().findOrLog(tier);
    if (!row) return text;
    const Values values = valuesOf(type, *row);
    // A pair is empty only when both halves are 0; 0 and 5 still shows as "0 - 5".
    if (values.first == 0 && values.second.value_or(0) == 0) return text;
    text.value = values.first != 0 && !values.second ? numberText(values.first) : valueText(values);
    return text;
}

SoulStoneProxy::Money SoulStoneProxy::getPlayerMoney() {
    const PlayerRecord& player = PlayerManager::player();
    return {player.gold, player.bindGold};
}

// The lists follow the type numbers, so stone 1 takes the first. A stone beyond the last list gets
// no rows.
std::vector<int> SoulStoneProxy::getSoulStoneShopItems() {
    const auto lists = Define::soulStoneBuyProp();
    const auto type = static_cast<std::size_t>(getViewStoneId());
    return type >= 1 && type <= lists.size() ? lists[type - 1] : std::vector<int>{};
}

// Once set, the choice holds until closeClearData, so updates do not move the player to another
// part. If no part is open, part 1 is chosen all the same.
void SoulStoneProxy::findViewId() {
    auto& self = instance();
    if (self.viewId_) return;
    for (int part = 1; part <= PART_COUNT; ++part)
        if (isUnlockBody(part)) {
            self.viewId_ = part;
            return;
        }
    self.viewId_ = 1;
    CarpPrint::logModule(MODULE, fillFormat("要显示的部位为空,查找到要显示的id:%s", 1));
}

int SoulStoneProxy::findNextBody() {
    std::int64_t passed = 0;
    for (int part = 1; part <= PART_COUNT; ++part) {
        if (isUnlockBody(part) && getLvTotal(part) < MAX_PART_LV) return part;
        passed += getLvTotal(part);
    }
    // All ten parts full make 75 * 10 = 750 and give part 10. With one part still closed and the
    // rest full the sum is 675, which gives part 1.
    return passed >= MAX_PART_LV * PART_COUNT ? PART_COUNT : 1;
}

void SoulStoneProxy::checkConfig() {
    if (!CarpPrint::isOpenModuleLog(MODULE)) return;
    for (const auto& [table, sheet] : {std::pair{&excel::SoulStoneAttrZS, "魂石战士属性表"},
                                       std::pair{&excel::SoulStoneAttrFS, "魂石法师属性表"},
                                       std::pair{&excel::SoulStoneAttrDS, "魂石道士属性表"}}) {
        CarpPrint::logColor(fillFormat("配置表:%s", sheet));
        checkAttrConfig(*table);
    }
    CarpPrint::logColor("配置表:常量表 soulStoneBuyProp");
    for (const auto& ids : Define::soulStoneBuyProp())
        for (const int id : ids)
            if (!excel::Shop.find(id))
                CarpPrint::logColor(fillFormat("魂石购买道具商店id错误[key:%s][id:%s][字段:%s]\n",
                                               "soulStoneBuyProp", id, "val"));
}

// Leaves the levels alone, so a reopened window draws without asking the server. The empty part
// makes findViewId choose again.
void SoulStoneProxy::closeClearData() {
    instance().viewId_.reset();
    instance().viewStoneId_ = 1;
}

} // namespace jade
