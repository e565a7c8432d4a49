#pragma once

#include "engine/core/Log.h"

namespace jade {

/// The activities of a new or a merged server.
class ActivityModel {
public:
    static void setMergeDay(std::int64_t) { notBuiltYet("ActivityModel.setMergeDay"); }
};

} // namespace jade
