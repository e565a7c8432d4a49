/*
 * Offers a dead hero a way back by the map's revive rule: a return to town, a paid revive on the
 * spot, or the counted allowance of a kill-ranking battle. onShow picks the mode and stores
 * isBattle_ and needGold_, which the button handler and showPrice read later. Where the rule sets
 * a wait, reviveInTown is called when it runs out. The day's count lives outside the dialog, so it
 * can arrive before the first death.
 */
#include "module/relive/RelivePanel.h"

#include "component/Widgets.h"
#include "module/chenbatianxia/chenbatianxiaView.h"
#include "module/recharge/ChargeModel.h"
#include "module/vip/VipTables.h"
#include "scene/MapManager.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

namespace jade {

namespace {

constexpr Color allowanceLeft = Color::rgb(0x01f439), allowanceSpent = Color::rgb(0xff1803);

/// Kept apart from the dialog, which is not built until the first death.
struct ReviveCount : Singleton<ReviveCount> {
    int alreadyTimes = 0;
};

int freeRevivesLeft() {
    const int count = ReviveCount::instance().alreadyTimes;
    const int vipLv = ChargeModel::getVipLv();
    if (vipLv <= 0 && ChargeModel::getIsVipExp() <= 0) return count;
    // A trial VIP has no level and takes its allowance from the trial row. With reborn 3 and 1
    // used, 2 remain; the result can fall below 0, which showPrice treats as none.
    const auto vip = excel::Vip.findOrLog(vipLv > 0 ? vipLv : vipTrialKey);
    return vip ? vip->reborn - count : 0;
}

} // namespace

void RelivePanel::updateCount(int count) {
    ReviveCount::instance().alreadyTimes = count;
    if (RelivePanel* self = ifShown()) self->showPrice();
}

void RelivePanel::onInit() {
    find<Button>("btnHome").setClick(this, &RelivePanel::reviveInTown);
    // The mode is read at the click, since the handler is set once while each opening can be on
    // another map.
    find<Button>("btnRelive").setClick(this, [this] {
        if (isBattle_)
            Msg::sceneReviveFree();
        else
            Msg::sceneReviveYuanbao();
    });
}

void RelivePanel::onShow() {
    // Drops the timer and countdown of an earlier opening, so that no old automatic revive is left
    // pending.
    onHide();
    // A map without a rule still offers the way to town, so that nobody stays dead.
    const auto scene = MapManager::getMapConfig(MapManager::instance().getMapId());
    const ReviveRule rule = scene ? scene->revive : ReviveRule{};
    isBattle_ = rule.isKillRanking();
    needGold_ = isBattle_ ? 0 : rule.gold;
    find<Node>("commonContView").SetActive(!isBattle_);
    find<Node>("specialContView").SetActive(isBattle_);
    find<Node>("btnRelive").SetActive(isBattle_ || needGold_ > 0);
    find<Node>("btnHome").SetActive(!isBattle_);
    if (isBattle_)
        offerBattleRevive(rule.second);
    else
        offerPaidRevive(rule);
    showPrice();
}

void RelivePanel::onHide() {
    Timer::remove({this, &RelivePanel::reviveInTown});
    reviveCd_.stop();
}

void RelivePanel::offerPaidRevive(const ReviveRule& rule) {
    // The battle countdown writes into this same label, so its text is set back here.
    find<Text>("btnRelive/txt7").setText("原地复活");
    find<Text>("commonContView/txt").setText(rule.gold);
    if (rule.second > 0) Timer::once({this, &RelivePanel::reviveInTown}, rule.second);
}

void RelivePanel::offerBattleRevive(int seconds) {
    const chenbatianxiaView& battle = chenbatianxiaView::instance();
    reliveNum_ = battle.ReviveNum;
    Text& allowance = find<Text>("specialContView/contNum");
    allowance.setText(fmt::format("{}/{}", reliveNum_, battle.totalReviveNum));
    allowance.setColor(reliveNum_ > 0 ? allowanceLeft : allowanceSpent);
    // reliveNum_ must be set before this, as showCountdown picks its wording by it.
    reviveCd_.start(seconds, {this, &RelivePanel::showCountdown}, {this, &RelivePanel::reviveInTown});
}

void RelivePanel::showCountdown(std::int64_t secondsLeft) {
    find<Text>("btnRelive/txt7")
        .setText(
            fmt::format("<color=#01f439>{}秒</color>{}", secondsLeft, reliveNum_ > 0 ? "复活" : "回城复活"));
}

void RelivePanel::showPrice() {
    const int reliveCount = freeRevivesLeft();
    const Node& group = find<Node>("commonContView");
    // The price shows only where gold is asked and no free revive remains: at 50 gold with 1 free,
    // the free text stands instead.
    for (const auto name : {"txt", "Glod", "commom_editFrame"})
        group.find<Node>(name).SetActive(needGold_ > 0 && reliveCount < 1);
    Text& free = group.find<Text>("txtFree");
    free.SetActive(reliveCount > 0);
    free.setText(reliveCount > 0 && needGold_ > 0 ? fmt::format("VIP免费{}次", reliveCount) : "");
}

void RelivePanel::reviveInTown() {
    Msg::sceneReviveFree();
}

} // namespace jade
