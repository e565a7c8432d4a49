#pragma once

#include "component/Grid.h"

namespace jade {

/// The one item slot of a cell, which it borrows from the slots' pool only while it shows something.
class PooledSlot {
public:
    /// The slot, in the middle of `place`. It is taken from the pool if none is held.
    Grid& in(Node& place) {
        if (!slot_) slot_ = PoolManager::take(TYPE_GRID);
        if (slot_->node().parent() != &place) place.addChild(*slot_);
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
