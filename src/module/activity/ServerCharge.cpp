/*
 * Shows the cumulative top-up tiers, each with its rewards and claim state, plus the total and the
 * time left. The view listens for the refresh event and then asks the server; each event copies
 * the charge state, sorts the tiers and writes them into a fixed set of cells. Cells are created
 * once and afterwards only refilled, so a cell's tier can change between refreshes.
 */
#include "module/activity/ServerCharge.h"

#include "common/RewardTables.h"
#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/activity/ActivityMsg.h"
#include "wire/Msg.h"

namespace jade {

void ChargeItem::onInit() {
    // Bound once per cell: the handler reads index_ at the moment of the click, so it follows
    // whatever tier updateInfo last put there.
    find<Button>("get").setClick(this, [this] { Msg::serverChargeTakeReward(index_); });
}

void ChargeItem::updateInfo(int tier, const ServerChargeRow& row, const ServerChargeState& info) {
    index_ = tier;
    Node& get = find<Node>("get");
    Node& notget = find<Node>("notget");
    get.SetActive(false);
    notget.SetActive(false);
    // With 500 topped up, a tier of 300 shows the claim button, or "已领取" if its key is in
    // info.list, while a tier of 1000 shows "未达成".
    if (info.charge_num >= row.base_num) {
        const bool taken = std::ranges::find(info.list, tier) != info.list.end();
        (taken ? notget : get).SetActive(true);
        if (taken) notget.find<Text>("Text").setText("已领取");
    } else {
        notget.SetActive(true);
        notget.find<Text>("Text").setText("未达成");
    }
    find<Text>("cost").setText(fmt::format("充值{}元宝", row.base_num));
    // Every class's entries are shown here.
    const auto reward = excel::CndReward.find(row.gift_bag);
    gridList_.clear();
    gridList_.fill(find<Node>("giftContent"), reward ? reward->reward : std::nullopt);
}

void ServerCharge::onInit(int) {
    if (const auto row = ActivityModel::getNewServerSelfCfg("serverCharge"))
        find<Text>("txtDesc").setText(row->rule_desc);
}

void ServerCharge::requestServerData(int) {
    EventManager::AddModuleListener(events::serverChargeRefreshUI, {this, &ServerCharge::refreshUI});
    ActivityMsg::C_ChargeActInfo();
}

void ServerCharge::refreshUI() {
    info_ = ActivityModel::getServerChargeData();
    std::vector<std::pair<int, RowPtr<ServerChargeRow>>> tiers;
    for (const auto& [key, row] : ActivityModel::getChargeCfg())
        tiers.emplace_back(static_cast<int>(key), row);
    // Claimed tiers move to the end without other reordering: tiers 1, 2, 3 with 1 claimed are
    // shown as 2, 3, 1.
    std::ranges::stable_partition(tiers, [this](const auto& tier) {
        return std::ranges::find(info_.list, tier.first) == info_.list.end();
    });

    Node& content = find<Node>("list/Viewport/Content");
    // Only the first refresh that has tiers creates cells and binds their buttons.
    if (cellCount_ == 0) {
        itemList_.show(content, tiers.size());
        for (std::size_t index = 0; index < tiers.size(); ++index) itemList_.at(index).onInit();
        cellCount_ = tiers.size();
    }
    // Both bounds are needed, as cellCount_ stays at the first refresh's number even if the
    // table's size differs later.
    for (std::size_t index = 0; index < tiers.size() && index < cellCount_; ++index)
        itemList_.at(index).updateInfo(tiers[index].first, *tiers[index].second, info_);

    countDown_.start(node(), find<Text>("txtTime"), info_.remainSec, false);
    find<Text>("txtTotal").setText(fmt::format("已充值{}元宝", info_.charge_num));
}

void ServerCharge::clearData() {
    // The cells are emptied but kept, and cellCount_ with them, so the next refresh fills them
    // again.
    for (std::size_t index = 0; index < cellCount_; ++index) itemList_.at(index).clearData();
    EventManager::RemoveModuleListener(events::serverChargeRefreshUI, {this, &ServerCharge::refreshUI});
}

} // namespace jade
