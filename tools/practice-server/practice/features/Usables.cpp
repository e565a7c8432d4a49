/*
 * Turns the use of an item into an effect, chosen by the first word of the item's clickClosure.
 * Bag uses and purchases used at once both go through apply, which checks level and daily limit,
 * runs the effect, and only then counts the use and takes the items. Other features add their
 * effects through define, and a refusal is an exception that leaves the later steps undone.
 */
#include "practice/features/Usables.h"

#include "common/Drop.h"
#include "module/vip/VipTables.h"
#include "practice/features/Accounts.h"
#include "practice/features/Bag.h"
#include "store/BagManager.h"

namespace jade::practice {
namespace {

// Items of the group item_bars take their limit from the role's VIP row, and fall back on their
// own when there is no such row.
int dailyLimit(const Role& role, const ItemRow& row) {
    const auto vip = row.group == "item_bars" ? excel::Vip.find(role.vipLv) : nullptr;
    return vip ? vip->gold_brick : row.canUseCntPerDay;
}

void drink(Role& role, const Usables::Use& use) {
    const auto& potion = use.row.spobj;
    tell(Healing{role, potion.at(1).integer() * use.count, potion.at(2).integer() * use.count});
}

void cashIn(Role& role, const Usables::Use& use) {
    Bag::give(role, use.row.spobj.at(1).text(), use.row.spobj.at(2).integer() * use.count);
}

void unwrap(Role& role, const Usables::Use& use) {
    require(use.count == 1, "一次只能打开一个");
    // A package without a drop for this job gives an empty list rather than a refusal.
    Bag::give(role, drop::getDrop(static_cast<Job>(role.job), use.itemId).value_or(RewardList()));
}

void onUse(Role& role, const request::itemUse& request) {
    Usables::use(role, Bag::byKey(role, request.gridId), request.cnt);
}

void onRename(Role& role, const request::roleRename& request) {
    const BagGrid card = Bag::byKey(role, request.gridId);
    require(card.id == "item_rename", "需要改名卡");
    // Checked before the card is removed, so a refused name does not cost it.
    Accounts::instance().checkName(request.name);
    Bag::remove(role, card.index, 1);
    role.name = request.name;
    role.send(server::roleRename{.name = role.name});
}

} // namespace

Usables::Usables() : actions_{{"hpMp", {drink}}, {"libao", {cashIn}}, {"libao2", {unwrap}}} {
    on<request::itemUse>(onUse);
    on<request::roleRename>(onRename);
    listen<DayBegan>([](const DayBegan&) {
        for (Role* role : Accounts::instance().all()) Bag::usesToday(*role).clear();
    });
}

void Usables::define(std::string action, Effect effect, bool paysItself) {
    instance().actions_[std::move(action)] = {std::move(effect), paysItself};
}

// The stack comes by value, so its id and index hold even if the effect changes the bag.
void Usables::use(Role& role, BagGrid stack, std::int64_t count) {
    require(count > 0 && count <= stack.cnt, "使用数量不正确");
    apply(role, stack.id, count, [&] { Bag::remove(role, stack.index, count); });
}

void Usables::useBought(Role& role, const std::string& itemId, std::int64_t count, bool isBound) {
    require(count > 0, "使用数量不正确");
    if (!action(itemId).paysItself) return apply(role, itemId, count, [] {});
    // The effect takes what it costs from the bag, so what was bought lies there a moment, and goes when the
    // effect refuses.
    Bag::give(role, itemId, count, isBound);
    try {
        apply(role, itemId, count, [] {});
    } catch (const Refusal&) {
        // The refusal is passed on after the items are taken back, so that Wallet::chargeFor stops
        // before it takes the price.
        Bag::take(role, itemId, count);
        throw;
    }
}

const Usables::Action& Usables::action(std::string_view itemId) {
    const StringMap<Action>& actions = instance().actions_;
    const auto row = BagManager::getItemDataById(itemId);
    require(row, "没有这个物品");
    const auto found = row->clickClosure.empty() ? actions.end() : actions.find(row->clickClosure[0].text());
    require(found != actions.end(), "这个物品不能在这里使用");
    return found->second;
}

void Usables::apply(Role& role, const std::string& itemId, std::int64_t count,
                    const std::function<void()>& take) {
    const Action& chosen = action(itemId);
    const auto row = BagManager::getItemDataById(itemId);
    require(role.zhuan >= row->rebirth, "转生等级不足");
    require(role.level >= row->level, "等级不足");

    // Items of one group share a daily count; an item without a group is counted under its own id.
    const std::string& group = row->group.empty() ? itemId : row->group;
    const int limit = dailyLimit(role, *row);
    std::map<std::string, int>& uses = Bag::usesToday(role);
    const int total = (uses.contains(group) ? uses.at(group) : 0) + static_cast<int>(count);
    // A limit of 0 means none. With a limit of 5 and 3 used today, 2 more pass and 3 are refused.
    require(limit == 0 || total <= limit, "今日使用次数已达上限");

    chosen.effect(role, {itemId, *row, count});
    if (limit > 0) uses[group] = total;
    if (!chosen.paysItself) take();
    role.send(server::itemUse{.state = 1});
}

PRACTICE_FEATURE(Usables)

} // namespace jade::practice
