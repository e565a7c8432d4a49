/*
 * Shows the growth fund: a buy button with the remaining count, and a list of payout rows that can
 * be claimed one by one. Opening the view only sends a query; the reply reaches updateView, which
 * throws the old rows away, builds one cell for each flag that has a row, lets the cell work out
 * its state, and then orders the cells by it. Clicks change nothing locally, they only send a
 * message.
 */
#include "module/activity/CzlcView.h"

#include "component/Widgets.h"
#include "module/activity/ActivityModel.h"
#include "store/PlayerManager.h"
#include "utils/DefineTables.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr Color greyText = Color::rgb(0x717171);
constexpr Color greenText = Color::rgb(0x01F439);

// A part that is 0 is left out: zhuan 2 and lv 80 give "达到2转80级", zhuan 0 and lv 80 give "达到80级".
std::string conditionText(const CjlcRow& row) {
    std::string text = "达到";
    if (row.zhuan > 0) text += fmt::format("{}转", row.zhuan);
    if (row.lv > 0) text += fmt::format("{}级", row.lv);
    return text;
}

} // namespace

void CzlcItem::onInit(int id, const RowPtr<CjlcRow>& row) {
    czlcData_ = row;
    id_ = id;
    find<Text>("txtLevelDesc").setText(conditionText(*row));
    // Emptied first, so that running onInit again on the same cell does not double its items.
    profits_.clear();
    Node& list = find<Node>("profits");
    const std::pair<const std::string*, std::int64_t> payouts[] = {
        {&row->itemId1, row->itemCnt1}, {&row->itemId2, row->itemCnt2}, {&row->itemId3, row->itemCnt3}};
    for (const auto& [itemId, count] : payouts)
        if (!itemId->empty()) profits_.add(list).onInit(*itemId, count);
    find<Text>("txtTargetLabel").setText("未购买");
    Button& receive = find<Button>("Receive");
    receive.node().SetActive(false);
    receive.setClick(this, &CzlcItem::onReceive);
}

// Needs onInit first, since it reads czlcData_. The order of the tests matters: no purchase
// outweighs the flag, and a taken row stays taken whatever the level. zhuan and level must each be
// reached, so a player of zhuan 3 and level 10 does not meet a row of zhuan 2 and lv 80.
void CzlcItem::updateState(int hasBuy, int flag) {
    Text& label = find<Text>("txtTargetLabel");
    Node& receive = find<Node>("Receive");
    const PlayerRecord& player = PlayerManager::player();
    if (hasBuy == 0) {
        state_ = NotBought;
    } else if (flag == 1) {
        state_ = Taken;
    } else if (player.zhuan >= czlcData_->zhuan && player.level >= czlcData_->lv) {
        state_ = Claimable;
    } else {
        state_ = Unreached;
    }
    // The button and the label exclude each other, so the text set for a claimable row is never
    // seen.
    receive.SetActive(state_ == Claimable);
    label.node().SetActive(state_ != Claimable);
    label.setText(state_ == NotBought ? "未购买" : state_ == Taken ? "已达成" : "未达成");
    label.setColor(state_ == Taken ? greenText : greyText);
}

void CzlcItem::onReceive() {
    Msg::cjlcGet(id_);
}

void CzlcView::onInit(int) {
    find<Button>("buy").setClick(this, &CzlcView::onBuy);
    find<Text>("txtVipValue").setText(std::to_string(Define::cjlcBuyVipLv()));
    hasBuy_ = 0;
}

void CzlcView::requestServerData(int) {
    Msg::cjlcQuery();
}

void CzlcView::updateView(int hasBuy, const std::vector<int>& hasGet, std::int64_t canBuyCnt) {
    hasBuy_ = hasBuy;
    const bool bought = hasBuy == 1;
    find<Node>("buy").setDisable(bought);
    find<Image>("buy/czlcButLabel")
        .setUrl(bought ? "UI/NewServerActivityPanel/czlcBtnLabel2"
                       : "UI/NewServerActivityPanel/czlcButLabel");
    find<Node>("txtBuyNum").SetActive(!bought);
    find<Node>("txtBuyNumLabel").SetActive(!bought);
    if (!bought) find<Text>("txtBuyNum").setText(fmt::format("{}份", canBuyCnt));

    // Each flag names a row; a row without one is not shown, and a flag without a row is passed over.
    cjlcItemList_.clear();
    Node& content = find<Node>("list/Viewport/Content");
    std::vector<CzlcItem*> shown;
    for (std::size_t position = 0; position < hasGet.size(); ++position) {
        // Flags are positional and ids start at 1: hasGet[0] belongs to row 1.
        const int id = static_cast<int>(position) + 1;
        const auto row = ActivityModel::getCjlcCfg().find(id);
        if (!row) continue;
        CzlcItem& cell = cjlcItemList_.add(content);
        cell.onInit(id, row);
        cell.updateState(hasBuy, hasGet[position]);
        shown.push_back(&cell);
    }
    std::ranges::stable_sort(shown, [](const CzlcItem* a, const CzlcItem* b) {
        return std::pair(a->state(), a->id()) < std::pair(b->state(), b->id());
    });
    // Each cell in turn goes to the end of its siblings, which leaves them in sorted order. With
    // row 1 taken, row 2 claimable and row 3 unreached, the list reads 2, 3, 1.
    for (CzlcItem* cell : shown) cell->node().bringToFront();
}

void CzlcView::recoveryGrid() {
    cjlcItemList_.clear();
}

void CzlcView::onBuy() {
    if (hasBuy_ == 0) Msg::cjlcBuy();
}

} // namespace jade
