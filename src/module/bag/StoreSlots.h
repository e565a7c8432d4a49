#pragma once

#include "engine/core/Callback.h"
#include "store/ItemRecord.h"

#include <map>

namespace jade {

class Grid;
class Node;
struct ItemRow;

/// The fixed grid in which a bag or a warehouse is drawn: the stack with index k lies in the node named k. A
/// node gets its item slot when it first holds something, and keeps it.
class StoreSlots {
public:
    /// Sets further marks on a stack's slot.
    using Marker = void (*)(Grid& slot, const ItemRecord& stack, const ItemRow& row);

    StoreSlots() = default;
    /// Puts `capacity` copies of `original` in its place.
    StoreSlots(Node& original, int capacity, Callback<const ItemPtr&> onClick);

    /// Marks a piece that is better than the one worn, and one of another class.
    static void markStack(Grid& slot, const ItemRecord& stack, const ItemRow& row);

    /// Marks the pieces that are better than those worn, and those of another class. A stack that has no node
    /// or no catalogue row is logged and left out.
    void draw(const std::map<std::int64_t, ItemPtr>& store, Marker markFurther = nullptr);

private:
    struct Place {
        Ref<Node> node;
        Ref<Grid> slot;
    };

    Grid& fill(Place& place, const ItemPtr& stack);

    std::vector<Place> places_;
    Callback<const ItemPtr&> onClick_;
};

} // namespace jade
