// Synthesis: a recipe's piece is made from pieces in the bag, once its server day has come.

#include "module/combination/CombinationTables.h"
#include "practice/features/Bag.h"
#include "practice/features/Calendar.h"
#include "store/BagManager.h"
#include "store/ItemTables.h"

namespace jade::practice {
namespace {

/// A stack that a synthesis may spend: it is neither strengthened nor filled with spirit.
bool isPlain(const BagGrid& stack) {
    return stack.equipData.strengLv == 0 && stack.equipData.ghostLv == 0;
}

// Equipment must be plain in either case. With conditionType 1 any equipment within the level
// range fits; otherwise the id must match.
bool fits(const EquipCompundRow& recipe, const BagGrid& stack) {
    const auto item = BagManager::getItemDataById(stack.id);
    if (!item || (item->isEquip() && !isPlain(stack))) return false;
    if (recipe.conditionType != 1) return stack.id == recipe.equipItem;
    if (recipe.level.empty() || !item->isEquip()) return false;
    // A single entry stands for that level alone: {40} takes 40, while {40, 60} takes 40 to 60.
    const int maxLv = recipe.level.size() >= 2 ? recipe.level[1] : recipe.level[0];
    return item->equipLevel >= recipe.level[0] && item->equipLevel <= maxLv;
}

void onCompound(Role& role, const request::equipCompound& request) {
    const auto recipe = excel::equipCompund.find(request.comId);
    require(recipe && (recipe->job == JOB_ANY || recipe->job == role.job), "没有这个合成配方");
    // A startDay of 0 means no wait; 3 refuses on day 2 and allows from day 3.
    require(recipe->startDay == 0 || recipe->startDay <= Calendar::serverDay(),
            fmt::format("开服第{}天开启", recipe->startDay));
    // Stacks are chosen first and removed only once enough are found, so a shortage leaves the bag
    // whole.
    std::vector<std::pair<std::int64_t, std::int64_t>> spent; // slot, count
    std::int64_t needed = recipe->equipNum;
    for (const auto& [index, stack] : Bag::stacks(role)) {
        if (needed == 0) break;
        if (!fits(*recipe, stack)) continue;
        // With 5 needed, stacks of 3 and 4 give 3 and then 2. Under conditionType 1 each fitting
        // stack gives one.
        const std::int64_t count = recipe->conditionType == 1 ? 1 : std::min(needed, stack.cnt);
        spent.emplace_back(index, count);
        needed -= count;
    }
    if (needed > 0) {
        // Sent before the refusal, which ends the handler.
        role.send(server::equipCompound{0});
        refuse("材料不足");
    }
    for (const auto& [index, count] : spent) Bag::remove(role, index, count);
    Bag::give(role, request.comId);
    role.send(server::equipCompound{1});
}

} // namespace

class Synthesis : public Feature<Synthesis> {
public:
    Synthesis() { on<request::equipCompound>(onCompound); }
};

PRACTICE_FEATURE(Synthesis)

} // namespace jade::practice
