/*
 * Switches the tracker between its tabs and fills the dungeon's or the event's tab with the panel
 * that the kind of map calls for. Each layout selects its tab through the tab bar, which leads to
 * showTab, where one body is shown and the others are hidden. Panels of other features are single
 * instances moved under a body when needed, while the mine and the maze are already there. The
 * event layout also switches on the update of each frame, which the other layouts switch off.
 * Apart from all this, a slide moves the whole tracker aside and back.
 */
#include "module/task/TaskView.h"

#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/SecretAreaDespoil/SecretAreaTrace.h"
#include "module/captureTheFlag/CaptureTheFlagPanel.h"
#include "module/chenbatianxia/chenbatianxiaView.h"
#include "module/demonIntrude/LeftPanel.h"
#include "module/expMission/ExpMissionTask.h"
#include "module/goldCarnival/TracePanel.h"
#include "module/guild/GuildEvents.h"
#include "module/mirageTemple/InstanceLeft.h"
#include "module/misc/MsgPanel.h"
#include "module/mission/DailyMissionMini.h"
#include "module/mission/SixSamsaraMission.h"
#include "module/task/MazeView.h"
#include "module/task/MineView.h"
#include "module/task/TaskRows.h"
#include "module/task/TeamRows.h"
#include "module/tyrantCame/TyrantTrace.h"
#include "utils/Tweener.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr std::array allTabs{TrackerTab::Tasks, TrackerTab::Team, TrackerTab::Dungeon, TrackerTab::Event};
constexpr Vec2 collapseOffset{-377, 0};
constexpr double slideSeconds = 0.5;

/// A feature's window, moved into the tracker for good.
template <class SidePanel>
SidePanel& placeIn(Node& body) {
    // The parent is compared first, so repeated calls leave a panel that is already in place
    // alone.
    SidePanel& panel = SidePanel::instance();
    if (panel.node().parent() != &body) body.addChild(panel);
    return panel;
}

void releaseKillRanking() {
    if (auto* ranking = chenbatianxiaView::ifBuilt()) ranking->removeGrid();
}

void confirmExit() {
    MsgPanel::instance().showVeiw("是否确定退出副本", [] { Msg::fubenLeave(); });
}

} // namespace

void TaskView::onInit() {
    // Taken before any slide, since slide works out each position from this one. Read while
    // collapsed, it would have the offset in it already.
    restPosition_ = node().anchoredPosition();
    tasks_ = bodyOf(TrackerTab::Tasks).addComponent<TaskRows>();
    team_ = bodyOf(TrackerTab::Team).addComponent<TeamRows>();
    mine_ = bodyOf(TrackerTab::Event).find<Node>("kuangdong").addComponent<MineView>();
    maze_ = bodyOf(TrackerTab::Event).find<Node>("MiZhenView").addComponent<MazeView>();

    // Selecting a tab leads to showTab, which uses tasks_ and team_, so both are set before the
    // bar gets its toggles.
    for (const TrackerTab tab : allTabs) tabs_.add(tab, toggleOf(tab).get<Toggle>());
    find<Button>("telescopic").setClick(this, &TaskView::onTelescopic);
    find<Button>("telescopic2").setClick(this, &TaskView::onTelescopic);
    bodyOf(TrackerTab::Dungeon).find<Button>("common/Exit").setClick([] { confirmExit(); });
}

void TaskView::refreshTask(const std::vector<TaskRecord>& tasks,
                           const std::vector<DailyTaskRecord>& dailyTasks) {
    tasks_->refreshTask(tasks, dailyTasks);
}

// Tabs

Node& TaskView::bodyOf(TrackerTab tab) const {
    constexpr std::array bodies{"rectBody", "organizeBody", "fubenBody", "huodongBody"};
    // Tabs count from 1 and the array from 0: Event is 4, which gives index 3, huodongBody. A
    // value outside the enum makes at() throw.
    return find<Node>("taskBg").find<Node>(bodies.at(static_cast<std::size_t>(tab) - 1));
}

Node& TaskView::toggleOf(TrackerTab tab) const {
    return find<Node>(fmt::format("Toggle{}", static_cast<int>(tab)));
}

void TaskView::showTab(TrackerTab tab) {
    for (const TrackerTab each : allTabs) bodyOf(each).SetActive(each == tab);
    tasks_->fitBacking(tab == TrackerTab::Tasks);
    if (tab != TrackerTab::Team) return;
    // The list at hand is drawn at once, and the server is asked afterwards. TeamRows redraws by
    // itself when the model announces a new team.
    team_->refresh();
    Msg::teamMe();
}

// Layouts

void TaskView::commonMap() {
    releaseKillRanking();
    // The selection moves to the tasks before the two map tabs lose their toggles, so the tracker
    // isn't left on a tab that has none.
    onTaskTabCheck(TrackerTab::Tasks);
    toggleOf(TrackerTab::Dungeon).SetActive(false);
    toggleOf(TrackerTab::Event).SetActive(false);
    setEnabled(false);
}

