/*
 * Fills one cell from a trial's row and tints its cost by the points in hand.
 */
#include "module/blacksmith/BlacksmithItem.h"

#include "component/Widgets.h"

namespace jade {

void BlacksmithItem::onInit(RowPtr<EquipFubenRow> row) {
    itemData = std::move(row);
    // `row` has been moved from, so the lines below read `itemData` instead.
    find<Image>("title").setUrl(fmt::format("UI/blacksmith/itemTitle{}", itemData->etype));
    find<Image>("imgIcon").setUrl(fmt::format("UI/blacksmith/blacksmithIcon{}", itemData->etype));
    find<Text>("scoreNum").setText(std::to_string(itemData->score));
}

void BlacksmithItem::colourCost(std::int64_t points) {
    // A cell that has no row yet counts as unaffordable; a cost equal to the points is payable.
    const bool canPay = itemData && itemData->score <= points;
    find<Text>("scoreNum").setColor(canPay ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
}

} // namespace jade
