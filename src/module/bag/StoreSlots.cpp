/*
 * Draws a store of stacks into nodes that the constructor clones once. Each `draw` walks the whole
 * store, lets `fill` reuse or fetch a slot per stack, sets the marks, and then hides the slots
 * that got nothing.
 */
#include "module/bag/StoreSlots.h"

#include "component/Grid.h"
#include "engine/core/Log.h"
#include "module/promptBox/SpeedyEquipPanel.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"

namespace jade {

StoreSlots::StoreSlots(Node& original, int capacity, Callback<const ItemPtr&> onClick)
    : onClick_(std::move(onClick)) {
    for (int index = 1; index <= capacity; ++index) {
        Node& node = original.clone();
        node.setName(std::to_string(index));
        original.parent()->addChild(node);
        places_.push_back({node});
    }
    // Destroyed last, because the loop clones it and asks it for the parent.
    original.destroy();
}

void StoreSlots::draw(const std::map<std::int64_t, ItemPtr>& store, Marker markFurther) {
    std::vector<bool> isFilled(places_.size());
    for (const auto& [index, stack] : store) {
        const auto row = BagManager::getItemDataById(stack->id);
        if (!row || index < 1 || index > std::ssize(places_)) {
            Log::error("cannot draw the item {} in slot {}", stack->id, index);
            continue;
        }
        // Indices start at 1: with 100 places, index 1 is position 0 and index 100 is position 99.
        const auto position = static_cast<std::size_t>(index - 1);
        isFilled[position] = true;
        Grid& slot = fill(places_[position], stack);
        markStack(slot, *stack, *row);
        if (markFurther) markFurther(slot, *stack, *row);
    }
    // Emptied slots are hidden and stay with their node for the next `draw`.
    for (std::size_t i = 0; i < places_.size(); ++i)
        if (!isFilled[i] && places_[i].slot) places_[i].slot->SetActive(false);
}

void StoreSlots::markStack(Grid& slot, const ItemRecord& stack, const ItemRow& row) {
    SpeedyEquipPanel::addRoleAttr(stack.id) != 0 ? slot.setUp() : slot.setUnUp();
    if (row.isEquip() && !row.suits(PlayerManager::player().job)) slot.setBaptize();
}

Grid& StoreSlots::fill(Place& place, const ItemPtr& stack) {
    if (!place.slot) {
        place.slot = PoolManager::take(TYPE_GRID);
        place.node->addChild(*place.slot);
    }
    Grid& slot = *place.slot;
    slot.SetActive(true);
    slot.onInit(stack);
    // Set anew on each fill, since a reused slot would otherwise still report its earlier stack.
    slot.click = [onClick = onClick_, stack](Grid&) { onClick(stack); };
    return slot;
}

} // namespace jade
