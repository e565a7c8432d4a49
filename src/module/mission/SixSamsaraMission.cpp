/*
 * Opens for an NPC and goes by its type: an entry NPC leads on to `SixSamsaraEnterPanel` while
 * this window hides, and a floor NPC with a boss row gets its rewards, price and button. Apart
 * from the dialog, the class feeds the side view in the tracker. `setSixSamsaraData` keeps the
 * record and its row, `enterSixSamsara` builds the view when first needed, and the two may come in
 * either order.
 */
#include "module/mission/SixSamsaraMission.h"

#include "common/CreatureTables.h"
#include "component/Widgets.h"
#include "module/dailyActivity/ActivityTables.h"
#include "module/mainUI/MainUI.h"
#include "module/mission/MissionInfoView.h"
#include "module/mission/SixSamsaraEnterPanel.h"
#include "module/task/TaskView.h"
#include "store/BagManager.h"
#include "utils/Text.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr std::string_view firstFloor = "ldlh_1";
constexpr std::string_view sessions[] = {"ldlh_1", "ldlh_2", "ldlh_3"};

// Only the first count matters here; an empty list means that nothing is needed.
std::int64_t countNeeded(const BossRow& floor) {
    return floor.needCnt.empty() ? 0 : floor.needCnt.front();
}

} // namespace

void SixSamsaraMission::onInit() {
    find<Button>("close").setClick(this, &SixSamsaraMission::hide);
}

void SixSamsaraMission::onShow() {
    const auto npc = excel::Npc.find(npcId);
    const std::string key = npc ? npc->cmd.argument : std::string();
    npcFloor_ = excel::Boss.find(key);
    if (npc && npc->npcType == NpcType::SamsaraEntry) {
        SixSamsaraEnterPanel::instance().show();
        return hide();
    }
    // The row is part of the test because the call below dereferences it.
    const bool isFloor = npc && npc->npcType == NpcType::SamsaraFloor && npcFloor_;
    find<Node>("floor").SetActive(isFloor);
    // `showFloor` only adds, so the slots of an earlier showing must go first.
    rewards_.clear();
    if (isFloor) showFloor(key, *npcFloor_);
}

void SixSamsaraMission::onHide() {
    rewards_.clear();
}

void SixSamsaraMission::showFloor(const std::string& key, const BossRow& floor) {
    Node& row = find<Node>("floor/rewards");
    if (!floor.enterItemId1.empty())
        rewards_.add(row).onInit({.id = floor.enterItemId1, .cnt = floor.enterItemCnt1});
    if (!floor.enterItemId2.empty())
        rewards_.add(row).onInit({.id = floor.enterItemId2, .cnt = floor.enterItemCnt2});

    // The item is looked up only when the row gives both a count and an id. If there is none, the
    // label and the condition are hidden together.
    const std::int64_t needed = countNeeded(floor);
    const auto item =
        needed != 0 && !floor.needItemId.empty() ? BagManager::getItemDataById(floor.needItemId) : nullptr;
    find<Node>("floor/conditionLabel").SetActive(bool(item));
    find<Node>("floor/condition").SetActive(bool(item));
    if (item)
        find<Text>("floor/condition")
            .setText(fmt::format("<color=#{}>{}</color>*{}\n(已有{}个)",
                                 BagManager::colorValue(item->quality), item->name, needed,
                                 BagManager::getPropExistTotal(floor.needItemId)));
    // The server counts the items.
    find<Button>("floor/goOn").setClick(this, [this, key] {
        // `key` is captured by value: the parameter refers to a local of `onShow`, which is gone
        // by the time of the click.
        Msg::bossEnter(key, 1);
        hide();
    });
}

void SixSamsaraMission::setSixSamsaraData(const SixSamsaraFloorInfo& record) {
    record_ = record;
    recordFloor_ = excel::Boss.findOrLog(record.bossConfigId);
    // Before the view exists, the record just waits here for `enterSixSamsara` to hand it over.
    if (view_) view_->setData(record, recordFloor_);
}

void SixSamsaraMission::enterSixSamsara() {
    TaskView& tracker = MainUI::instance().getTaskView();
    tracker.onTaskTabCheck(TrackerTab::Event);
    // Built once; later visits reuse the view and only make it active again.
    if (!view_) {
        view_ = MissionInfoView::create();
        tracker.addHuodongBodyChild(view_->node());
        if (record_) view_->setData(*record_, recordFloor_);
    }
    view_->node().SetActive(true);
}

// A window that is not built, or has no view yet, has nothing to clear and is not created for it.
void SixSamsaraMission::clearSixSamsara() {
    if (SixSamsaraMission* mission = ifBuilt(); mission && mission->view_) mission->view_->clearData();
}

void SixSamsaraEnterPanel::onShow() {
    const auto first = activity(firstFloor);
    if (!first) return;
    std::vector<std::string> times;
    // A session that the table lacks is left out, so two rows found give two times with a space
    // between.
    for (const std::string_view key : sessions)
        if (const auto session = excel::ActivityMgr.find(key)) times.push_back(session->time_desc);
    fill(*first, activityShow::conditionText(fmt::to_string(fmt::join(times, " ")),
                                             fmt::format("{}级", first->level)));
    // Set after `fill`, which is handed the row's own name and rules, so that these texts are the
    // ones that stay.
    find<Text>("name").setText("六道轮回");
    find<Text>("rule").setText(unescapeLineBreaks(first->rule_desc));
}

/// The server judges the level and the time.
void SixSamsaraEnterPanel::onEnter() {
    Msg::bossEnter(std::string(firstFloor), 1);
    hide();
}

} // namespace jade
