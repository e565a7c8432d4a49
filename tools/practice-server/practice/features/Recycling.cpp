#include "module/bag/RecycleTables.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "store/BagManager.h"
#include "utils/Text.h"

namespace jade::practice {
namespace {

/// What the mine event exchanges for rewards.
constexpr std::string_view exchangeOre = "item_iron";

bool fallsUnder(const ItemRow& item, const ReceiveListRow& category) {
    const std::vector<std::string> bounds = split(category.conditionValue, "|");
    const auto isWithin = [&](int value) {
        return value >= toInteger(bounds.front()) && value <= toInteger(bounds.back());
    };
    if (category.openCondition > Calendar::serverDay()) return false;
    switch (category.recCondition) {
    case REC_CONDITION_LEVEL: return item.isEquip() && item.rebirth == 0 && isWithin(item.equipLevel);
    case REC_CONDITION_ZHUAN: return item.isEquip() && isWithin(item.rebirth);
    case REC_CONDITION_ITEMTYPE: return isWithin(item.type);
    }
    return false;
}

/// What a request would recycle: its filters keep back pieces not yet grown into, and upgraded ones. Whatever
/// has a yield, as its tips promise, is taken by the button of all equipment on any day, the pieces of a
/// rebirth too, before their own rows open.
template <class Request>
std::vector<BagGrid> recyclable(Role& role, const ReceiveListRow& category, const Request& filters) {
    std::vector<BagGrid> found;
    for (const auto& [slot, stack] : Bag::stacks(role)) {
        const auto item = BagManager::getItemDataById(stack.id);
        const bool isAhead = item->equipLevel > role.level || item->rebirth > role.zhuan;
        const bool isUpgraded = stack.equipData.strengLv > 0 || stack.equipData.ghostLv > 0;
        if ((filters.isLeve && isAhead) || (filters.isStrength && isUpgraded)) continue;
        if (excel::equipRecycle.find(stack.id) && fallsUnder(*item, category)) found.push_back(stack);
    }
    return found;
}

std::int64_t expOf(const std::vector<BagGrid>& stacks) {
    std::int64_t exp = 0;
    for (const BagGrid& stack : stacks) exp += excel::equipRecycle.at(stack.id)->exp * stack.cnt;
    return exp;
}

void onList(Role& role, const request::equipRecList& request) {
    server::equipRecList reply{.kuangdongState = Bag::count(role, exchangeOre) > 0};
    for (const auto& [key, category] : excel::ReceiveList) {
        const std::vector<BagGrid> stacks = recyclable(role, *category, request);
        reply.list.push_back({key, std::ssize(stacks)});
        if (!category->isList) reply.totalExp += expOf(stacks);
    }
    role.send(reply);
}

void onRecycle(Role& role, const request::equipRec& request) {
    const auto category = excel::ReceiveList.find(request.id);
    const std::vector<BagGrid> stacks =
        category ? recyclable(role, *category, request) : std::vector<BagGrid>();
    require(!stacks.empty(), "没有可回收的物品");

    std::map<std::string, std::int64_t> yields;
    for (const BagGrid& stack : stacks) {
        Bag::remove(role, stack.index);
        tell(Recycled{role, stack.id});
        for (const RewardItem& each : excel::equipRecycle.at(stack.id)->recycle)
            yields[each.itemId] += each.cnt * stack.cnt;
    }
    for (const auto& [itemId, count] : yields) Bag::give(role, itemId, count);
    Bag::give(role, ItemId::exp, expOf(stacks));
    role.send(server::equipRec{.state = 1, .exp = expOf(stacks)});
}

} // namespace

/// Turns equipment and ore into experience and materials.
class Recycling : public Feature<Recycling> {
public:
    Recycling() {
        on<request::equipRecList>(onList);
        on<request::equipRec>(onRecycle);
    }
};

PRACTICE_FEATURE(Recycling)

} // namespace jade::practice
