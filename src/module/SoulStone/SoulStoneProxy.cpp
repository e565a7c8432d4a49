#include "module/SoulStone/SoulStoneProxy.h"

#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/SoulStone/SoulStoneTables.h"
#include "store/PlayerManager.h"
#include "utils/Text.h"

namespace jade {
namespace {

constexpr std::array stoneOrder{1, 2, 3, 4, 5};

struct StoneType {
    std::string_view attribute; ///< Of a pair, the lower half.
    std::string_view tipAttrName;
};

StoneType attackStone(Job job) {
    if (job == JOB_MASTER) return {"mogongMin", "攻击魂石（%s级）魔法攻击:%s"};
    if (job == JOB_TAOIST) return {"daogongMin", "攻击魂石（%s级）道法攻击:%s"};
    return {"wugongMin", "攻击魂石（%s级）物理攻击:%s"};
}

StoneType stoneType(int type, Job job) {
    const std::array<StoneType, stoneOrder.size()> types{{
        {"maxHp", "生命魂石（%s级）生命:%s"},
        {"wufangMin", "物防魂石（%s级）物理物防:%s"},
        {"mofangMin", "魔防魂石（%s级）魔法魔防:%s"},
        attackStone(job),
        {"baoli", "暴击魂石（%s级）暴击力:%s"},
    }};
    return types.at(static_cast<std::size_t>(type - 1));
}

const Table<int, SoulStoneAttrRow>& getConfig(Job job) {
    if (job == JOB_MASTER) return excel::SoulStoneAttrFS;
    return job == JOB_TAOIST ? excel::SoulStoneAttrDS : excel::SoulStoneAttrZS;
}

std::string valueText(const StoneType& stone, const AttrBlock& values) {
    const Property& first = *findProperty(stone.attribute);
    const Property* second = first.depend();
    return second ? fmt::format("{} - {}", first.of(values), second->of(values))
                  : numberText(first.of(values));
}

} // namespace

SoulStoneProxy::SoulStoneProxy() {
    EventManager::AddListener(events::gameClearData, {this, &SoulStoneProxy::exitClearData});
}

void SoulStoneProxy::setSoulStoneData(const std::vector<SoulStoneTab>& list) {
    auto& levels = instance().soulStoneData_.emplace();
    for (const SoulStoneTab& part : list)
        for (const auto& stone : part.list) levels[{part.tab, stone.SoulStoneType}] = stone.lv;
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

std::optional<int> SoulStoneProxy::isSoulStoneBody(int bodyId, int posId) {
    for (const auto& [part, row] : excel::SoulStoneCap)
        if (row->body == bodyId && row->bodyIndex == posId) return part;
    return std::nullopt;
}

bool SoulStoneProxy::isUnlockBody(int part) {
    const PlayerRecord* player = PlayerManager::getPlayerData();
    const auto cap = excel::SoulStoneCap.find(part);
    if (!isExistData() || !player || !cap) return false;
    return (player->level >= cap->lvCap && player->zhuan >= cap->rebirthCap) || getLvTotal(part) > 0;
}

std::vector<SoulStoneProxy::TipLine> SoulStoneProxy::getTipsSoulStoneAttr(int part) {
    const Job job = PlayerManager::player().job;
    std::vector<TipLine> lines;
    for (const int type : stoneOrder) {
        const std::int64_t level = getLevel(part, type), shownLevel = std::max<std::int64_t>(level, 1);
        const StoneType stone = stoneType(type, job);
        if (const auto row = getConfig(job).findOrLog(getOnlyKey(part, type, shownLevel)))
            lines.push_back({fillFormat(stone.tipAttrName, shownLevel, valueText(stone, *row)),
                             level > 0 ? "C99500FF" : "5D5D5D"});
    }
    return lines;
}

} // namespace jade
