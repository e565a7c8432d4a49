/*
 * Draws the achievement tabs and the rows of the chosen one from what AchieveManager holds. A
 * click on a type cell goes through AchievementPanel to selectTypeItem, which redraws the rows
 * alone. updateVeiw runs updateRed first, which may move the choice to a tab with a reward, and
 * then draws the rows; selected_ is what both paths share. The type cells are built once, while
 * the rows are refilled at each draw and cleared on hiding.
 */
#include "module/achievement/AchievementView.h"

#include "component/Progress.h"
#include "component/Widgets.h"
#include "module/achievement/AchievementPanel.h"
#include "store/AchieveManager.h"
#include "store/BagManager.h"
#include "store/ItemTables.h"
#include "wire/Msg.h"

#include <algorithm>

namespace jade {
namespace {

/// Finished first, then those in progress, then those taken.
int weightOf(std::int64_t state) {
    // The state also carries the count of an unfinished achievement, so whatever is not one of the
    // two named states, such as a count of 4, ranks as in progress.
    if (state == AchieveManager::STATE_FINISH) return 1;
    return state == AchieveManager::STATE_RECEIVED ? 3 : 2;
}

} // namespace

void AchTypeItem::onInit(int tab, const std::string& name) {
    tab_ = tab;
    find<Text>("Label").setText(name);
    find<Node>("red").SetActive(false);
    node().get<Toggle>().setClick(this, [this](bool isOn) {
        // Turning a toggle off must not choose its tab, so only the change to on is passed to the
        // panel.
        if (isOn) AchievementPanel::instance().selectTypeItem(tab_);
    });
}

void AchievementItem::onInit(std::int64_t id, std::int64_t state) {
    const auto row = excel::Achieve.at(static_cast<int>(id));
    find<Text>("txtName").setText(row->name);
    find<Text>("txtScore").setText(row->score);
    find<Image>("icon").setUrl("UI/Icon/achieveIcon/" + row->icon);

    // Only the first reward is shown, even where the row lists several; its name falls back to the
    // item id when the catalogue has no row.
    const bool hasReward = row->reward && !row->reward->empty();
    find<Node>("txtReward").SetActive(hasReward);
    find<Node>("txtRewardNum").SetActive(hasReward);
    if (hasReward) {
        const RewardItem& first = row->reward->front();
        const auto item = BagManager::getItemDataById(first.itemId);
        find<Text>("txtReward").setText(fmt::format("{}：", item ? item->name : first.itemId));
        find<Text>("txtRewardNum").setText(first.cnt);
    }

    auto& stateText = find<Text>("txtState");
    find<Node>("btnTake").SetActive(state == AchieveManager::STATE_FINISH);
    stateText.SetActive(state != AchieveManager::STATE_FINISH);
    // A state of 0 or more is taken as the count reached: 3 against a target of 10 is drawn as 3
    // of 10.
    find<Node>("slider").SetActive(state >= 0);
    if (state == AchieveManager::STATE_RECEIVED) {
        stateText.setText("已达成");
        stateText.setColor(Color::rgb(0x48a81e));
    } else if (state >= 0) {
        stateText.setText("未达成");
        stateText.setColor(Color::rgb(0x737373));
        showProgress(find<Image>("slider/Fill"), find<Text>("slider/txtProgress"), state, row->times, 1);
    }
    find<Button>("btnTake").setClick([id] { Msg::achieveAchieveTake(id); });
}

void AchievementView::onInit() {
    Node& list = find<Node>("typeList/Viewport/Content");
    for (const auto& [tab, entry] : AchieveManager::getAchieveList()) {
        AchTypeItem& cell = AchTypeItem::create();
        cell.node().setName(fmt::format("type{}", tab));
        list.addChild(cell);
        cell.onInit(tab, entry.name);
        types_.emplace_back(cell);
    }
    selected_ = firstTab();
    updateVeiw();
}

// With no tabs this gives 1, the same value selected_ starts with.
int AchievementView::firstTab() const {
    return types_.empty() ? 1 : types_.front()->tab();
}

AchTypeItem* AchievementView::typeCell(int tab) const {
    for (const Ref<AchTypeItem>& cell : types_)
        if (cell->tab() == tab) return cell.get();
    return nullptr;
}

void AchievementView::updateVeiw() {
    updateRed();
    selectTypeItem(selected_);
}

void AchievementView::updateRed() {
    AchTypeItem* firstLit = nullptr;
    for (const Ref<AchTypeItem>& cell : types_) {
        const bool isLit = AchieveManager::isReceiveByTab(cell->tab());
        cell->find<Node>("red").SetActive(isLit);
        if (isLit && !firstLit) firstLit = cell.get();
    }
    // A lit tab keeps the choice; otherwise the first lit one takes it.
    AchTypeItem* chosen = typeCell(selected_);
    // With tab 1 chosen but unlit, and tabs 2 and 3 lit, the choice moves to 2; with 3 chosen it
    // stays on 3. An unlit tab that the player clicked is therefore left at the next updateVeiw
    // while another is lit.
    if (firstLit && !(chosen && AchieveManager::isReceiveByTab(selected_))) chosen = firstLit;
    // No tab is lit and selected_ matches no cell: the toggles and the choice stay as they are.
    if (!chosen) return;
    selected_ = chosen->tab();
    // Set silently, because a notifying change would run the cell's click handler and draw the
    // rows through the panel, which updateVeiw does next in any case.
    chosen->node().get<Toggle>().setIsOnWithoutNotify(true);
    for (const Ref<AchTypeItem>& cell : types_)
        if (cell.get() != chosen) cell->node().get<Toggle>().setIsOnWithoutNotify(false);
}

void AchievementView::selectTypeItem(int tab) {
    // Stored before the early return, so a tab clicked while the states are awaited is kept for
    // the next updateVeiw to draw, unless updateRed moves the choice.
    selected_ = tab;
    // The rows already shown stay until the server has sent its states.
    if (!AchieveManager::getServerAchieveList()) return;
    const auto& tabs = AchieveManager::getAchieveList();
    const auto found = tabs.find(tab);
    std::vector<std::pair<std::int64_t, std::int64_t>> shown;
    if (found != tabs.end())
        for (const auto& [id, row] : found->second.list)
            if (AchieveManager::isShowItemByPremise(id))
                shown.emplace_back(id, AchieveManager::getItemStateById(id));
    // Ids break ties within a rank: 101 taken, 102 and 104 in progress and 103 finished are listed
    // as 103, 102, 104, 101.
    std::ranges::sort(shown, {},
                      [](const auto& entry) { return std::pair(weightOf(entry.second), entry.first); });
    Node& list = find<Node>("achList/Viewport/Content");
    // A tab without an entry leaves `shown` empty, which cuts the list to no rows.
    rows_.resize(list, shown.size());
    for (std::size_t index = 0; index < shown.size(); ++index)
        rows_.at(index).onInit(shown[index].first, shown[index].second);
}

} // namespace jade
