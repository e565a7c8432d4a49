#pragma once

#include "component/GridSlotData.h"
#include "utils/Table.h"

namespace jade {

/// An item as the stores keep it and the windows pass it round: a stack, a worn piece, or no more than an id.
/// It is what an item slot holds, so a slot's data can be handed to whatever describes a piece.
using ItemRecord = GridSlotData;

/// A record, or none. Like a table's row it never changes and lasts as long as it is held: a store replaces
/// its record by another.
using ItemPtr = RowPtr<ItemRecord>;
using ItemList = std::vector<ItemPtr>;

inline ItemPtr makeItem(ItemRecord record) {
    return ItemPtr(std::make_shared<const ItemRecord>(std::move(record)));
}

/// From a BagGrid, an EquipSlot, a reward or any other record that names an item.
template <class Source>
ItemPtr makeItem(const Source& source) {
    return makeItem(ItemRecord::of(source));
}

template <class Source>
ItemList makeItems(const std::vector<Source>& sources) {
    ItemList items;
    items.reserve(sources.size());
    for (const Source& source : sources) items.push_back(makeItem(source));
    return items;
}

} // namespace jade
