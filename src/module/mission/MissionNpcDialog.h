#pragma once

#include "component/Grid.h"
#include "component/Widgets.h"
#include "component/Window.h"
#include "module/activityCommonShow/ActivityShow.h"

namespace jade {

/// An NPC's way into a boss floor or a dungeon, on the entry template that the events share: the activity's
/// name, its time and condition, its rules, the rewards it shows, and a button to go in. It does not slide,
/// and a scene change leaves it open. The subclass fills it on every showing and says what going in sends.
template <class T>
class MissionNpcDialog : public Window<T> {
public:
    static constexpr auto uiPath = "UI/Prefab/CommonMissionNpc/CommonMissionNpc";

protected:
    virtual void onEnter() = 0;

    /// The activity row, or null, logged, when the tables lack it.
    static RowPtr<ActivityMgrRow> activity(std::string_view key) { return excel::ActivityMgr.findOrLog(key); }

    /// Everything but the condition comes from `row`; `condition` is the whole condition text.
    void fill(const ActivityMgrRow& row, std::string_view condition) {
        fill(row, condition, activityShow::giftsOf(row.showGift));
    }
    /// The same, with other rewards than the row shows.
    void fill(const ActivityMgrRow& row, std::string_view condition,
              const std::vector<GridSlotData>& rewards) {
        content_.fill(this->node(), row.name, condition, row.rule_desc, rewards);
    }

    void onInit() override {
        this->template find<Button>("close").setClick(this, &MissionNpcDialog::hide);
        this->template find<Button>("enter").setClick(this, &MissionNpcDialog::onEnter);
    }
    void onHide() override { content_.clear(); }

private:
    activityShow::EntryContent content_;
};

} // namespace jade
