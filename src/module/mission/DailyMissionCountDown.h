#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// A dungeon's last minute.
class DailyMissionCountDown : public Singleton<DailyMissionCountDown> {
public:
    void show() { notBuiltYet("DailyMissionCountDown.show"); }

    std::int64_t secLeft = 0;
};

} // namespace jade
