/*
 * Fills a product's cell and keeps its id and row, so that a tap on Buy can hand both to
 * RechargePanel, which does the paying.
 */
#include "module/recharge/RechargerItem.h"

#include "component/Widgets.h"
#include "module/recharge/RechargePanel.h"
#include "module/recharge/RechargeTables.h"

#include <fmt/format.h>

namespace jade {

void RechargerItem::onInit(const std::string& id, const RowPtr<ChargeRow>& row) {
    id_ = id;
    row_ = row;
    find<Text>("Buy/Text").setText(fmt::format("￥{}", row->price));
    find<Text>("gold").setText(row->gold);
    find<Image>("icon").setUrl("UI/Icon/chongzhi/" + row->icon);
    // An empty rebate hides the whole badge, ground and text together.
    find<Node>("rebate").SetActive(!row->rebate.empty());
    find<Text>("rebate/Text").setText(row->rebate);
    find<Button>("Buy").setClick(this, &RechargerItem::onBuy);
}

void RechargerItem::onBuy() const {
    // A cell that has been given no row pays for nothing.
    if (row_) RechargePanel::instance().onRecharge(id_, *row_);
}

} // namespace jade
