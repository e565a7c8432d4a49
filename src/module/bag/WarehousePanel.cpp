#include "module/bag/WarehousePanel.h"

#include "engine/ui/Button.h"
#include "module/bag/BagPanel.h"
#include "module/bag/Tips/ItemPanel.h"
#include "store/BagManager.h"
#include "utils/DefineTables.h"
#include "wire/Msg.h"

namespace jade {

void WarehousePanel::onInit() {
    slots_ = {
        find<Node>("slots/Viewport/Content/slot"), Define::storeCap(), {this, &WarehousePanel::gridClick}};
    find<Button>("Close").setClick(this, &WarehousePanel::onClose);
    find<Button>("Sort").setClick([] { Msg::bagSort(getBagEnum()); });
}

void WarehousePanel::onShow() {
    // The server sends the warehouse only when asked, once per login.
    if (!BagManager::getWarehouseDb()) Msg::bagList(getBagEnum());
    bagUpdate();
}

void WarehousePanel::onHide() {
    if (BagPanel* bag = BagPanel::ifBuilt()) bag->setWhereOpen(BagMode::Plain);
}

void WarehousePanel::onClose() {
    hide();
    BagPanel::recentre();
}

void WarehousePanel::bagUpdate() {
    WarehousePanel* window = ifShown();
    if (!window) return;
    // Until the list has come it is drawn empty, or it would show what the last role kept here.
    const ItemStore* store = BagManager::getWarehouseDb();
    store ? window->slots_.draw(*store) : window->slots_.draw({});
}

void WarehousePanel::gridClick(const ItemPtr& stack) {
    ItemPanel::open(
        {.itemData = stack, .tipType = TipType::Sort, .bagEnum = getBagEnum(), .gridId = stack->index});
}

} // namespace jade
