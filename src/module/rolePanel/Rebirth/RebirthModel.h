#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The state of samsara.
class RebirthModel {
public:
    static void setYehuo(std::int64_t) { notBuiltYet("RebirthModel.setYehuo"); }
};

} // namespace jade
