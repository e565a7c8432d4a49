#pragma once

#include "component/CellList.h"
#include "component/Grid.h"
#include "component/Widgets.h"
#include "module/activityCommonShow/SlidingPanel.h"
#include "module/dailyActivity/ActivityTables.h"

namespace jade {

/// What fills an event's entry panel: its title, its condition, its rules and its rewards.
namespace activityShow {

/// The condition line of every event: "活动时间" with the row's time text, then "开启条件" with `condition`.
std::string conditionText(const ActivityMgrRow& row, std::string_view condition);
/// The same line for an event whose time is told otherwise, such as by two sessions.
std::string conditionText(std::string_view time, std::string_view condition);
/// The rewards that a row's `showGift` shows, without counts. An id that names no item is left out.
std::vector<GridSlotData> giftsOf(const std::string& showGift);

/// What every panel on the shared entry template fills alike: its name, its condition line, its rules and the
/// row of its rewards, whose slots are borrowed from the slots' pool until `clear`.
class EntryContent {
public:
    void fill(Node& panel, std::string_view name, std::string_view condition, std::string_view rule,
              const std::vector<GridSlotData>& rewards);
    void clear() { rewards_.clear(); }

private:
    CellList<Grid> rewards_{TYPE_GRID};
};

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
        fill(row.name, activityShow::conditionText(row, condition), row.rule_desc, row.showGift);
    }
    /// The panel for an event that is told otherwise: `condition` is the whole condition line.
    void fill(std::string_view name, std::string_view condition, std::string_view rule,
              const std::string& showGift) {
        content_.fill(this->node(), name, condition, rule, activityShow::giftsOf(showGift));
    }

    void onInit() override {
        this->template find<Button>("close").setClick(this, &ActivityShow::onCloseClick);
        this->template find<Button>("enter").setClick(this, &ActivityShow::enter);
        title_ = this->template find<Text>("name");
        this->rememberPosition();
    }
    void onShow() override {
        content_.clear();
        init();
        this->onShowEff();
    }
    void onHide() override { content_.clear(); }
    void onCloseClick() { this->onHideEff(); }

    /// For a subclass that names the event otherwise than its row, after `fill`.
    Ref<Text> title_;

private:
    void enter() { onEnterClick(); }

    activityShow::EntryContent content_;
};

} // namespace jade
