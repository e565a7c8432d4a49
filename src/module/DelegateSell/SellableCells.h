#pragma once

#include "component/InstantController.h"
#include "component/PooledSlot.h"
#include "store/ItemRecord.h"

namespace jade {

inline constexpr PoolType<Node> TYPE_GRID_BG{"TYPE_GRID_BG"};
inline constexpr PoolType<Node> TYPE_DELETE_SELL{"TYPE_DELETE_SELL"};

/// The left half of the sell page: as many cells as the bag has slots, the first of which hold the stacks
/// that are not bound. It shows the bag as it was when it was last filled.
class SellableCells : public Object {
public:
    /// The selection's frame rests on `page` while nothing is selected.
    SellableCells(Node& page, Node& content, Callback<const ItemPtr&> onSelect);

    /// Refills the cells, and builds those that are missing over the next frames.
    void open();
    /// Reads the bag again. It stops the building of cells until the next opening.
    void refill();
    void hideFrame();
    void releaseButtons();
    /// Gives everything back to the pools.
    void clear();

private:
    struct Place {
        Ref<Node> cell;
        PooledSlot slot;
        Ref<Node> button;
    };

    void addCell(Node& cell);
    void fill(std::size_t position);
    void select(std::size_t position);
    void emptyCells();

    Ref<Node> page_, content_, frame_;
    Callback<const ItemPtr&> onSelect_;
    ItemList sellable_;
    std::vector<Place> places_;
    InstantController creator_;
};

} // namespace jade
