/*
 * Lays the bag's unbound stacks over a grid of reusable cells. sellable_ and places_ run in
 * parallel: the stack at a position is shown by the place at the same position, and places beyond
 * the last stack stay empty. Cells outlive a refill, while slots and buttons are given back and
 * taken anew; clear gives up the cells too.
 */
#include "module/DelegateSell/SellableCells.h"

#include "engine/ui/Button.h"
#include "store/BagManager.h"
#include "store/ItemLookup.h"
#include "utils/DefineTables.h"
#include "utils/Loader.h"

namespace jade {

SellableCells::SellableCells(Node& page, Node& content, Callback<const ItemPtr&> onSelect)
    : page_(page), content_(content), frame_(Loader::load("UI/Prefab/DelegateSell/gridSelect")),
      onSelect_(std::move(onSelect)) {
    hideFrame();
}

void SellableCells::open() {
    refill();
    // Only the missing cells are built: with a capacity of 50 and 30 places, 20 are asked for.
    creator_ = CreateInstantController(
        Define::bagCap() - std::ssize(places_), "UI/Prefab/DelegateSell/ItemBg",
        {this, [this](Node& cell, int, bool) { addCell(cell); }}, {.beforeTotal = 1}, TYPE_GRID_BG);
}

void SellableCells::refill() {
    emptyCells();
    for (const auto& [index, stack] : BagManager::getBagDb())
        if (stack->bind == 0 && findItemOrLog(stack->id)) sellable_.push_back(stack);
    for (std::size_t position = 0; position < places_.size(); ++position) fill(position);
}

void SellableCells::addCell(Node& cell) {
    // The place must exist before fill, which looks it up by position.
    places_.push_back({cell});
    cell.setName(std::to_string(places_.size()));
    content_->addChild(cell);
    fill(places_.size() - 1);
}

void SellableCells::fill(std::size_t position) {
    if (position >= sellable_.size()) return;
    Place& place = places_.at(position);
    place.slot.in(place.cell->find<Node>("slot")).onInit(*sellable_[position]);

    place.button = PoolManager::take(TYPE_DELETE_SELL, "UI/Prefab/DelegateSell/Button");
    place.cell->addChild(*place.button);
    place.button->get<Button>().setClick(this, &SellableCells::select, position);
}

void SellableCells::select(std::size_t position) {
    // A button that went back to its pool keeps its click until it is taken again, and the stack that it
    // stood for may be gone by then.
    if (position >= sellable_.size() || !places_.at(position).button) return;
    places_.at(position).cell->addChild(*frame_);
    frame_->SetActive(true);
    onSelect_(sellable_.at(position));
}

void SellableCells::hideFrame() {
    frame_->SetActive(false);
    page_->addChild(*frame_);
}

void SellableCells::releaseButtons() {
    for (Place& place : places_)
        if (const Ref<Node> button = std::exchange(place.button, {}))
            PoolManager::push(TYPE_DELETE_SELL, *button);
}

void SellableCells::emptyCells() {
    // Stopped first, so that no new cell arrives while the places are being emptied.
    creator_.stopCreate();
    // The frame may be a child of a cell, so it moves back to the page before clear hands the
    // cells to their pool.
    hideFrame();
    releaseButtons();
    for (Place& place : places_) place.slot.release();
    sellable_.clear();
}

void SellableCells::clear() {
    emptyCells();
    for (const Place& place : std::exchange(places_, {})) PoolManager::push(TYPE_GRID_BG, *place.cell);
}

} // namespace jade
