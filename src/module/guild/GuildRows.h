#pragma once

#include "component/CellList.h"
#include "component/InstantController.h"

namespace jade {

/// The rows of one of the guild's lists: taken from their pool, made a first batch at once and then one every
/// second frame, and all given back before the next list is made, so that a list never holds two copies.
template <class T>
class GuildRows {
public:
    explicit GuildRows(const PoolType<T>& pool) : cells_(pool) {}
    GuildRows(const GuildRows&) = delete;

    /// Gives `onRow` each new row, its number from 1, and whether more will follow.
    void fill(Node& content, std::int64_t count, int beforeTotal, ItemCallback<T> onRow) {
        clear();
        const auto make = [this, content = Ref<Node>(content)]() -> T& { return cells_.add(*content); };
        creator_ = InstantController::of<T>(count, make, std::move(onRow), {.beforeTotal = beforeTotal});
    }
    /// Stops the making, and gives every row back.
    void clear() {
        creator_.stopCreate();
        cells_.clear();
    }
    void stop() { creator_.stopCreate(); }
    void remove(T& row) { cells_.remove(row); }
    std::vector<T*> rows() const { return cells_.cells(); }
    std::size_t size() const { return cells_.size(); }

private:
    CellList<T> cells_;
    InstantController creator_;
};

} // namespace jade
