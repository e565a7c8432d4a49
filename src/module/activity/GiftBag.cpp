/*
 * Shows one gift bag at a time, chosen by a row of buttons, with its price, rewards and purchase
 * state. requestServerData listens for the update event before it asks the server; the event
 * copies the states and redraws the current bag. index_ ties it together: draw sets it, select
 * compares with it, onBuy sends it and clearData resets it.
 */
#include "module/activity/GiftBag.h"

#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/activity/ActivityMsg.h"

namespace jade {

void GiftBag::onInit(int) {
    index_ = 0;
    const bool merged = ActivityModel::isMergedSet();
    for (const auto& [bag, row] : ActivityModel::getGiftBagConfig()) {
        Node* button = find("bags/" + std::to_string(bag));
        // A configured bag without a button in the prefab is skipped and cannot be picked by a
        // click.
        if (!button) continue;
        if (merged)
            button->get<Image>().setUrl(fmt::format("UI/NewServerActivityPanel/GiftBag/{}", bag), true);
        button->get<Button>().setClick(this, &GiftBag::select, static_cast<int>(bag));
        selectList_[static_cast<int>(bag)] = *button;
    }
    find<Button>("btnBuy").setClick(this, &GiftBag::onBuy);
    marker_ = find<Node>("selected");
    marker_->SetActive(false);
}

void GiftBag::requestServerData(int) {
    EventManager::AddModuleListener(events::giftBagUpdateInfo, {this, &GiftBag::updateInfo});
    ActivityMsg::C_GiftBagInfo();
}

void GiftBag::updateInfo() {
    stateList_ = ActivityModel::getGiftBagInfo();
    // The first reply after onInit or clearData finds index_ at 0 and opens bag 1; later replies
    // keep the player's choice.
    draw(index_ == 0 ? 1 : index_);
}

void GiftBag::select(int bag) {
    if (bag != index_) draw(bag);
}

void GiftBag::draw(int bag) {
    const auto row = ActivityModel::getGiftBagConfig().findOrLog(bag);
    if (!row) return;
    index_ = bag;
    Node& marker = *marker_;
    if (const auto button = selectList_.find(bag); button != selectList_.end() && button->second) {
        // The one marker becomes a child of the chosen button, so moving it also removes it from
        // the previous one.
        button->second->addChild(marker);
        marker.setAnchoredPosition({0, 0});
        marker.SetActive(true);
    }
    find<Text>("txtCondition")
        .setText(fmt::format("花费<color=#FF8811>{}</color>元宝即可获得<color=#01F439>{}</color>", row->price,
                             row->name));
    find<Text>("txtDesc").setText(row->desc);

    // Before the first reply nothing is known of the bag, and the server is left to answer a purchase.
    const TierEntry* state =
        bag >= 1 && static_cast<std::size_t>(bag) <= stateList_.size() ? &stateList_[bag - 1] : nullptr;
    // States are stored by position from 0 and bags count from 1, so bag 3 reads stateList_[2].
    const bool bought = state && state->taken == 1;
    Button& buy = find<Button>("btnBuy");
    setButtonState(buy, !bought, bought);
    buy.find<Text>("Text").setText(bought ? "已购买" : "立即购买");
    gridList_.fill(find<Node>("rewards"), ActivityModel::getCndRewardById(row->reward_id));
}

void GiftBag::onBuy() {
    ActivityMsg::C_BuyGiftBag(index_);
}

void GiftBag::clearData() {
    index_ = 0;
    // Undoes the registration made in requestServerData, so a hidden view is not redrawn by the
    // event.
    EventManager::RemoveModuleListener(events::giftBagUpdateInfo, {this, &GiftBag::updateInfo});
    gridList_.clear();
}

} // namespace jade
