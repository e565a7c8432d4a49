#pragma once

#include "component/Grid.h"
#include "component/Widgets.h"
#include "module/activityCommonShow/SlidingPanel.h"
#include "module/dailyActivity/ActivityTables.h"

namespace jade {

/// What fills an event's entry panel: its title, its condition, its rules and its rewards.
namespace activityShow {

/// The condition line of every event: "活动时间" with the row's time text, then "开启条件" with `condition`.
std::string conditionText(const ActivityMgrRow& row, std::string_view condition);
/// The reward cells of the row's `showGift`, 100 apart from the left of `area`, without counts. An id that
/// names no item has no cell.
void fillRewards(Node& area, const std::string& showGift, std::vector<Ref<Grid>>& cells);
/// Gives the cells back to the pool of item slots.
void clearToPool(std::vector<Ref<Grid>>& cells);

} // namespace activityShow

/// The entry panel that an event's NPC opens, on the shared template: a title, a condition, rules, a row of
/// rewards and a button to go in. The subclass fills it in `init`, on every showing, and says in
/// `onEnterClick` what going in sends.
template <class T>
class ActivityShow : public SlidingPanel<T> {
public:
    static constexpr auto uiPath = "UI/Prefab/CommonMissionNpc/CommonMissionNpc";

protected:
    virtual void init() {}
    virtual void onEnterClick() {}

    /// The panel for an event's row: its name, `condition` as the second half of the condition line, its
    /// rules and its rewards.
    void fill(const ActivityMgrRow& row, std::string_view condition) {
        title_->setText(row.name);
        condition_->setText(activityShow::conditionText(row, condition));
        rule_->setText(row.rule_desc);
        activityShow::fillRewards(*awardIcon_, row.showGift, awardGrids_);
    }
    /// An item slot from the pool, or a new one.
    static Grid& createGrid() { return PoolManager::take(TYPE_GRID); }
    void clearToPool() { activityShow::clearToPool(awardGrids_); }

    void onInit() override {
        this->template find<Button>("close").setClick(this, &ActivityShow::onCloseClick);
        this->template find<Button>("enter").setClick(this, &ActivityShow::enter);
        title_ = this->template find<Text>("name");
        condition_ = this->template find<Text>("condition");
        rule_ = this->template find<Text>("rule");
        awardPreviw_ = this->template find<Text>("Text");
        awardIcon_ = this->template find<Node>("Content");
        for (Node* child : awardIcon_->children())
            if (child->GetActive()) child->destroy();
        this->rememberPosition();
    }
    void onShow() override {
        clearToPool();
        init();
        this->onShowEff();
    }
    void onHide() override { clearToPool(); }
    void onCloseClick() { this->onHideEff(); }

    Ref<Text> title_, condition_, rule_, awardPreviw_;
    Ref<Node> awardIcon_;
    std::vector<Ref<Grid>> awardGrids_;

private:
    void enter() { onEnterClick(); }
};

} // namespace jade
