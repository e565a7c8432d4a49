#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The leaderboards.
class RankPanel : public Singleton<RankPanel> {
public:
    void show() { notBuiltYet("RankPanel.show"); }
};

} // namespace jade
