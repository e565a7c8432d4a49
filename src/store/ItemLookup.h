#pragma once

#include "store/ItemTables.h"

namespace jade {

/// The catalogue's row for an id from the server. A miss gives null, and logs one error line.
inline RowPtr<ItemRow> findItemOrLog(std::string_view id) {
    const RowPtr<ItemRow> piece = excel::equipItem.find(id);
    return piece ? piece : excel::Item.findOrLog(id);
}

} // namespace jade
