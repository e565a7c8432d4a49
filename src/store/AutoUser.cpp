/*
 * Turns reports of health and mana into requests to use an item. A report is compared with the
 * player's thresholds, and a potion or stone goes out through useOne if its ready flag is set and
 * the bag holds one. onItemUsed clears the flag that belongs to the item, and a one-shot timer
 * sets it again. All potions share one flag, while each stone has its own flag and latch.
 */
#include "store/AutoUser.h"

#include "scene/GameScene.h"
#include "scene/obj/ObjHuman.h"
#include "store/BagManager.h"
#include "store/SystemSetManager.h"
#include "utils/Timer.h"

namespace jade {
namespace {

/// Added to a cool-down, so that the server's own is surely over.
constexpr double coolDownMargin = 1;

/// Thresholds are compared as fractions: 0.29 times 100 would fall short of 29.
double fractionOf(int percent) {
    return percent / 100.0;
}

/// False when the bag has none.
bool useOne(std::string_view itemId) {
    const std::optional<std::string> grid = BagManager::getGridId(itemId);
    // A stack whose count is 0 still has a key, so the total is checked as well.
    if (!grid || BagManager::getPropExistTotal(itemId) < 1) return false;
    BagManager::itemUse(*grid, itemId, 1);
    return true;
}

bool isPotion(std::string_view itemId) {
    for (const auto& [key, row] : excel::AutoUse)
        if (row->itemId == itemId) return true;
    return false;
}

double coolDownOf(std::string_view itemId) {
    const auto item = BagManager::getItemDataById(itemId);
    // The margin is added only to a real cool-down: 5 becomes 6, but 0 and an unknown item stay at
    // 0.
    return item && item->coolCD > 0 ? item->coolCD + coolDownMargin : 0;
}

} // namespace

void AutoUser::onHealth(double proportion) {
    // Remembered for onMana, which receives no health and must not spend a potion on a dead hero.
    isHeroDead_ = proportion <= 0;
    if (isHeroDead_) return;
    if (proportion < fractionOf(SystemSetManager::getUseHpPercent())) usePotion(AutoUseRow::Type::Health);
    useStone(random_, proportion, SystemSetManager::getUseHpRandom());
    useStone(back_, proportion, SystemSetManager::getUseHpBack());
}

void AutoUser::onMana(double proportion) {
    if (!isHeroDead_ && proportion < fractionOf(SystemSetManager::getUseMpPercent()))
        usePotion(AutoUseRow::Type::Mana);
}

void AutoUser::usePotion(AutoUseRow::Type type) {
    if (!isPotionReady_) return;
    // Rows are tried in table order, and the first item that the bag can supply ends the search,
    // so one call uses at most one potion.
    for (const auto& [key, row] : excel::AutoUse)
        if (row->type == type && useOne(row->itemId)) return;
}

void AutoUser::useStone(Stone& stone, double proportion, int percent) {
    // At 30 percent, 0.29 uses a stone and latches, 0.31 releases the latch, and exactly 0.30
    // changes nothing. The latch takes the result of useOne, so a bag without the stone leaves it
    // open and the next report tries again.
    if (proportion > fractionOf(percent))
        stone.isLatched = false;
    else if (proportion < fractionOf(percent) && stone.isReady && !stone.isLatched)
        stone.isLatched = useOne(stone.itemId);
}

void AutoUser::onItemUsed(std::string_view itemId) {
    const auto coolDown = [&](bool& isReady, void (AutoUser::*recover)()) {
        isReady = false;
        Timer::once({this, recover}, coolDownOf(itemId));
    };
    if (itemId == random_.itemId)
        coolDown(random_.isReady, &AutoUser::recoveryRandomCd);
    else if (itemId == back_.itemId)
        coolDown(back_.isReady, &AutoUser::recoveryBackCd);
    else if (isPotion(itemId))
        coolDown(isPotionReady_, &AutoUser::recoveryHpCd);
}

void AutoUser::recoveryHpCd() {
    isPotionReady_ = true;
    const ObjHuman* hero = GameScene::hero();
    if (!hero) return;
    // Looks again at once, since health may still be low with no new report on its way. Health
    // goes first because it refreshes isHeroDead_, which onMana reads.
    onHealth(Obj::fillOf(hero->hp(), hero->maxHp));
    if (hero->maxMp > 0) onMana(Obj::fillOf(hero->mp(), hero->maxMp));
}

} // namespace jade
