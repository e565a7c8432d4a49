#include "practice/features/Bag.h"

#include "practice/features/Levels.h"
#include "practice/features/Wallet.h"
#include "utils/DefineTables.h"

namespace jade::practice {
namespace {

constexpr int theBag = 1;

/// By slot, from 1.
struct Stacks : std::map<std::int64_t, BagGrid> {};

std::int64_t stackLimit(std::string_view itemId) {
    return itemId.starts_with("equip_") ? 1 : 999;
}

void onList(Role& role, const request::bagList& request) {
    server::bagList reply{.bagEnum = request.bagEnum};
    if (request.bagEnum == theBag)
        for (const auto& [slot, stack] : role.state<Stacks>()) reply.list.push_back(stack);
    role.send(reply);
}

} // namespace

Bag::Bag() {
    on<request::bagList>(onList);
    command("item ID [COUNT]", [](Role& role, Arguments& line) {
        const std::string itemId = line.word();
        give(role, itemId, line.number(1, std::numeric_limits<std::uint32_t>::max(), 1));
    });
}

void Bag::give(Role& role, std::string_view itemId, std::int64_t count, bool isBound) {
    if (count <= 0) return;
    if (const auto currency = Wallet::currencyOf(itemId))
        Wallet::earn(role, *currency, count);
    else if (itemId == "item_exp")
        Levels::gainExp(role, count);
    else
        instance().store(role, itemId, count, isBound);
    tell(ItemGained{role, std::string(itemId), count});
}

void Bag::store(Role& role, std::string_view itemId, std::int64_t count, bool isBound) {
    const std::int64_t limit = stackLimit(itemId);
    Stacks& stacks = role.state<Stacks>();
    server::bagUpdate change{.bagEnum = theBag};
    const auto fill = [&](BagGrid stack) {
        const std::int64_t added = std::min(count, limit - stack.cnt);
        if (added <= 0) return;
        count -= added;
        stack.cnt += added;
        change.updateList.push_back(std::move(stack));
    };
    for (const auto& [slot, stack] : stacks)
        if (stack.id == itemId && stack.bind == int{isBound}) fill(stack);
    for (int slot = 1; slot <= Define::bagCap() && count > 0; ++slot)
        if (!stacks.contains(slot))
            fill({.grid = fmt::format("g{}", ++stacksMade_),
                  .id = std::string(itemId),
                  .index = slot,
                  .bind = isBound});
    require(count == 0, "背包空间不足");

    for (const BagGrid& stack : change.updateList) stacks[stack.index] = stack;
    role.send(change);
}

void Bag::take(Role& role, std::string_view itemId, std::int64_t count) {
    require(Bag::count(role, itemId) >= count, "道具不足");
    Stacks& stacks = role.state<Stacks>();
    server::bagUpdate change{.bagEnum = theBag};
    for (auto& [slot, stack] : stacks) {
        if (stack.id != itemId || count <= 0) continue;
        const std::int64_t taken = std::min(count, stack.cnt);
        count -= taken;
        stack.cnt -= taken;
        stack.cnt > 0 ? change.updateList.push_back(stack) : change.delList.push_back(slot);
    }
    for (const std::int64_t slot : change.delList) stacks.erase(slot);
    role.send(change);
}

std::int64_t Bag::count(Role& role, std::string_view itemId) {
    std::int64_t total = 0;
    for (const auto& [slot, stack] : role.state<Stacks>())
        if (stack.id == itemId) total += stack.cnt;
    return total;
}

PRACTICE_FEATURE(Bag)

} // namespace jade::practice
