#include "module/shop/ShortcutBuy.h"

#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/recharge/RechargePanel.h"
#include "module/shop/ShopEvents.h"
#include "module/shop/ShopModel.h"
#include "store/PlayerManager.h"

#include <utility>

namespace jade {
namespace {

/// How far inside the right edge of the window that opens it the popup ends at most: past its frame and the
/// corner ornaments, with room between the two frames.
constexpr float frameRoom = 22;

/// The window that holds a control: its highest ancestor below the layer; none when the control is not on it.
const Node* windowOf(const Node& control, const Node& layer) {
    const Node* node = &control;
    while (node->parent() != nullptr && node->parent() != &layer) node = node->parent();
    return node->parent() == &layer ? node : nullptr;
}

} // namespace

void ShortcutBuy::toggle(int mode, Vec2 pos, Node& openersButton) {
    toggle(mode, pos, openersButton, {&openersButton, &Node::SetActive, true});
}

void ShortcutBuy::toggle(int mode, Vec2 pos, Node& openersButton, const Callback<>& showButton) {
    if (ifShown()) {
        EventManager::Notify(events::ShortcutHide);
        return showButton();
    }
    ShopModel::setShortcutData({mode, pos});
    ShortcutBuy& popup = instance();
    const Node* layer = popup.node().parent();
    if (const Node* window = layer ? windowOf(openersButton, *layer) : nullptr)
        popup.opener_ = window->worldRect();
    popup.show();
    openersButton.SetActive(false);
    EventManager::Notify(events::ShortcutCallback, showButton);
}

void ShortcutBuy::onInit() {
    width_ = node().getSize().x;
    pivot_ = node().pivot();
    find<Button>("Buy").setClick(this, &ShortcutBuy::onBuy);
    find<Button>("Charge").setClick([] { RechargePanel::open(); });
}

void ShortcutBuy::onShow() {
    const ShopModel::ShortcutData data = ShopModel::getShortcutData();
    mode_ = data.mode;
    if (data.pos) setPos(*data.pos);
    fitInsideOpener();
    updateItem();
    find<ScrollView>("BuyScrool").scrollToTop();

    listenWhileShown(events::ShortcutCallback, {this, &ShortcutBuy::remember});
    listenWhileShown(events::ShortcutHide, {this, &ShortcutBuy::dismiss});
    listenWhileShown(events::shortcutBuyUpdateMoney, {this, &ShortcutBuy::updateMoney});
    listenWhileShown(events::shortcutBuyUpdateItem, {this, &ShortcutBuy::updateItem});
    updateMoney();
}

void ShortcutBuy::fitInsideOpener() {
    const std::optional<Rect> opener = std::exchange(opener_, std::nullopt);
    node().setSize(Horizontal, width_);
    node().setPivot(pivot_);
    const Node* layer = node().parent();
    // Only a window wider than the popup holds it.
    if (!opener || layer == nullptr || opener->size().x <= node().worldRect().size().x) return;
    const float limit = layer->toLocal(opener->max).x - frameRoom;
    const float place = node().getPos().x, left = place - pivot_.x * width_;
    if (left + width_ <= limit) return;
    // Narrower from the right, the popup keeps its place and its left edge.
    const float width = limit - left;
    node().setSize(Horizontal, width);
    node().setPivot({(place - left) / width, pivot_.y});
}

void ShortcutBuy::updateItem() {
    const std::vector<ShortcutBuyEntry> entries = ShopModel::getListInMode(mode_);
    rows_.resize(find<ScrollView>("BuyScrool").content(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        rows_.at(i).updateInfo(entries[i], ShopModel::getAutoItemList(entries[i].id), mode_);
    find<Node>("empty").SetActive(entries.empty());
}

void ShortcutBuy::updateMoney() {
    find<Text>("txtne").setText(PlayerManager::player().gold);
    find<Text>("txtni").setText(PlayerManager::player().bindGold);
}

void ShortcutBuy::dismiss() {
    for (ShortcutBuyItem* row : rows_.cells()) row->clearData();
    hide();
}

void ShortcutBuy::onBuy() {
    hide();
    callback_();
}

} // namespace jade