/// Shows the dungeon's tab or the event's, with nothing in it yet.
void TaskView::openMapTab(TrackerTab tab) {
    onTaskTabCheck(tab);
    toggleOf(TrackerTab::Dungeon).SetActive(tab == TrackerTab::Dungeon);
    toggleOf(TrackerTab::Event).SetActive(tab == TrackerTab::Event);
    // A body keeps the panels of earlier visits, so all are hidden here and the caller then shows
    // the one it needs.
    for (Node* panel : bodyOf(tab).children()) panel->SetActive(false);
    setEnabled(tab == TrackerTab::Event);
}

void TaskView::fubenView(std::string_view kind) {
    openMapTab(TrackerTab::Dungeon);
    Node& body = bodyOf(TrackerTab::Dungeon);
    if (kind == "swlc") return placeIn<ExpMissionTask>(body).show();
    if (kind == "fuben") return placeIn<DailyMissionMini>(body).show();
    body.find<Node>("common").SetActive(true);
}

void TaskView::huodongView(std::string_view kind) {
    openMapTab(TrackerTab::Event);
    // Done for each kind, "cbtx" included, so the ranking's old grid is gone before its panel is
    // shown again.
    releaseKillRanking();

    Node& body = bodyOf(TrackerTab::Event);
    if (kind == "kuagndong") return mine_->show();
    if (kind == "sm_1") return maze_->show(1);
    if (kind == "sm_2") return maze_->show(2);
    if (kind == "sm_3") return maze_->show(3);
    if (kind == "mjdb") return placeIn<SecretAreaTrace>(body).show();
    if (kind == "mzrq") return placeIn<LeftPanel>(body).show();
    if (kind == "ybjnh") return placeIn<TracePanel>(body).show();
    if (kind == "hysd") return placeIn<InstanceLeft>(body).show();
    if (kind == "bjjl") return placeIn<TyrantTrace>(body).show();
    if (kind == "wzzc") return placeIn<CaptureTheFlagPanel>(body).show();
    if (kind == "cbtx") return placeIn<chenbatianxiaView>(body).show();
    // This kind and the next two show no panel from here; they only call or notify their feature.
    // A kind that matches nothing leaves the tab with its panels hidden.
    if (kind == "ldlh") return SixSamsaraMission::instance().enterSixSamsara();
    if (kind == "hhbs") return EventManager::Notify(events::enterGuildBossScene);
    if (kind == "hhkh") return EventManager::Notify(events::enterGuildFireScene);
}

void TaskView::addHuodongBodyChild(Node& panel) {
    bodyOf(TrackerTab::Event).addChild(panel);
}

void TaskView::Update() {
    // At most one panel is updated in a frame, and the mine and the maze go before the ranking.
    if (mine_->GetActive()) return mine_->refresh();
    if (maze_->GetActive()) return maze_->refresh();
    if (auto* ranking = chenbatianxiaView::ifShown()) ranking->playTime();
}

// News for the side panels

void TaskView::refreshFubenUI(const server::swlcInfo& progress) {
    ExpMissionTask* panel = ExpMissionTask::ifBuilt();
    if (!panel) return;
    panel->refreshUI(progress);
    panel->show();
}

void TaskView::refreshDailyMissionUI(std::int64_t kills, std::int64_t secondsLeft, bool hasGetGift) {
    // Unlike refreshFubenUI, this places the panel itself, so it doesn't depend on an earlier
    // fubenView. The fields are set before show().
    DailyMissionMini& panel = placeIn<DailyMissionMini>(bodyOf(TrackerTab::Dungeon));
    panel.currKill = kills;
    panel.timeInSecond = secondsLeft;
    panel.hasGetGift = hasGetGift;
    panel.show();
}

void TaskView::miZhenQuery(int state, std::string_view pos, std::int64_t time) {
    maze_->showExploration(state != 0, pos);
    maze_->startCountdown(time);
}

void TaskView::mizhenBossQuery(int state, std::int64_t time) {
    maze_->showBoss(state != 0);
    maze_->startCountdown(time);
}

void TaskView::onGotoKuandong() {
    Msg::kuangdongToNpc();
}

// Collapsing

void TaskView::onTelescopic() {
    // The button for expanding goes at the start of the slide; onSlid then shows the one that
    // suits the new state.
    find<Node>("telescopic2").SetActive(false);
    Tweener::add(slideSeconds, {this, &TaskView::slide}, {this, &TaskView::onSlid},
                 Tweener::QUAD_EASE_IN_OUT);
}

void TaskView::slide(float progress) {
    // A quarter of the way through a collapse the tracker stands 94.25 to the left of its rest; a
    // quarter of the way through an expansion, 282.75.
    node().setAnchoredPosition(restPosition_ + collapseOffset * (isCollapsed_ ? 1 - progress : progress));
}

void TaskView::onSlid() {
    // Flipped only here, because slide reads the flag for its direction. An earlier change would
    // make the tracker jump to the other end.
    isCollapsed_ = !isCollapsed_;
    find<Node>("telescopic").SetActive(!isCollapsed_);
    find<Node>("telescopic2").SetActive(isCollapsed_);
}

} // namespace jade
