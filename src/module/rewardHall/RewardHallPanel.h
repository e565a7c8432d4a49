#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The hall of rewards for signing in and for time online.
class RewardHallPanel : public Singleton<RewardHallPanel> {
public:
    void show() { notBuiltYet("RewardHallPanel.show"); }
};

} // namespace jade
