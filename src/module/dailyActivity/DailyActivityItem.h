#pragma once

#include "component/UIBase.h"
#include "module/dailyActivity/ActivityOrder.h"

namespace jade {

/// A daily or limited activity in the calendar: its name, how often it was done, its points and its state,
/// with a way in while it is open.
class DailyActivityItem : public Cell<DailyActivityItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/dailyActivity/dailyActivityItem";

    void onInit(const ListedActivity& activity, const server::ActivityActInfo* state, int level);
};

/// A senior or online activity: a picture, two lines and a way in.
class DailyActivitySenior : public Cell<DailyActivitySenior> {
public:
    static constexpr auto uiPath = "UI/Prefab/dailyActivity/dailyActivitySenior";

    void onInit(const ListedActivity& activity);
};

} // namespace jade
