/*
 * Draws the warehouse store into a fixed number of slots, or asks the server for the list when
 * there is no store yet. The buttons only send requests; the page itself changes when redraw runs
 * again, from onShow or bagUpdate.
 */
#include "module/precious/PreciousWarehousePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "module/bag/Tips/ItemPanel.h"
#include "store/BagManager.h"
#include "utils/DefineTables.h"
#include "wire/Msg.h"

#include <fmt/format.h>

namespace jade {

void PreciousWarehousePanel::onInit() {
    // The slots and the total in the count line use the same capacity, so the two must change
    // together.
    listIcon_ = {find<Node>("gbRightbg/Grid/Item"),
                 Define::digsStoreCap(),
                 {this, &PreciousWarehousePanel::gridClick}};
    find<Button>("extract").setClick([] { Msg::bagPutallFromDigsStore(); });
    find<Button>("use").setClick([] { Msg::digsUseExp(); });
    find<Button>("sort").setClick([] { Msg::bagSort(getBagEnum()); });
}

void PreciousWarehousePanel::onShow() {
    redraw();
}

void PreciousWarehousePanel::bagUpdate() {
    // A hidden page can be skipped here, because onShow redraws it when it next appears.
    if (PreciousWarehousePanel* page = ifShown()) page->redraw();
}

void PreciousWarehousePanel::redraw() {
    const ItemStore* store = BagManager::getPreciousWarehouseDb();
    // The server sends the list only when asked, once per login; until then the page shows nothing.
    if (!store) {
        listIcon_.draw({});
        Msg::bagList(getBagEnum());
        return;
    }
    listIcon_.draw(*store);
    find<Text>("num").setText(fmt::format("{}/{}", store->size(), Define::digsStoreCap()));
}

void PreciousWarehousePanel::gridClick(const ItemPtr& stack) {
    ItemPanel::open({.itemData = stack,
                     .tipType = TipType::PreciousSort,
                     .bagEnum = getBagEnum(),
                     .gridId = stack->index});
}

} // namespace jade
