/*
 * Runs the bag window and decides which panel stands beside it. Each opener first closes the rival
 * panels, then shows the bag in a BagMode through showIn, and lastly places both windows with
 * placeBeside. The mode in whereOpen_ steers gridClick until the bag is hidden. Recycling and the
 * warehouse are checked for a VIP privilege at their buttons, not in the openers, so other callers
 * of the openers bypass that check.
 */
#include "module/bag/BagPanel.h"

#include "common/SceneTables.h"
#include "component/Grid.h"
#include "component/Widgets.h"
#include "module/bag/ItemUse.h"
#include "module/bag/QuickBuy.h"
#include "module/bag/ReceiveView.h"
#include "module/bag/Tips/ItemPanel.h"
#include "module/bag/Tips/ItemTipsProxy.h"
#include "module/bag/WarehousePanel.h"
#include "module/deal/DealPanel.h"
#include "module/mainUI/MainUI.h"
#include "module/misc/MsgPanel.h"
#include "module/push/PushPanel.h"
#include "module/recharge/RechargePanel.h"
#include "module/vip/VipTables.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "utils/DefineTables.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr float bagBesidePanelX = -250, sidePanelX = 300;

void moveTo(Node& window, float x) {
    window.setPos(x, window.getPos().y);
}

template <class SidePanel>
void showBeside() {
    SidePanel& panel = SidePanel::instance();
    panel.show();
    BagPanel::placeBeside(panel);
}

// The member pointer picks the currency, so the four update methods share this body. Nothing needs
// to be remembered while the bag is hidden, because onShow writes all four amounts again through
// bagUpdate.
void writeCurrency(std::string_view label, std::int64_t PlayerRecord::*amount) {
    if (const BagPanel* bag = BagPanel::ifShown())
        bag->find<Text>(label).setText(PlayerManager::player().*amount);
}

// No count for today is not the same as zero: it skips the limit altogether. With a limit of 3, a
// count of 2 still invites use and a count of 3 does not.
bool invitesUse(const ItemRecord& stack, const ItemRow& row) {
    if (!row.red || row.level > PlayerManager::player().level) return false;
    const std::optional<int> used = ItemUse::usedToday(stack.id, row);
    return !used || *used < ItemUse::dailyLimit(row);
}

void markUseAndExpiry(Grid& slot, const ItemRecord& stack, const ItemRow& row) {
    invitesUse(stack, row) ? slot.setRed() : slot.setUnRed();
    if (stack.time > 0) slot.setTime();
}

// Both conditions must hold, so with a leastLevel of 2 a player at level 1 is refused whatever his
// row grants. A level without a row has no privilege.
bool hasPrivilege(int VipRow::*privilege, int leastLevel) {
    const int level = PlayerManager::player().vipLv;
    const auto vip = excel::Vip.find(level);
    return level >= leastLevel && vip && (*vip).*privilege > 0;
}

// The first match in the table's order wins; vipTrialKey stands in when no row has the warehouse.
int vipWarehouseLevle() {
    for (const auto& [level, vip] : excel::Vip)
        if (vip->warehouse == 1) return level;
    return vipTrialKey;
}

/// The town to which the trip of `offerTopUpOrTrip` leads, by its name in this world.
std::string townOfTheTrip() {
    const auto town = excel::Scene.findOrLog(Define::zhucheng());
    return town ? town->name : "";
}

/// For a player who lacks a privilege: top up for it, or go to the NPC in town who does the same.
void offerTopUpOrTrip(std::string_view text, void (*goToNpc)()) {
    MsgPanel& dialog = MsgPanel::instance();
    dialog.showVeiw(
        text, [] { RechargePanel::open(); },
        [goToNpc] {
            // The bag and its side panel close before the trip is requested, which also ends a
            // trade.
            BagPanel::onClose();
            goToNpc();
        });
    dialog.updateCloseText("回 城");
}

} // namespace

void BagPanel::onInit() {
    slots_ = {find<Node>("slots/Viewport/Content/slot"), Define::bagCap(), {this, &BagPanel::gridClick}};
    find<Button>("Close").setClick([] { onClose(); });
    find<Button>("Trim").setClick([] { Msg::bagSort(BagKind::Bag); });
    find<Button>("Store").setClick([] { openWithQuickBuy(); });
    find<Button>("recovery").setClick([] { onRecovery(); });
    find<Button>("warehouse").setClick([] { onWarehouse(); });
}

