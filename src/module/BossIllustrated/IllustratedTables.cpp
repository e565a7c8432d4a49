/*
 * Reads the cost cells of the handbook's table and looks up an entry's attribute value by name.
 */
#include "module/BossIllustrated/IllustratedTables.h"

namespace jade {

HandbookCost HandbookCost::fromLiteral(const Literal& value) {
    if (value.isNumber()) return {};
    if (!value.isTable() || value.elements().size() < 2) value.failExpecting("{itemId, cnt} or 0");
    // Elements count from 1: the first is the item, the second the amount.
    return {.itemId = value[1].text(), .cnt = value[2].integer()};
}

std::int64_t HandbookRow::value() const {
    const Property* property = findProperty(attName);
    return property ? property->of(*this) : 0;
}

} // namespace jade
