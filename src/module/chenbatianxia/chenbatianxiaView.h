#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The side panel of the kill-ranking battle.
class chenbatianxiaView : public Singleton<chenbatianxiaView> {
public:
    /// The revives on the spot that are left, and their whole allowance.
    int ReviveNum = 0, totalReviveNum = 0;
};

} // namespace jade
