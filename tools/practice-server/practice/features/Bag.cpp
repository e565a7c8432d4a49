/*
 * Holds each role's stacks by store and slot, and routes every gift either into a slot or to the
 * feature that keeps it as an amount. `pack` decides where a stack goes: it works out all changes
 * first and writes them only if everything fits. `put`, `remove` and `update` change a store and
 * send the client the slots concerned, while sorting sends the whole list. Refusals come before
 * the change they would prevent, and callers rely on that.
 */
#include "practice/features/Bag.h"

#include "practice/features/Levels.h"
#include "practice/features/Wallet.h"
#include "store/BagManager.h"
#include "utils/DefineTables.h"

namespace jade::practice {
namespace {

constexpr std::int64_t largestCount = std::numeric_limits<std::uint32_t>::max();

struct Belongings {
    std::map<BagKind, Bag::Stacks> stores;
    std::map<std::string, int> usesToday;
};

// The first access creates an empty store, so a new role needs no setup.
Bag::Stacks& storeOf(Role& role, BagKind kind) {
    return role.state<Belongings>().stores[kind];
}

BagKind kindOf(int bagEnum) {
    require(bagEnum >= static_cast<int>(BagKind::Bag), "没有这个背包");
    return static_cast<BagKind>(bagEnum);
}

int capacityOf(BagKind kind) {
    if (kind == BagKind::Bag) return Define::bagCap();
    return kind == BagKind::Warehouse ? Define::storeCap() : Define::digsStoreCap();
}

// Refuses an unknown id, so whatever goes through `pack` or the sort has a row.
RowPtr<ItemRow> rowOf(std::string_view itemId) {
    const auto row = BagManager::getItemDataById(itemId);
    require(row, "没有这个物品");
    return row;
}

/// An amount that the server keeps for the role, such as its cultivation: the feature that counts it takes
/// it, and it never lies in the bag.
bool isAmount(const ItemRow& row) {
    return row.type == TYPE_PROP && row.maxStackNumber == 1;
}

std::vector<server::GroupUse> usesOf(Role& role) {
    std::vector<server::GroupUse> uses;
    for (const auto& [group, num] : Bag::usesToday(role)) uses.push_back({group, num});
    return uses;
}

void sendList(Role& role, BagKind kind) {
    server::bagList reply{.bagEnum = static_cast<int>(kind), .groupNum = usesOf(role)};
    for (const auto& [slot, stack] : storeOf(role, kind)) reply.list.push_back(stack);
    role.send(reply);
}

void sendChange(Role& role, BagKind kind, std::vector<BagGrid> changed,
                std::vector<std::int64_t> emptied = {}) {
    role.send(
        server::bagUpdate{static_cast<int>(kind), std::move(changed), std::move(emptied), usesOf(role)});
}

/// Equipment comes first, and the better before the worse.
auto sortKey(const BagGrid& stack) {
    // Smaller keys come first, hence the negated numbers: quality 5 becomes -5 and precedes -3.
    // The id comes last and keeps equal items side by side.
    const auto row = rowOf(stack.id);
    return std::tuple(!row->isEquip(), -row->type, -row->quality, stack.id);
}

void onDiscard(Role& role, const request::bagDel& request) {
    const BagKind kind = kindOf(request.bagEnum);
    const BagGrid stack = Bag::byKey(role, request.grid, kind);
    // A `delNum` of 0 means the whole stack: of 12 pieces, 0 discards all 12 and 5 leaves 7.
    // `remove` refuses a negative number or one that is too large.
    Bag::remove(role, stack.index, request.delNum == 0 ? stack.cnt : request.delNum, kind);
}

void packStarterKit(const RoleCreated& created) {
    Bag::give(created.role, "item_healing_P", 30, true);
    Bag::give(created.role, "item_Back", 5, true);
    Bag::give(created.role, "item_random", 5, true);
}

} // namespace

Bag::Bag() {
    on<request::bagList>(
        [](Role& role, const request::bagList& request) { sendList(role, kindOf(request.bagEnum)); });
    on<request::bagSort>(&Bag::onSort);
    on<request::bagDel>(onDiscard);
    on<request::bagPutToStore>([](Role& role, const request::bagPutToStore& request) {
        move(role, request.index, BagKind::Bag, BagKind::Warehouse);
    });
    on<request::bagPutFromStore>([](Role& role, const request::bagPutFromStore& request) {
        move(role, request.index, BagKind::Warehouse, BagKind::Bag);
    });
    listen<RoleCreated>(packStarterKit);
    command("item ID [COUNT]", [](Role& role, Arguments& line) {
        const std::string itemId = line.word();
        give(role, itemId, line.number(1, largestCount, 1));
    });

    // These items never reach `pack`. Each has a function that credits the count to the role, and
    // `keepAsAmount` adds more of them for other features.
    amounts_.emplace(ItemId::exp, Levels::gainExp);
    for (const std::string_view itemId : {ItemId::gold, ItemId::bindGold, ItemId::money, ItemId::bindMoney})
        amounts_.emplace(itemId, [itemId](Role& role, std::int64_t count) {
            Wallet::earn(role, Wallet::currencyOf(itemId).value(), count);
        });
}

void Bag::give(Role& role, std::string_view itemId, std::int64_t count, bool isBound) {
    give(role, {{.itemId = std::string(itemId), .cnt = count, .bind = isBound}});
}

void Bag::give(Role& role, const RewardList& rewards) {
    Bag& self = instance();
    RewardList gifts = rewardsFor(static_cast<Job>(role.job), rewards);
    // Entries without a positive count are dropped here, so no credit function and no `ItemGained`
    // listener sees them.
    std::erase_if(gifts, [](const RewardItem& gift) { return gift.cnt <= 0; });
    const auto stackOf = [](const RewardItem& gift) {
        return BagGrid{.id = gift.itemId,
                       .bind = gift.bind,
                       .cnt = gift.cnt,
                       .equipData = gift.equipData.value_or(EquipData())};
    };

    // Packs the whole reward into a copy first. If one slot is free and two gifts need one each,
    // the second refuses here, before the role has received anything. The trial uses up key
    // numbers too, so keys are unique but not consecutive.
    Stacks trial = stacks(role);
    for (const RewardItem& gift : gifts)
        if (!self.amounts_.contains(gift.itemId)) self.pack(trial, BagKind::Bag, stackOf(gift));

    for (const RewardItem& gift : gifts) {
        const auto amount = self.amounts_.find(gift.itemId);
        amount == self.amounts_.end() ? put(role, stackOf(gift)) : amount->second(role, gift.cnt);
        // Told after each gift has arrived, so a listener that looks at the bag sees it there.
        tell(ItemGained{role, gift.itemId, gift.cnt});
    }
}

void Bag::take(Role& role, std::string_view itemId, std::int64_t count) {
    require(Bag::count(role, itemId) >= count, "道具不足");
    // Walks over a copy, because `remove` erases emptied slots from the store itself. Taking 15
    // from stacks of 10 and 8 removes 10, then 5, and leaves 3.
    for (const auto& [slot, stack] : Stacks(stacks(role)))
        if (stack.id == itemId && count > 0) count -= remove(role, slot, std::min(count, stack.cnt)).cnt;
}

std::int64_t Bag::count(Role& role, std::string_view itemId) {
    std::int64_t total = 0;
    for (const auto& [slot, stack] : stacks(role))
        if (stack.id == itemId) total += stack.cnt;
    return total;
}

// Assigns, so a later call for the same item replaces the earlier function.
void Bag::keepAsAmount(std::string itemId, Credit credit) {
    instance().amounts_[std::move(itemId)] = std::move(credit);
}

const Bag::Stacks& Bag::stacks(Role& role, BagKind kind) {
    return storeOf(role, kind);
}

int Bag::freeSlots(Role& role, BagKind kind) {
    return capacityOf(kind) - static_cast<int>(stacks(role, kind).size());
}

// Gives a copy. Changing it has no effect on the store until it is passed to `update`.
BagGrid Bag::at(Role& role, std::int64_t index, BagKind kind) {
    require(stacks(role, kind).contains(index), "物品不存在");
    return stacks(role, kind).at(index);
}

BagGrid Bag::byKey(Role& role, std::string_view grid, BagKind kind) {
    for (const auto& [slot, stack] : stacks(role, kind))
        if (stack.grid == grid) return stack;
    refuse("物品不存在");
}

void Bag::put(Role& role, const BagGrid& stack, BagKind kind) {
    sendChange(role, kind, instance().pack(storeOf(role, kind), kind, stack));
}

std::vector<BagGrid> Bag::pack(Stacks& store, BagKind kind, const BagGrid& stack, bool keepsKey) {
    const auto row = rowOf(stack.id);
    // A stack of it would be a count that its window never shows, and that the player could only throw away.
    ensure(!isAmount(*row), "no feature keeps the amount {}", stack.id);
    // With a limit of 99, a matching heap of 90 and 120 to add, 9 fill up the heap, 99 go into the
    // lowest free slot and 12 into the next.
    const std::int64_t limit = row->maxStackNumber;
    std::int64_t left = stack.cnt;
    // Starts out true unless the key is to be kept. Then only the first new heap receives the old
    // key, and further ones get fresh keys, so no two share one.
    bool keyIsUsed = !keepsKey;
    std::vector<BagGrid> changed;
    // Works on copies and collects them in `changed`. A full heap, or nothing left to place, adds
    // nothing.
    const auto topUp = [&](BagGrid heap) {
        const std::int64_t added = std::min(left, limit - heap.cnt);
        if (added <= 0) return;
        left -= added;
        heap.cnt += added;
        changed.push_back(std::move(heap));
    };
    // Heaps merge only when binding and expiry agree too, since a heap has just one of each.
    for (const auto& [slot, heap] : store)
        if (heap.id == stack.id && heap.bind == stack.bind && heap.time == stack.time) topUp(heap);
    for (int slot = 1; left > 0 && slot <= capacityOf(kind); ++slot)
        if (!store.contains(slot))
            topUp({std::exchange(keyIsUsed, true) ? fmt::format("g{}", ++stacksMade_) : stack.grid, stack.id,
                   slot, stack.bind, 0, stack.time, stack.equipData});
    // The store is still untouched at this point, so a refusal leaves no part of the stack behind.
    require(left == 0, kind == BagKind::Bag ? "背包空间不足" : "仓库空间不足");

    for (const BagGrid& heap : changed) store[heap.index] = heap;
    return changed;
}

BagGrid Bag::remove(Role& role, std::int64_t index, std::optional<std::int64_t> count, BagKind kind) {
    BagGrid taken = at(role, index, kind), rest = taken;
    taken.cnt = count.value_or(taken.cnt);
    rest.cnt -= taken.cnt;
    // Rejects a count of 0 or less as well as more than the stack holds. Without a count, the
    // whole stack is taken.
    require(taken.cnt > 0 && rest.cnt >= 0, "道具不足");
    if (rest.cnt > 0) {
        update(role, rest, kind);
    } else {
        // An emptied slot is erased, not kept at 0: `freeSlots` counts entries, and `pack` looks
        // for missing ones.
        storeOf(role, kind).erase(index);
        sendChange(role, kind, {}, {index});
    }
    return taken;
}

void Bag::update(Role& role, const BagGrid& stack, BagKind kind) {
    // `at` throws for an empty slot, so this can replace a stack but not create one.
    storeOf(role, kind).at(stack.index) = stack;
    sendChange(role, kind, {stack});
}

void Bag::move(Role& role, std::int64_t index, BagKind from, BagKind to) {
    // Puts before it removes: if the target has no room, `put` refuses and the stack is still in
    // its old place.
    put(role, at(role, index, from), to);
    remove(role, index, {}, from);
}

// Gives the map itself, so callers count their uses in it directly. Nothing is sent from here.
std::map<std::string, int>& Bag::usesToday(Role& role) {
    return role.state<Belongings>().usesToday;
}

void Bag::onSort(Role& role, const request::bagSort& request) {
    const BagKind kind = kindOf(request.bagEnum);
    std::vector<BagGrid> all;
    for (const auto& [slot, stack] : stacks(role, kind)) all.push_back(stack);
    std::ranges::stable_sort(all, {}, sortKey);

    // Packing into an empty store closes gaps and also joins split heaps: two of 5 become one of
    // 10 if the limit allows. The real store is replaced only after every stack has found its
    // place.
    Stacks sorted;
    // A stack that moves keeps its key, as the client follows a piece by it.
    for (const BagGrid& stack : all) pack(sorted, kind, stack, true);
    storeOf(role, kind) = std::move(sorted);
    sendList(role, kind);
}

PRACTICE_FEATURE(Bag)

} // namespace jade::practice
