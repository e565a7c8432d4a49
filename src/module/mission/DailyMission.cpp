/*
 * Lists the dungeons of one type with the entries left in each, and draws a board for the chosen
 * one. `onShow` builds the cells and `listed_` in step, so one index means the same dungeon in
 * both, and `redraw` relies on that to highlight the choice. Choosing a cell changes `dungeonId`
 * and redraws; the enter and sweep buttons read it at the moment of the click.
 */
#include "module/mission/DailyMission.h"

#include "common/SceneTables.h"
#include "component/Widgets.h"
#include "module/mission/FubenRewards.h"
#include "store/BagManager.h"
#include "store/ItemTables.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr int materialDungeon = 1;

// Ids count from 1 and the list from 0, so id 3 reads `list[2]`. An id below 1 or past the end
// gives none.
std::optional<int> entriesLeft(const std::vector<int>& list, int id) {
    const auto index = static_cast<std::size_t>(id - 1);
    return id >= 1 && index < list.size() ? std::optional(list[index]) : std::nullopt;
}

} // namespace

void DailyMission::onInit() {
    find<Button>("Close").setClick(this, &DailyMission::hide);
    find<Button>("Enter").setClick([this] { Msg::fubenEnter(dungeonId); });
    find<Button>("EnterDouble").setClick([this] { Msg::fubenSweep(dungeonId); });
    cells_ = RowList(find<Node>("list/Viewport/Content/cell"));
}

void DailyMission::onShow() {
    cells_.clear();
    listed_.clear();
    for (const auto& [id, row] : excel::Fuben) {
        if (row->fubenType != materialDungeon) continue;
        Node& cell = cells_.add();
        const auto scene = excel::Scene.findOrLog(row->mapId);
        const std::string place = scene ? scene->name : row->name;
        // Without a count the cell shows the bare name, while the board's counter falls back to 0.
        const std::optional<int> left = entriesLeft(enterCntLeft, id);
        cell.find<Text>("label").setText(left ? fmt::format("{}(剩余：{}次)", place, *left) : place);
        cell.find<Button>("bg").setClick(this, &DailyMission::select, id);
        listed_.push_back(id);
    }
    // Comes after the loop, because it paints the cells just made.
    redraw();
}

void DailyMission::onHide() {
    rewards_.clear();
}

void DailyMission::select(int id) {
    dungeonId = id;
    redraw();
}

void DailyMission::redraw() {
    for (std::size_t i = 0; i < listed_.size(); ++i)
        cells_.at(i).find<Image>("bg").setUrl(
            listed_[i] == dungeonId ? "UI/Common/SuitMask" : "UI/Common/SuitBackground", true);
    const auto row = excel::Fuben.findOrLog(dungeonId);
    if (!row) return rewards_.clear();
    fillFubenRewards(rewards_, find<Node>("board/rewards"), *row);
    find<Text>("board/counter")
        .setText(fmt::format("剩余进入次数：{}", entriesLeft(enterCntLeft, dungeonId).value_or(0)));
    // An item that the table lacks is shown by its id.
    const auto item = excel::Item.find(row->needItemId);
    find<Text>("board/cost")
        .setText(fmt::format("消耗{}：{} (拥有{}个)", item ? item->name : row->needItemId, row->needCnt,
                             BagManager::getPropExistTotal(row->needItemId)));
    find<Text>("board/lv").setText(fmt::format("等级条件：{}", row->lvCap));
    find<Text>("board/time").setText(fmt::format("通关时间限制：{}分钟", row->minute));
}

} // namespace jade
