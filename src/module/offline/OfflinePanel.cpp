/*
 * The window's state comes from three sources: query replies replace the list of unclaimed
 * rewards, buff reports set the end of the experience buff, and the player picks a spot and taps
 * the button. The button claims, pauses or starts, depending on that list and on `isStartOffline`.
 * A start also arms the timer that leads to the login window. Wherever the hunting is stopped,
 * `isStartOffline` is cleared and the timer removed together, so a new way of stopping must do
 * both.
 */
#include "module/offline/OfflinePanel.h"

#include "Global.h"
#include "common/SkillTables.h"
#include "component/Widgets.h"
#include "module/login/NewLoginPanel.h"
#include "module/misc/Tip.h"
#include "module/offline/OfflineQuickUsePanel.h"
#include "module/offline/OfflineTables.h"
#include "store/PlayerManager.h"
#include "utils/StringUtil.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

using Condition = OfflineHandUpRow::Condition::Type;

constexpr int spotCount = 3;
constexpr int shownRewards = 3;
constexpr double logoutSeconds = 60;

// A need of 0 means that the spot has no such condition. Without the test for `vip > 0`, a spot
// with only a level condition would open to everybody, as VIP level 0 meets a need of 0. Where the
// needs are level 80 and VIP 1, a level 50 character with VIP 1 gets in.
bool opensFor(const OfflineHandUpRow& spot, const PlayerRecord& player) {
    const int vip = spot.needs(Condition::Vip);
    return player.level >= spot.needs(Condition::Level) || (vip > 0 && player.vipLv >= vip);
}

std::string conditionText(const OfflineHandUpRow& spot) {
    const int vip = spot.needs(Condition::Vip);
    const int level = spot.needs(Condition::Level);
    return vip > 0 ? fmt::format("{}级或VIP{}开启", level, vip) : fmt::format("{}级开启", level);
}

/// The best spot that the level or the VIP level opens.
int spotFor(const PlayerRecord& player) {
    // The best spot is tried first: level 85 without VIP gives 2, and level 50 with VIP 2 gives 3.
    // These thresholds stand apart from the table that `opensFor` reads, so a change to one calls
    // for a look at the other.
    if (player.level >= 90 || player.vipLv >= 2) return 3;
    if (player.level >= 80 || player.vipLv >= 1) return 2;
    return 1;
}

} // namespace

void OfflinePanel::setBuffTime(std::int64_t buffId, std::optional<double> endTime) {
    OfflinePanel* panel = ifShown();
    if (!panel || !endTime) return;
    const auto row = excel::Buff.find(buffId);
    // A buff of another kind leaves the stored experience buff as it was.
    if (!row || row->cmd != "exp") return;
    panel->buffId_ = buffId;
    panel->time_ = *endTime;
}

void OfflinePanel::markAsLoginQuery() {
    instance().isLogin_ = true;
}

void OfflinePanel::takeQuery(std::vector<server::WonItem> list) {
    OfflinePanel& panel = instance();
    // Whatever the reply says, nothing is started now, so no logout may stay due.
    panel.isStartOffline = false;
    panel.cancelLogout();
    panel.giftList_ = std::move(list);
    // The flag is read and cleared in one step, so it covers a single reply; a later empty reply
    // opens the window.
    const bool answersLogin = std::exchange(panel.isLogin_, false);
    if (!answersLogin || !panel.giftList_.empty()) panel.show();
}

void OfflinePanel::onInit() {
    find<Button>("Root/Close").setClick(this, &OfflinePanel::onClose);
    find<Button>("Root/Start").setClick(this, &OfflinePanel::onStart);
    find<Button>("Root/QuickUse").setClick([] { OfflineQuickUsePanel::instance().show(); });
    for (const auto& [spot, row] : excel::offlineHandUp) {
        Node& cell = find<Node>(fmt::format("Root/mission_{}", spot));
        cell.find<Text>("condition").setText(conditionText(*row));
        for (std::size_t k = 0; k < row->rewards.size() && k < shownRewards; ++k)
            cell.find<Grid>(fmt::format("grid_{}", k + 1)).onInit({.id = row->rewards[k].itemId});
        // Cells without a reward are hidden: two rewards fill grid_1 and grid_2, and grid_3 goes.
        // A fourth reward has no cell and is left out above.
        for (std::size_t k = row->rewards.size(); k < shownRewards; ++k)
            cell.find<Node>(fmt::format("grid_{}", k + 1)).SetActive(false);
        cell.get<Button>().setClick(this, &OfflinePanel::select, spot);
    }
}

