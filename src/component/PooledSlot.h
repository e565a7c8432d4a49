#pragma once

#include "component/Grid.h"

namespace jade {

/// The one item slot of a cell, which it borrows from the slots' pool only while it shows something.
class PooledSlot {
public:
    /// The slot, in the middle of `place`, and shrunk to fit a smaller place. It is taken from the pool if
    /// none is held.
    Grid& in(Node& place) {
        if (!slot_) slot_ = PoolManager::take(TYPE_GRID);
        if (slot_->node().parent() != &place) place.addChild(*slot_);
        const Vec2 room = place.getSize(), size = slot_->node().getSize();
        const bool isSmaller = room.x > 0 && room.y > 0 && (room.x < size.x || room.y < size.y);
        slot_->node().setScale(isSmaller ? std::min(room.x / size.x, room.y / size.y) : 1);
        return *slot_;
    }
    /// Does nothing when none is held.
    void release() {
        if (const Ref<Grid> slot = std::exchange(slot_, {})) PoolManager::push(TYPE_GRID, *slot);
    }

private:
    Ref<Grid> slot_;
};

} // namespace jade
