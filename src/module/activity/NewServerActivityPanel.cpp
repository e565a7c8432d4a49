/*
 * Runs the activity window: it fills the tab column from the table in force, builds a view the
 * first time its tab is selected, and hands server replies to the views that can take them. Views
 * are kept in activityView_ and only hidden on a tab change, so their capabilities (requesting,
 * clearing, recovering) are looked up at each step instead of being assumed. oldId_ names the
 * current tab and guards against selecting it twice. A change of merge mode discards all the
 * views, because their tables change with it.
 */
#include "module/activity/NewServerActivityPanel.h"

#include "component/Widgets.h"
#include "module/activity/ActivityItem.h"
#include "module/activity/ActivityMsg.h"
#include "module/activity/ActivityViews.h"
#include "store/PlayerManager.h"

namespace jade {
namespace {

constexpr auto openTitle = "UI/NewServerActivityPanel/newServerActivity";
constexpr auto mergedTitle = "UI/NewServerActivityPanel/combineServerActivity";

/// On a merged server the four races have no tab; their lists would go to tabs 1 to 4.
constexpr int firstRaceTab = 3;

} // namespace

void NewServerActivityPanel::onInit() {
    setMode(ActivityModel::getMergeDayBool());
    ActivityMsg::msgRegister();
    find<Button>("Close").setClick(this, &NewServerActivityPanel::onClose);
}

void NewServerActivityPanel::setMode(bool merged) {
    isMerge_ = merged;
    // The model must switch tables before any tab or view is laid out, since those read their rows
    // through it.
    ActivityModel::setConfig(merged);
    find<Image>("imgNewServerActivity").setUrl(merged ? mergedTitle : openTitle);
}

void NewServerActivityPanel::followMergeState() {
    NewServerActivityPanel* window = ifBuilt();
    if (!window || window->isMerge_ == ActivityModel::getMergeDayBool()) return;
    // The views of the other mode read the other tables: they go, and are built anew on selection.
    for (auto& [id, built] : std::exchange(window->activityView_, {}))
        if (built.script) built.view->node().destroy();
    // With the old id kept, onShow would take tab 1 for already shown when it was the current one,
    // and would not build its new view.
    window->oldId_ = 0;
    window->setMode(ActivityModel::getMergeDayBool());
    if (window->GetActive()) window->onShow();
}

std::int64_t NewServerActivityPanel::tabDay() const {
    // A merged server counts its activity days from the merge, so the same table day means a
    // different date in the two modes.
    return isMerge_ ? ActivityModel::getMergeDay() : PlayerManager::serverDay();
}

bool NewServerActivityPanel::isVisible(const ActTimeMgrRow& row, std::int64_t day) const {
    // With open_day 3 and close_day 5 the tab shows on days 3, 4 and 5, provided the level is
    // reached.
    return PlayerManager::player().level >= row.level && row.open_day <= day && day <= row.close_day;
}

bool NewServerActivityPanel::checkExist(int id) {
    const NewServerActivityPanel& window = instance();
    const auto row = ActivityModel::getActivityConf().find(id);
    return row && window.isVisible(*row, window.tabDay());
}

void NewServerActivityPanel::onShow() {
    const std::int64_t day = tabDay();
    Node& column = find<Node>("BuildLeft/Viewport/Content");
    ToggleGroup& group = column.get<ToggleGroup>();
    std::size_t count = 0;
    for (const auto& [id, row] : ActivityModel::getActivityConf()) {
        // Cells are reused by position, not by id: the n-th activity takes the n-th cell, and one
        // is fetched from the pool or created only when the list is too short.
        if (activityItemList_.size() <= count) {
            ActivityItem* cell = PoolManager::pop(TYPE_ACTIVITY_ITEM);
            if (!cell) {
                cell = &ActivityItem::create();
                cell->node().setName(std::to_string(id));
            }
            activityItemList_.emplace_back(*cell);
        }
        ActivityItem& cell = *activityItemList_[count++];
        column.addChild(cell.node());
        cell.onInit(row, id, group);
        // Comes after the cell's onInit, because the selection looks the cell up by id to switch
        // it on. It does nothing if tab 1 is already current.
        if (id == tabIndex) showViewByActivityId(tabIndex);
        const bool visible = isVisible(*row, day);
        cell.node().SetActive(visible);
        // On day 1 the mark is left alone; from day 2 only an activity that opens that very day is
        // marked new.
        if (visible && day >= 2) day == row->open_day ? cell.showNew() : cell.hideNew();
    }
    // When the table in force has fewer rows than before, the surplus cells go back to the pool.
    while (activityItemList_.size() > count) {
        if (const Ref<ActivityItem> spare = activityItemList_.back())
            PoolManager::push(TYPE_ACTIVITY_ITEM, *spare);
        activityItemList_.pop_back();
    }
    find<Node>("BuildLeft").bringToFront();
}

void NewServerActivityPanel::showViewByActivityId(int id) {
    if (id == oldId_) return;
    // Set before the toggle is switched on, so a call that comes back here for the same id returns
    // at once.
    oldId_ = id;
    for (const Ref<ActivityItem>& cell : activityItemList_)
        if (cell && cell->id() == id) cell->setOn();

    if (!activityView_.contains(id)) {
        if (ActivityView* view = buildActivityView(id, isMerge_)) {
            view->onInit(id);
            node().addChild(view->node());
            activityView_[id] = {view->script(), view};
        }
    }
    if (ActivityView* view = viewOf(id)) {
        if (auto* recovers = offered<viewOps::RecoversItems>(view)) recovers->recoveryItem();
        view->node().SetActive(true);
        // The request comes after onInit and activation, so the reply finds a view that is built
        // and shown.
        if (auto* requests = offered<viewOps::RequestsData>(view)) requests->requestServerData(id);
    }
    // Covers every other built view, not just the previous one, so clearData must bear being
    // called repeatedly and without a request before it.
    for (const auto& [other, built] : activityView_) {
        if (other == id || !built.script) continue;
        if (auto* clears = offered<viewOps::ClearsData>(built.view)) clears->clearData();
        built.view->node().SetActive(false);
    }
    // A newly added view is a later sibling and would otherwise cover the tab column.
    find<Node>("BuildLeft").bringToFront();
}

ActivityView* NewServerActivityPanel::viewOf(int id) const {
    const auto built = activityView_.find(id);
    // The raw view pointer may be used only while the script reference still holds; once that is
    // gone, the tab counts as having no view.
    return built != activityView_.end() && built->second.script ? built->second.view : nullptr;
}

void NewServerActivityPanel::redrawIfShown() {
    if (NewServerActivityPanel* window = ifShown()) window->onShow();
}

void NewServerActivityPanel::updateRankById(const std::vector<ServerActRankEntry>& list, int id) {
    // Shifts by 2, so races 3 to 6 become tabs 1 to 4. A list for a tab that is not current is
    // dropped.
    if (isMerge_) id -= firstRaceTab - 1;
    if (id != oldId_) return;
    if (auto* takes = offered<viewOps::TakesRankList>(viewOf(id))) takes->updateRankList(list);
}

void NewServerActivityPanel::updateCzlcView(int hasBuy, const std::vector<int>& hasGet,
                                            std::int64_t canBuyCnt) {
    if (auto* takes = offered<viewOps::TakesFundState>(viewOf(1)))
        takes->updateView(hasBuy, hasGet, canBuyCnt);
}

void NewServerActivityPanel::updateEstablish(const std::vector<GuildGoalState>& list,
                                             std::int64_t remainSec) {
    if (auto* takes = offered<viewOps::TakesGuildGoals>(viewOf(9)))
        takes->serveractCreateGuildInfo(list, remainSec);
}

void NewServerActivityPanel::onClose() {
    for (const auto& [id, built] : activityView_)
        if (auto* clears = built.script ? offered<viewOps::ClearsData>(built.view) : nullptr)
            clears->clearData();
    hide();
}

void NewServerActivityPanel::onHide() {
    if (auto* recovers = offered<viewOps::RecoversGrids>(viewOf(1))) recovers->recoveryGrid();
    if (auto* recovers = offered<viewOps::RecoversItems>(viewOf(oldId_))) recovers->recoveryItem();
    // Reset last, since the line above still needs it. The next onShow can then select tab 1
    // afresh and request its data again.
    oldId_ = 0;
}

} // namespace jade
