/*
 * Shows the top-up or the spending ranking with its prizes, the player's own place and the time
 * left. requestServerData picks the ranking and asks for it; the reply comes as a data event, goes
 * through the shared relay to refreshUI, is stored under its kind and drawn. `currInfo_` decides
 * throughout which record, table, wording and message apply, so it must be set before a reply can
 * be accepted. A timer counts the stored seconds down between replies.
 */
#include "module/activity/ActivityRank.h"

#include "component/Widgets.h"
#include "module/activity/ActivityModel.h"
#include "utils/StringUtil.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

bool isChargeTop(std::string_view kind) {
    return kind == TopRankInfo::chargeTop;
}

/// Passes each ranking reply on to the ranking views. The first view registers it, for the rest of the run.
struct RankRelay : Singleton<RankRelay> {
    // Views listen to this second event rather than to the reply itself, so one reply is passed on
    // once however many views exist.
    void relay(const TopRankInfo& record) { EventManager::Notify(events::activityRankRefreshUI, record); }
    bool registered = false;
};

// Rows are made once, in onInit, while the table in force may change later. The largest of the
// four tables sets the number: with sizes 10, 5, 20 and 10 it is 20.
std::size_t mostPlaces() {
    std::size_t most = 0;
    for (const auto& set : {openServerSet, mergeServerSet})
        most = std::max({most, set.ChargeTop.size(), set.ConsumeTop.size()});
    return most;
}

} // namespace

void ActivityRank::onInit(int) {
    rows_ = RowList(find<Node>("ScrollRank/Content/Cell"));
    const std::size_t places = mostPlaces();
    for (std::size_t place = 0; place < places; ++place) rows_.add().SetActive(false);
    rowRewards_.resize(places);
    EventManager::AddListener(events::activityRankRefreshUI, {this, &ActivityRank::refreshUI});
    RankRelay& relay = RankRelay::instance();
    // The listener belongs to the relay and not to this view, so it does not depend on the view
    // that happened to register it.
    if (!std::exchange(relay.registered, true))
        EventManager::AddListener(events::activityRankRefreshData, {&relay, &RankRelay::relay});
    Timer::add({this, &ActivityRank::countDown}, 1);
}

void ActivityRank::requestServerData(int id) {
    const bool merged = ActivityModel::isMergedSet();
    // The top-up tab has id 4 in the merged server's set and 11 in the new server's; any other id
    // means the spending ranking.
    currInfo_ = std::string(id == (merged ? 4 : 11) ? TopRankInfo::chargeTop : TopRankInfo::consumeTop);
    node().setName(currInfo_);
    isChargeTop(currInfo_) ? Msg::chargeTopActInfo() : Msg::consumeTopActInfo();
}

// Null until a reply for the selected ranking has been stored.
const TopRankInfo* ActivityRank::record() const {
    const auto found = infoDict_.find(currInfo_);
    return found == infoDict_.end() ? nullptr : &found->second;
}

void ActivityRank::refreshUI(const TopRankInfo& record) {
    // A reply of the other ranking is not this view's to keep.
    if (record.kind != currInfo_) return;
    // Storing comes before drawing because redraw and showTime dereference record() without a
    // check.
    infoDict_[currInfo_] = record;
    redraw();
}

void ActivityRank::redraw() {
    const TopRankInfo& info = *record();
    showTime();
    // The ranking's kind doubles as the activity's keyEnum here and as the picture's name below.
    const auto row = ActivityModel::getMergeMgrByKey().find(currInfo_);
    find<Text>("Root/desc")
        .setText(row == ActivityModel::getMergeMgrByKey().end() ? "" : row->second->rule_desc);
    drawRows(info);
    drawOwnBox(info);
    find<Image>("Root/icon").setUrl("UI/RechargeFeedback/" + currInfo_);
}

void ActivityRank::drawRows(const TopRankInfo& info) {
    const auto table =
        isChargeTop(currInfo_) ? ActivityModel::getChargeTop() : ActivityModel::getConsumeTop();
    // All rows are hidden first, so that those beyond the end of a shorter table do not keep
    // showing old places.
    for (std::size_t index = 0; index < rows_.size(); ++index) rows_.at(index).SetActive(false);
    int place = 0;
    for (const auto& [key, reward] : table) {
        // `index` is the row's position on screen and `k` the table key, which is the place in the
        // ranking. With keys from 1, the first pass has index 0 and k 1; claims and holders go by
        // k, rows and reward strips by index.
        const std::size_t index = static_cast<std::size_t>(place++);
        if (index >= rows_.size()) break;
        const int k = static_cast<int>(key);
        Node& line = rows_.at(index);
        line.SetActive(true);
        Button& get = line.find<Button>("get");
        get.setClick(this, &ActivityRank::onClaim, k);
        get.node().SetActive(false);
        Node& notget = line.find<Node>("notget");
        notget.SetActive(false);
        const PrizeClaim claim = prizeClaimOf(k, info.selfRank, info.calculated, info.taken);
        if (claim == PrizeClaim::Claimable) {
            get.node().SetActive(true);
        } else {
            notget.SetActive(true);
            notget.find<Text>("Text").setText(claim == PrizeClaim::Claimed ? "已领取" : "未达成");
        }
        // A place without a holder still shows its prize, with a placeholder name and no amount.
        const RankEntry* entry = holderOf(info.list, k);
        line.find<Text>("name").setText(entry ? literal(entry->name) : "暂无");
        line.find<Text>("cost").setText(!entry                   ? ""
                                        : isChargeTop(currInfo_) ? fmt::format("充值{}元宝", entry->num)
                                                                 : fmt::format("消费{}元宝", entry->num));
        line.find<Image>("icon_1").setUrl("UI/Icon/kaifuhuodong/" + reward->icon);
        rowRewards_[index].clear();
        rowRewards_[index].fill(line.find<Node>("giftContent"),
                                ActivityModel::getCndRewardById(reward->gift_bag));
    }
}

void ActivityRank::drawOwnBox(const TopRankInfo& info) {
    find<Text>("My/state").setText("活动进行中");
    find<Text>("My/rank").setText(ownRankText(info.selfRank));
    find<Text>("My/cost").setText(isChargeTop(currInfo_)
                                      ? fmt::format("充值元宝: <color=#ff0000>{}</color>", info.num)
                                      : fmt::format("消费元宝: <color=#ff0000>{}</color>", info.num));
}

void ActivityRank::showTime() {
    // Both callers make sure of a record first: redraw runs after one is stored, and countDown
    // returns early without one.
    find<Text>("Root/time")
        .setText("剩余时间：" + StringUtil::formatDaysHoursMinutes(static_cast<double>(record()->remainSec)));
}

void ActivityRank::countDown() {
    auto found = infoDict_.find(currInfo_);
    if (found == infoDict_.end()) return;
    // The stored record itself is lowered, so a redraw goes on from the current value. It stops at
    // zero: 1 becomes 0, and 0 stays 0.
    found->second.remainSec = std::max<std::int64_t>(0, found->second.remainSec - 1);
    showTime();
}

void ActivityRank::onClaim(int place) {
    // The place was bound to the button in drawRows, while the ranking is read at the moment of
    // the tap.
    isChargeTop(currInfo_) ? Msg::chargeTopTakeReward(place) : Msg::consumeTopTakeReward(place);
}

} // namespace jade
