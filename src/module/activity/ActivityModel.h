#pragma once

#include "engine/core/Context.h"

namespace jade {

/// The activities of a new or a merged server.
class ActivityModel : public Singleton<ActivityModel> {
public:
    /// The day since the server was merged with another; 0 when it never was.
    static void setMergeDay(std::int64_t day) { instance().mergeDay_ = day; }
    static bool getMergeDayBool() { return instance().mergeDay_ >= 1; }

private:
    std::int64_t mergeDay_ = 0;
};

} // namespace jade
