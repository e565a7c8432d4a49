/*
 * Lists the guild goals with the rewards left, the player's own claim state and a running
 * countdown. Each server reply rebuilds the whole list by cloning one hidden template line per
 * goal, then restarts the countdown, whose ticks rewrite only the time text. Claiming just sends
 * the goal's index.
 */
#include "module/activity/EstablishGang.h"

#include "component/Widgets.h"
#include "module/activity/ActivityModel.h"
#include "wire/Msg.h"

namespace jade {
namespace {

/// A button that the pointer passes through neither takes a tap nor hides what lies behind from one.
void setHittable(Node& button, bool hittable) {
    for (Graphic* graphic : button.getComponentsInChildren<Graphic>(true)) graphic->takesHits = hittable;
}

} // namespace

void EstablishGang::onInit(int id) {
    if (const auto row = ActivityModel::getActivityConf().find(id)) {
        find<Text>("txtTime").setText(fmt::format("活动时间：<color=#00FF0CFF>开服第{}天到第{}天</color>",
                                                  row->open_day, row->close_day));
        find<Text>("txtContent").setText("活动内容：<color=#FFD035FF>" + row->rule_desc + "</color>");
    }
    // The template stays in the scene but hidden; only its clones are shown.
    find<Node>("list/Viewport/Content/Item").SetActive(false);
}

void EstablishGang::requestServerData(int) {
    Msg::serveractCreateGuildInfo();
}

void EstablishGang::serveractCreateGuildInfo(const std::vector<GuildGoalState>& list,
                                             std::int64_t remainSec) {
    remainSec_ = remainSec;
    list_ = list;
    // Goals already taken sink to the end, and both groups keep the server's order: 1 taken, 2, 3
    // becomes 2, 3, 1.
    std::ranges::stable_partition(list_, [](const GuildGoalState& goal) { return goal.taken != 2; });
    // The grids sit inside the lines destroyed below, so the list must let go of them first.
    tabGrids_.clear();

    Node& content = find<Node>("list/Viewport/Content");
    Node& original = content.find<Node>("Item");
    original.SetActive(false);
    // The template is spared, as every later reply clones it again.
    for (Node* row : content.children())
        if (row != &original) row->destroy();

    for (const GuildGoalState& goal : list_) {
        const auto row = ActivityModel::getCreateGuildConf().findOrLog(goal.index);
        if (!row) continue;
        Node& line = original.clone();
        line.setName(std::to_string(goal.index));
        content.addChild(line);
        line.SetActive(true);
        line.find<Text>("txtCondition").setText(row->name);
        line.find<Text>("txtNum").setText(goal.leftNum);
        Button& button = line.find<Button>("Get");
        // The index is copied into the handler, because goal refers into list_, which the next
        // reply replaces.
        button.setClick(this, [index = goal.index] { Msg::serveractCreateGuildReward(index); });
        // An exhausted reward outweighs the player's own state: with leftNum 0 and taken 2 the
        // button reads "已领完", not "已领取", though the line is still sorted among the taken ones.
        const bool allGone = goal.leftNum <= 0;
        const bool claimable = !allGone && goal.taken == 1;
        line.find<Text>("Get/txtGet")
            .setText(allGone           ? "已领完"
                     : goal.taken == 1 ? "领取"
                     : goal.taken == 2 ? "已领取"
                                       : "未达成");
        button.node().setDisable(!claimable, true);
        setHittable(button.node(), claimable);

        Node& strip = line.find<Node>("Award");
        for (const RewardItem& reward : ActivityModel::getCndRewardById(row->reward).value_or(RewardList{}))
            tabGrids_.add(strip).onInit(reward);
    }
    // The first count, at once, is already a second below the one sent.
    countdown_.start(remainSec_ - 1, {this, &EstablishGang::showTime},
                     {this, &EstablishGang::showTime, std::int64_t{0}});
}

void EstablishGang::showTime(std::int64_t left) {
    remainSec_ = left;
    find<Text>("txtRemain")
        .setText("剩余时间：<color=#00FF0CFF>" + ActivityModel::getTimeFormat(remainSec_) + "</color>");
}

void EstablishGang::clearData() {
    // Without this the ticks would go on writing to a view that is no longer shown.
    countdown_.stop();
    tabGrids_.clear();
}

} // namespace jade