void BagPanel::openWithQuickBuy() {
    ReceiveView::hideIfShown();
    WarehousePanel::hideIfShown();
    // The trade is left through its own onClose, not hideIfShown as for the other panels, because
    // leaving it must also cancel it.
    DealPanel::onClose();
    showIn(BagMode::Plain);
    showBeside<QuickBuy>();
}

void BagPanel::openWithRecycling() {
    QuickBuy::hideIfShown();
    WarehousePanel::hideIfShown();
    DealPanel::onClose();
    showIn(BagMode::Plain);
    showBeside<ReceiveView>();
}

void BagPanel::openWithWarehouse() {
    QuickBuy::hideIfShown();
    ReceiveView::hideIfShown();
    DealPanel::onClose();
    showIn(BagMode::Warehouse);
    showBeside<WarehousePanel>();
}

// Unlike the other openers, this one must not call DealPanel::onClose, which would cancel the
// trade that has just begun.
void BagPanel::deal(const std::string& name) {
    QuickBuy::hideIfShown();
    ReceiveView::hideIfShown();
    WarehousePanel::hideIfShown();
    showIn(BagMode::Trade);
    DealPanel::instance().deal(name);
    placeBeside(DealPanel::instance());
}

void BagPanel::showIn(BagMode mode) {
    BagPanel& bag = instance();
    // The mode is set even if the bag is already shown. Going from the warehouse to quick buy does
    // not hide the bag, so onHide would not put the mode back to Plain.
    bag.setWhereOpen(mode);
    bag.show();
}

void BagPanel::onClose() {
    BagPanel::hideIfShown();
    QuickBuy::hideIfShown();
    WarehousePanel::hideIfShown();
    ReceiveView::hideIfShown();
    DealPanel::onClose();
}

void BagPanel::placeBeside(Node& panel) {
    moveTo(instance(), bagBesidePanelX);
    moveTo(panel, sidePanelX);
}

void BagPanel::recentre() {
    if (BagPanel* bag = ifShown()) moveTo(*bag, 0);
}

void BagPanel::bagUpdate() {
    BagPanel* bag = ifShown();
    if (!bag) return;
    bag->slots_.draw(BagManager::getBagDb(), markUseAndExpiry);
    updateGold();
    updateBindGold();
    updateMoney();
    updateBindMoney();
}

void BagPanel::updateGold() {
    writeCurrency("txtGold", &PlayerRecord::gold);
}

void BagPanel::updateBindGold() {
    writeCurrency("txtBindGold", &PlayerRecord::bindGold);
}

void BagPanel::updateMoney() {
    writeCurrency("txtMoney", &PlayerRecord::money);
}

void BagPanel::updateBindMoney() {
    writeCurrency("txtBindMoney", &PlayerRecord::bindMoney);
}

void BagPanel::onRecovery() {
    // Either the VIP row's recycle privilege or a positive vipExp is enough here; onWarehouse has
    // no such second way.
    if (!hasPrivilege(&VipRow::recycle, 1) && MainUI::instance().vipExp() <= 0)
        return offerTopUpOrTrip(
            fmt::format("点击<color=#01f439>回城</color>传送至{}<color=#01f439>回收NPC</color>\n"
                        "开通<color=#ff1803>VIP2</color>，<color=#ff1803>随时随地</color>回收装备!",
                        townOfTheTrip()),
            [] { Msg::sceneNpcRecycle(); });
    openWithRecycling();
    // The notice goes only once recycling has opened; a player who was offered the trip instead
    // keeps it.
    PushPanel::removePush("bag_full");
}

void BagPanel::onWarehouse() {
    if (hasPrivilege(&VipRow::warehouse, 2)) return openWithWarehouse();
    offerTopUpOrTrip(fmt::format("点击<color=#01f439>回城</color>传送至{}<color=#01f439>仓库NPC</color>\n"
                                 "开通<color=#ff1803>VIP{}</color>，<color=#ff1803>随时随地</color>打开仓库!",
                                 townOfTheTrip(), vipWarehouseLevle()),
                     [] { Msg::sceneNpcStore(); });
}

void BagPanel::gridClick(const ItemPtr& stack) {
    // In a trade the click hands over the stack and opens no tips. Otherwise the mode only selects
    // the kind of tips, and gridId tells them which slot was clicked.
    if (whereOpen_ == BagMode::Trade) return DealPanel::clickBagGrid(stack);
    ItemPanel::open({.itemData = stack,
                     .tipType = whereOpen_ == BagMode::Warehouse ? TipType::bagSort : TipType::bag,
                     .bagEnum = BagKind::Bag,
                     .gridId = stack->index},
                    ItemTipsProxy::wornRival(stack->id));
}

} // namespace jade
