#pragma once

#include "engine/core/Log.h"
#include "engine/core/Context.h"

namespace jade {

/// The leaderboards.
class RankPanel : public Singleton<RankPanel> {
public:
    void show() { notBuiltYet("RankPanel.show"); }
};

} // namespace jade
