/*
 * Shows one group of bosses at a time, marks the killed ones, and lets one button either claim the
 * group's reward or lead to the bosses. Selecting the tab subscribes and asks for group 0; the
 * reply lands in the model, and the selectBossKill event makes the view read it back and redraw.
 * The arrows change page_ first and then query, so the reply is drawn for the page already chosen.
 * clearData undoes the subscriptions and returns page_ to 0.
 */
#include "module/activity/AllPeopleBoss.h"

#include "common/CreatureTables.h"
#include "component/Widgets.h"
#include "module/activity/ActivityMsg.h"
#include "module/battleBoos/BattleBoosEvents.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr int groupCount = 4;
constexpr int bossIconSize = 120;

} // namespace

void bossItem::onInit(const std::string& monsterId) {
    id_ = monsterId;
    // Without a table row the name is blank and no icon is loaded, but id_ is still set, so kill
    // marks can be matched.
    const auto monster = excel::Monster.findOrLog(monsterId);
    name_ = monster ? monster->name : "";
    Image& icon = find<Image>("icon");
    if (monster) icon.setUrl(monster->headPath(), true);
    icon.node().setSize(bossIconSize, bossIconSize);
    find<Text>("txtName").setText(name_);
}

void bossItem::setKilled(bool killed) {
    find<Node>("state").SetActive(killed);
}

void AllPeopleBoss::onInit(int id) {
    find<Button>("goto").setClick(this, &AllPeopleBoss::onGoto);
    find<Button>("btnLeft").setClick(this, &AllPeopleBoss::onBtnLeft);
    find<Button>("btnRight").setClick(this, &AllPeopleBoss::onBtnRight);
    if (const auto row = ActivityModel::getActivityConf().find(id)) {
        find<Text>("txtDate").setText(fmt::format("开服第{}天 - 第{}天", row->open_day, row->close_day));
        find<Text>("txtRule").setText(row->rule_desc);
    }
    data_ = {};
    btnState_ = 1;
    // Page 0 means that no group is chosen yet, so the first reply decides which one to show. Real
    // groups run from 1 to groupCount.
    page_ = 0;
    updateBtnState();
}

void AllPeopleBoss::requestServerData(int) {
    EventManager::AddModuleListener(events::selectBossKill, {this, &AllPeopleBoss::selectBossKill});
    EventManager::AddModuleListener(events::bossKillCountDown, {this, &AllPeopleBoss::countDownStart});
    ActivityMsg::C_BossKillInfo(page_);
}

void AllPeopleBoss::selectBossKill() {
    const BossKillState& record = ActivityModel::getBossKillInfo();
    // After a query for page 0 the group comes from the record's page; after an arrow query it
    // comes from the record's index.
    BossKillInfo(record, page_ == 0 ? record.page : record.index);
}

void AllPeopleBoss::BossKillInfo(const BossKillState& record, int group) {
    const auto row = ActivityModel::getBossCfg().findOrLog(group);
    // An unknown group changes nothing: the data, page and button of the last good reply stay.
    if (!row) return;
    data_ = record;
    page_ = group;
    // The size of the kill list decides, not its ids: 3 entries still lead to the bosses, 4 allow
    // the claim.
    const bool allKilled = record.list.size() >= static_cast<std::size_t>(groupCount);
    btnState_ = allKilled ? 0 : 1;
    find<Text>("goto/Text").setText(allKilled ? "领取奖励" : "前往击败");
    // The cells must get their new boss ids before the marks below are matched against those ids.
    updateBossListInfo(*row);
    for (bossItem* cell : gridList_.cells())
        cell->setKilled(std::ranges::find(record.list, cell->id()) != record.list.end());
    const bool taken = record.takeFlag == 1;
    setButtonState(find<Button>("goto"), !taken, taken);
}

void AllPeopleBoss::updateBossListInfo(const BossGroupRow& group) {
    Node& strip = find<Node>("BossGrid");
    // Cells are made once, as many as the first group drawn has bosses, and later groups reuse
    // them. The loop below stops at the shorter of the two counts.
    if (gridList_.empty())
        for (std::size_t count = 0; count < group.boss.size(); ++count) gridList_.add(strip);
    for (std::size_t index = 0; index < gridList_.size() && index < group.boss.size(); ++index)
        gridList_.at(index).onInit(group.boss[index]);
    find<Text>("typeName").setText(group.name);
    rewardList_.fill(find<Node>("Grid"), ActivityModel::getCndRewardById(group.reward));
    updateBtnState();
}

void AllPeopleBoss::countDownStart() {
    countDown_.start(node(), find<Text>("txtTime"), ActivityModel::getBossKillSec(), true);
}

void AllPeopleBoss::onGoto() {
    // The claim names the group by page_, so page_ must be the group on show.
    if (btnState_ == 0) return ActivityMsg::C_BossKillReward(page_);
    const auto row = ActivityModel::getBossCfg().find(page_);
    if (row && row->mapId > 0)
        Msg::sceneFlyToNpc(row->mapId, row->npcId);
    else
        EventManager::Notify(events::openBattleBoos);
}

void AllPeopleBoss::onBtnLeft() {
    if (page_ <= 1) return;
    --page_;
    updateBtnState();
    ActivityMsg::C_BossKillInfo(page_);
}

void AllPeopleBoss::onBtnRight() {
    // From page 0 this leads to group 1, while the left arrow does nothing there; at group 4 it
    // stops.
    if (page_ >= groupCount) return;
    ++page_;
    updateBtnState();
    ActivityMsg::C_BossKillInfo(page_);
}

void AllPeopleBoss::updateBtnState() {
    const bool leftOpen = page_ > 1;
    const bool rightOpen = page_ < groupCount;
    setButtonState(find<Button>("btnLeft"), leftOpen, !leftOpen);
    setButtonState(find<Button>("btnRight"), rightOpen, !rightOpen);
}

void AllPeopleBoss::clearData() {
    // Back to 0, so that the next selection of the tab again lets the reply choose the group.
    page_ = 0;
    updateBtnState();
    EventManager::RemoveModuleListener(events::selectBossKill, {this, &AllPeopleBoss::selectBossKill});
    EventManager::RemoveModuleListener(events::bossKillCountDown, {this, &AllPeopleBoss::countDownStart});
}

} // namespace jade