void OfflinePanel::onShow() {
    const PlayerRecord& player = PlayerManager::player();
    currMission = spotFor(player);
    // The locks are drawn on each showing, so that a level gained since opens the spot.
    for (const auto& [spot, row] : excel::offlineHandUp) {
        Node& cell = find<Node>(fmt::format("Root/mission_{}", spot));
        const bool isLocked = !opensFor(*row, player);
        cell.find<Node>("conditionBg").SetActive(isLocked);
        cell.find<Node>("condition").SetActive(isLocked);
    }
    redraw();
    // The repeat counts the time down each second, and the direct call fills the texts without
    // waiting for it.
    repeatWhileShown({this, &OfflinePanel::showBuff}, 1);
    showBuff();
}

void OfflinePanel::select(int spot) {
    currMission = spot;
    redraw();
}

void OfflinePanel::redraw() {
    for (int spot = 1; spot <= spotCount; ++spot)
        find<Image>(fmt::format("Root/mission_{}", spot))
            .setUrl(spot == currMission ? "UI/guaji/guajiBg" : "UI/guaji/guajiBgNormal", true);
    for (int k = 1; k <= shownRewards; ++k) {
        Node& slot = find<Node>(fmt::format("Root/grid_{}", k));
        const auto index = static_cast<std::size_t>(k - 1);
        slot.SetActive(index < giftList_.size());
        if (index < giftList_.size()) slot.get<Grid>().onInit(giftList_[index]);
    }
    find<Node>("Root/noGain").SetActive(giftList_.empty());
    // The cases follow the order in which `onStart` decides, so the label names what a tap will
    // do.
    find<Text>("Root/Start/Text")
        .setText(!giftList_.empty() ? "领取奖励"
                 : isStartOffline   ? "暂停挂机"
                                    : "开始挂机");
}

void OfflinePanel::onStart() {
    const auto spot = excel::offlineHandUp.findOrLog(currMission);
    if (!spot) return;
    const PlayerRecord& player = PlayerManager::player();
    if (player.level < spot->needs(Condition::Level) && player.vipLv < spot->needs(Condition::Vip))
        return Tip::show("角色等级不够");
    // Waiting rewards are dealt with first, and the return keeps one tap from both claiming and
    // starting. Emptying the list here also keeps `onClose` from asking for the same rewards
    // again.
    if (!giftList_.empty()) {
        Msg::offlineReward();
        giftList_.clear();
        return hide();
    }
    if (isStartOffline) {
        isStartOffline = false;
        cancelLogout();
        Msg::offlineCancel();
    } else {
        isStartOffline = true;
        // The timer is known by this object and method, the pair that `cancelLogout` removes; the
        // two must stay the same.
        Timer::once({this, &OfflinePanel::logout}, logoutSeconds);
        Msg::offlineOfflineUp(currMission);
    }
    redraw();
}

void OfflinePanel::onClose() {
    hide();
    if (!giftList_.empty()) {
        Msg::offlineReward();
        giftList_.clear();
    }
    // Closing ends the hunting in both cases, so the logout that a start armed goes too.
    isStartOffline = false;
    cancelLogout();
    Msg::offlineCancel();
}

void OfflinePanel::cancelLogout() {
    Timer::remove({this, &OfflinePanel::logout});
}

// Runs when the minute passes without a pause or a close. Unlike `onClose` it sends no
// `offlineCancel`, so the hunting is not called off by leaving.
void OfflinePanel::logout() {
    hide();
    Global::instance().exitScene();
    NewLoginPanel::instance().show();
}

void OfflinePanel::showBuff() {
    const auto row = buffId_ ? excel::Buff.find(*buffId_) : nullptr;
    if (!row) {
        find<Text>("Root/SpeedValue").setText("");
        find<Text>("Root/SpeedTime").setText("<color=#FF0000FF>未使用经验丹</color>");
        return;
    }
    // Both times are on the frame clock: an end at 500 read at 380 leaves 120 seconds.
    const double left = time_ - Timer::now();
    if (left <= 0) return;
    find<Text>("Root/SpeedValue").setText(fmt::format("{}倍经验", row->args.empty() ? 0 : row->args.front()));
    find<Text>("Root/SpeedTime").setText(StringUtil::formatSecondsToString(left));
}

} // namespace jade
