/*
 * Holds the client's picture of the bag and the two warehouses, each a map from slot to stack, and
 * answers queries from it. A list message replaces a whole store and an update message patches it;
 * the panels are told only after the store has changed. The bag always exists, perhaps empty,
 * whereas a warehouse is absent until its list arrives, and an update that comes earlier only
 * triggers a request. The queries read the bag and never the warehouses.
 */
#include "store/BagManager.h"

#include "engine/core/Census.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/bag/BagPanel.h"
#include "module/bag/WarehousePanel.h"
#include "module/forging/ForgingPanel.h"
#include "module/mainUI/MainUI.h"
#include "module/precious/PreciousWarehousePanel.h"
#include "module/promptBox/SpeedyEquipPanel.h"
#include "module/promptBox/TreasurePanel.h"
#include "module/shobak/ShobakEvents.h"
#include "store/StoreEvents.h"
#include "store/SystemSetManager.h"
#include "wire/Msg.h"
#include "wire/ServerMessages.h"

#include <ranges>

namespace jade {
namespace {

/// Removals come last, so a slot that is named in both lists ends up empty.
void change(ItemStore& store, const ItemList& stacks, const BagManager::Slots& removed) {
    for (const ItemPtr& stack : stacks) store[stack->index] = stack;
    for (const std::int64_t index : removed) store.erase(index);
}

ItemStore storeOf(const BagManager::Stacks& list) {
    ItemStore store;
    change(store, makeItems(list), {});
    return store;
}

/// A change to a warehouse that was never listed would leave a partial picture, so the list is asked for.
bool changeOrAsk(std::optional<ItemStore>& store, BagKind kind, const BagManager::Stacks& updateList,
                 const BagManager::Slots& delList) {
    // Without a store the content of this update is dropped. The result tells the caller whether
    // anything was patched, so that a panel is refreshed only when there is something new to show.
    if (store)
        change(*store, makeItems(updateList), delList);
    else
        Msg::bagList(kind);
    return store.has_value();
}

void offerForQuickUse(const ItemPtr& stack) {
    const auto row = BagManager::getItemDataById(stack->id);
    // Only the prompt is given up for an unknown item; bagUpdate stores the stack all the same.
    if (!row) return Log::error("the bag received the unknown item {}", stack->id);
    if (row->isEquip() || row->fastUse) SpeedyEquipPanel::viewNewEquip(stack);
}

auto bagStacks() {
    return std::views::values(BagManager::getBagDb());
}

// The field is a parameter so that grid and id share one search. The map is ordered by slot, so
// among several matches the lowest slot wins.
ItemPtr findStack(std::string ItemRecord::*field, std::string_view value) {
    for (const ItemPtr& stack : bagStacks())
        if ((*stack).*field == value) return stack;
    return nullptr;
}

bool isUpgraded(const ItemRecord& piece) {
    // Either level alone makes a piece upgraded, which keeps it out of the synthesis queries
    // below.
    return piece.strengLv() != 0 || piece.ghostLv() != 0;
}

} // namespace

BagManager::BagManager() {
    Census::track(this, "BagManager.bagDb", bagDb_);
    Census::track(this, "BagManager.groupNumList", groupNumList_);
}

const ItemStore& BagManager::getBagDb() {
    return instance().bagDb_;
}

// The pointer leads into the live store. It must not be kept across cleanUp, which destroys the
// store behind it.
const ItemStore* BagManager::getWarehouseDb() {
    const auto& store = instance().warehouseDb_;
    return store ? &*store : nullptr;
}

const ItemStore* BagManager::getPreciousWarehouseDb() {
    const auto& store = instance().preciouswarehouseDb_;
    return store ? &*store : nullptr;
}

ItemPtr BagManager::getItemDataByIndex(std::int64_t index) {
    const auto found = getBagDb().find(index);
    return found == getBagDb().end() ? nullptr : found->second;
}

ItemPtr BagManager::getItemDataByGrid(std::string_view grid) {
    return findStack(&ItemRecord::grid, grid);
}

ItemPtr BagManager::getItemById(std::string_view id) {
    return findStack(&ItemRecord::id, id);
}

std::optional<std::string> BagManager::getGridId(std::string_view itemId) {
    if (const ItemPtr stack = getItemById(itemId)) return stack->grid;
    return std::nullopt;
}

// Adds up every stack of the item: stacks of 99 and 5 give 104. The result is 0 when there is
// none.
std::int64_t BagManager::getPropExistTotal(std::string_view id) {
    std::int64_t total = 0;
    for (const ItemPtr& stack : bagStacks())
        if (stack->id == id) total += stack->cnt;
    return total;
}

ItemList BagManager::getEquipList() {
    ItemList pieces;
    // A stack without a catalogue row is left out, and getEuqipLevePeriod relies on that when it
    // reads the row again without a check.
    for (const ItemPtr& stack : bagStacks())
        if (const auto row = getItemDataById(stack->id); row && row->isEquip()) pieces.push_back(stack);
    return pieces;
}

const std::map<std::string, int, std::less<>>& BagManager::getBagGroupNum() {
    return instance().groupNumList_;
}

std::vector<std::string> BagManager::getEuqipLevePeriod(int minLv, std::optional<int> maxLv) {
    std::vector<std::string> keys;
    for (const ItemPtr& piece : getEquipList()) {
        const int level = getItemDataById(piece->id)->equipLevel;
        // Both bounds are inclusive. With 60 and 80 the levels 60 to 80 pass; without an upper
        // bound the lower one stands in for it, so 60 alone accepts only level 60.
        if (!isUpgraded(*piece) && level >= minLv && level <= maxLv.value_or(minLv))
            keys.push_back(piece->grid);
    }
    return keys;
}

std::int64_t BagManager::getEuqipCompose(std::string_view id) {
    const auto row = getItemDataById(id);
    if (!row) return 0;
    std::int64_t total = 0;
    for (const ItemPtr& stack : bagStacks())
        if (stack->id == id && !(row->isEquip() && isUpgraded(*stack))) total += stack->cnt;
    return total;
}

void BagManager::itemUse(std::string_view gridId, std::string_view itemId, std::int64_t cont) {
    // A larger amount is cut, not split: a call for 2000 asks for 1023 and the remainder is never
    // requested. The cool-down then starts without waiting for an answer.
    Msg::itemUse(gridId, itemId, std::min<std::int64_t>(cont, mostPerRequest));
    SystemSetManager::useItemCd(itemId);
}

void BagManager::bagList(const Stacks& list) {
    // The old map is replaced, not merged, so a slot that the new list does not name is empty
    // afterwards.
    instance().bagDb_ = storeOf(list);
    BagPanel::bagUpdate();
}

// Stacks are offered and stored one at a time, so the prompt for the second stack already sees the
// first in the bag. Removals follow when all are stored, and the panels and listeners come last
// because they must find the finished bag.
void BagManager::bagUpdate(const Stacks& updateList, const Slots& delList) {
    const ItemList stacks = makeItems(updateList);
    for (const ItemPtr& stack : stacks) {
        // The prompt sees the bag as it was before this stack. If it fails, the stack must still be stored.
        guard({"prompt", "quick use"}, [&] { offerForQuickUse(stack); });
        change(instance().bagDb_, {stack}, {});
    }
    change(instance().bagDb_, {}, delList);

    BagPanel::bagUpdate();
    ForgingPanel::updateBagEquip(stacks);
    TreasurePanel::checkHas();
    MainUI::instance().refreshQuickItem();
    EventManager::Notify(events::BagChangeNotify);
    EventManager::Notify(events::shobakApplyView);
}

void BagManager::warehouseList(const Stacks& list) {
    instance().warehouseDb_ = storeOf(list);
    WarehousePanel::bagUpdate();
}

void BagManager::warehouseUpdate(const Stacks& updateList, const Slots& delList) {
    if (changeOrAsk(instance().warehouseDb_, BagKind::Warehouse, updateList, delList))
        WarehousePanel::bagUpdate();
}

void BagManager::PreciouswarehouseList(const Stacks& list) {
    instance().preciouswarehouseDb_ = storeOf(list);
    PreciousWarehousePanel::bagUpdate();
}

void BagManager::PreciouswarehouseUpdate(const Stacks& updateList, const Slots& delList) {
    if (changeOrAsk(instance().preciouswarehouseDb_, BagKind::Precious, updateList, delList))
        PreciousWarehousePanel::bagUpdate();
}

void BagManager::bagGroupNum(const std::vector<server::GroupUse>& groupNum) {
    if (groupNum.empty()) return;
    auto& uses = instance().groupNumList_;
    // A list that is not empty is complete: a group it does not name loses its count. If a name
    // occurs twice, the later number stands.
    uses.clear();
    for (const server::GroupUse& group : groupNum) uses[group.groupName] = group.num;
}

void BagManager::setNewDayBagGroupNum() {
    // Has to clear the map itself, since an empty list sent to bagGroupNum changes nothing.
    instance().groupNumList_.clear();
}

void BagManager::cleanUp() {
    BagManager& self = instance();
    self.bagDb_.clear();
    self.groupNumList_.clear();
    // Reset and not merely cleared: an empty store would count as listed, and the next update
    // would patch it instead of asking for the list.
    self.warehouseDb_.reset();
    self.preciouswarehouseDb_.reset();
}

} // namespace jade
