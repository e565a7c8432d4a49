/*
 * Shows one hunting ground and, on a tap, looks its row up again by key, asks for the trip and
 * closes the teleporter only if the request went out.
 */
#include "module/transferNpc/MapItem.h"

#include "common/SceneTables.h"
#include "component/Widgets.h"
#include "module/transferNpc/TransferNpcPanel.h"

namespace jade {

void MapItem::onInit(int key, const TransferRow& row, const std::string& grid, const std::string& itemId) {
    key_ = key;
    grid_ = grid;
    itemId_ = itemId;
    find<Text>("Map/Text1").setText(TransferNpcPanel::labelOf(row));
    find<Button>("Map").setClick(this, &MapItem::onChoose);
}

void MapItem::onChoose() const {
    const auto row = excel::transfer.findOrLog(key_);
    if (row && TransferNpcPanel::travel(key_, *row, grid_, itemId_)) TransferNpcPanel::hideIfShown();
}

} // namespace jade
