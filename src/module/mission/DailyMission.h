#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The way into the daily dungeons.
class DailyMission : public Singleton<DailyMission> {
public:
    void show() { notBuiltYet("DailyMission.show"); }

    int dungeonId = 1;
};

} // namespace jade
