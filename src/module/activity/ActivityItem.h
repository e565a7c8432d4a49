#pragma once

#include "component/UIBase.h"
#include "manager/PoolManager.h"
#include "module/activity/ServerActivityTables.h"

namespace jade {

class ToggleGroup;
class UISprite;

/// A tab of the activity window.
class ActivityItem : public Cell<ActivityItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/NewServerActivity/ActivityItem";

    /// `id` is the row's key, which is the tab's number.
    void onInit(const RowPtr<ActTimeMgrRow>& row, int id, ToggleGroup& group);
    void showNew();
    void hideNew();
    void setOn();
    int id() const { return id_; }

private:
    void tabClick(bool on);
    void dropEffect();

    RowPtr<ActTimeMgrRow> row_;
    int id_ = 0;
    Ref<UISprite> effect_;
};

inline constexpr PoolType<ActivityItem> TYPE_ACTIVITY_ITEM{"TYPE_ACTIVITY_ITEM"};

} // namespace jade
