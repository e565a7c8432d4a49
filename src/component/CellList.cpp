/*
 * Rows below `used_` are shown and those from it on are hidden spares, so cloning happens only
 * when a list outgrows its longest length so far.
 */
#include "component/CellList.h"

namespace jade {

RowList::RowList(Node& original) : original_(original) {
    original.SetActive(false);
}

Node& RowList::add() {
    if (used_ == rows_.size()) {
        Node& row = original_->clone();
        row.setName(std::to_string(used_ + 1));
        // Placing each copy after the newest one keeps sibling order equal to row order.
        const Node& previous = rows_.empty() ? *original_ : *rows_.back();
        original_->parent()->addChildAt(row, previous.siblingIndex() + 1);
        rows_.emplace_back(row);
    }
    Node& row = *rows_[used_++];
    row.SetActive(true);
    return row;
}

void RowList::clear() {
    while (used_ > 0) rows_[--used_]->SetActive(false);
}

Node& RowList::at(std::size_t index) const {
    ensure(index < used_, "a list of {} rows has no row {}", used_, index);
    return *rows_[index];
}

} // namespace jade
