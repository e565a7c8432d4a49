#pragma once

#include "component/Window.h"
#include "engine/core/Log.h"

namespace jade {

/// The side panel of a daily dungeon.
class DailyMissionMini : public Window<DailyMissionMini> {
public:
    static constexpr auto uiPath = "UI/Prefab/NotBuiltYet";

    std::int64_t currKill = 0, timeInSecond = 0;
    bool hasGetGift = false;

private:
    void onShow() override { notBuiltYet("DailyMissionMini.show"); }
};

} // namespace jade
