/*
 * Lists ways to get on with tasks of the current taskType. refreshView rebuilds the list from the
 * table: it picks rows by type and level, lets removeItem drop some, sorts the rest and clones a
 * button for each. Showing the window, a change in the gift pack and redrawIfShown all lead there.
 */
#include "module/noticeWindow/windows/TaskHint.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/activity/ServerActivityTables.h"
#include "module/noticeWindow/NoticeWindowTables.h"
#include "module/recharge/ChargeModel.h"
#include "store/PlayerManager.h"
#include "store/TaskManager.h"
#include "utils/DefineTables.h"

namespace jade {

namespace {

constexpr int refiningsPerDay = 5;
constexpr int equipmentPack = 1;
/// The tab of the new server's activities that sells the packs.
constexpr int packActivity = 2;
constexpr double effectSeconds = 1;

// The row's numbering differs from StrengthenManager's, so the type is mapped by hand and not
// cast. Any other type does nothing.
void follow(const TaskHintRow& hint) {
    if (hint.openType == TaskHintRow::OpenType::Feature)
        StrengthenManager::gotoFun(StrengthenManager::TYPE_OPEN, hint.openData);
    else if (hint.openType == TaskHintRow::OpenType::Npc)
        StrengthenManager::gotoFun(StrengthenManager::TYPE_DELIVERY, hint.openData);
}

} // namespace

void TaskHint::onInit() {
    button_ = find<Node>("Content/Button");
    // This button is the template that addEntry clones, and it stays hidden itself.
    button_->SetActive(false);
    node().get<Button>().setClick(this, &TaskHint::hide);
    EventManager::AddListener(events::gameClearData, {this, [this] { times_.reset(); }});
}

void TaskHint::onShow() {
    refreshCrossDay();
    refreshView();
}

void TaskHint::serveractGiftBagLeft(int index, bool canBuy) {
    if (index != equipmentPack) return;
    giftBagState_ = canBuy;
    refreshView();
}

void TaskHint::redrawIfShown() {
    if (TaskHint* hint = ifShown()) hint->refreshView();
}

void TaskHint::refreshCrossDay() {
    // The closing day itself still counts as open: with a close_day of 7, the pack is ruled out
    // from day 8.
    if (excel::openServer::ActTimeMgr.at(packActivity)->close_day < ChargeModel::getCrossDay())
        giftBagState_ = false;
}

void TaskHint::refreshView() {
    // The old entries go before the player is checked, so without player data the list is left
    // empty.
    for (const Ref<Node>& entry : std::exchange(entries_, {})) entry->destroy();
    const PlayerRecord* player = PlayerManager::getPlayerData();
    if (!player) return;

    std::vector<const TaskHintRow*> hints;
    for (const auto& [key, hint] : excel::TaskHint)
        if (hint->taskType == taskType && hint->openLv <= player->level) hints.push_back(&*hint);
    removeItem(hints, player->level);
    // Rows with the same index keep the order in which the table gave them.
    std::ranges::stable_sort(hints, {}, &TaskHintRow::index);
    for (const TaskHintRow* hint : hints) addEntry(*hint);
    if (entries_.empty()) return;
    // Draws the eye to the first entry, which is the one with the lowest index.
    UISprite::playOn(*entries_.front(), "UI/Effect/10050", effectSeconds).setScale(1.4f, 1.1f);
}

/// Drops the ways that are closed to the player just now.
void TaskHint::removeItem(std::vector<const TaskHintRow*>& hints, int level) const {
    // Matches the displayed name exactly, so a name changed in the table must be changed in the
    // calls below as well, or its row is no longer dropped.
    const auto drop = [&hints](std::string_view name) {
        std::erase_if(hints, [name](const TaskHintRow* hint) { return hint->name == name; });
    };
    if (!TaskManager::isDailyTaskFinish()) drop("除魔任务");
    if (PlayerManager::getSwlcNum() <= 0) drop("守卫龙城");
    // Any one of these closes it: a level below the opening one, a state of 0, or the day's five
    // refinings used up.
    if (level < Define::expRefineOpenLv() || ChargeModel::getExpRefineStat() == 0 ||
        times_ == refiningsPerDay)
        drop("经验炼制");
    if (ChargeModel::getNum() == 1) {
        drop("绝版武器");
        drop("直升一级");
    }
    if (giftBagState_ == false) drop("装备礼包");
}

void TaskHint::addEntry(const TaskHintRow& hint) {
    Node& entry = button_->clone();
    entry.setName(std::to_string(hint.index));
    button_->parent()->addChild(entry);
    // The clone comes from a hidden template, so it has to be switched on.
    entry.SetActive(true);
    entry.find<Text>("Text").setText(hint.name);
    // The handler holds its own copy of the row, as the click comes long after the caller's list
    // of pointers is gone.
    entry.get<Button>().setClick(this, [this, hint] {
        follow(hint);
        hide();
    });
    entries_.emplace_back(entry);
}

} // namespace jade
