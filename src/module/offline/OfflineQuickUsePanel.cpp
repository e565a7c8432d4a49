/*
 * Lists the shop table's rows of one tab and gives each a button that fits what the bag holds. The
 * rows are built anew on each showing, so counts, prices and colours are those of that moment. A
 * click passes the request to the bag manager or to the server.
 */
#include "module/offline/OfflineQuickUsePanel.h"

#include "component/Widgets.h"
#include "module/shop/ShopTables.h"
#include "store/BagManager.h"
#include "store/ItemTables.h"
#include "store/PlayerManager.h"
#include "wire/Msg.h"

namespace jade {

void OfflineQuickUsePanel::onInit() {
    find<Button>("Close").setClick(this, &OfflineQuickUsePanel::hide);
    cells_ = RowList(find<Node>("list/Viewport/Content/cell"));
}

void OfflineQuickUsePanel::onShow() {
    cells_.clear();
    slots_.clear();
    for (const auto& [key, row] : excel::Shop) {
        if (row->tab != shopTab) continue;
        Node& cell = cells_.add();
        const auto item = excel::Item.find(row->itemId);
        // An item missing from the item table is listed under its id.
        cell.find<Text>("name").setText(item ? item->name : row->itemId);
        slots_.add(cell.find<Node>("icon")).onInit({.id = row->itemId});
        const ItemPtr owned = BagManager::getItemById(row->itemId);
        const bool has = owned != nullptr;
        cell.find<Node>("ownValue").SetActive(has);
        cell.find<Node>("costIcon").SetActive(!has);
        cell.find<Node>("costValue").SetActive(!has);
        Button& use = cell.find<Button>("Use");
        if (has) {
            cell.find<Text>("Use/Text").setText("使用");
            cell.find<Text>("ownValue")
                .setText(fmt::format("拥有: {}个", BagManager::getPropExistTotal(row->itemId)));
            // The handler runs long after this loop, so it holds copies of the grid and the id.
            use.setClick([grid = owned->grid, id = row->itemId] { BagManager::itemUse(grid, id, 1); });
        } else {
            cell.find<Text>("Use/Text").setText("购买使用");
            cell.find<Image>("costIcon").setUrl("UI/Common/" + row->moneyType);
            Text& price = cell.find<Text>("costValue");
            price.setText(row->discount);
            // A price equal to the balance in the row's own currency is still white; only a higher
            // one is red. The colour does not disable the button.
            price.setColor(row->discount <= PlayerManager::player().currency(row->moneyType)
                               ? Color{1, 1, 1, 1}
                               : Color{1, 0, 0, 1});
            use.setClick([id = row->itemId] { Msg::shopBuy(id, 1, shopTab, true); });
        }
    }
}

void OfflineQuickUsePanel::onHide() {
    slots_.clear();
}

} // namespace jade
