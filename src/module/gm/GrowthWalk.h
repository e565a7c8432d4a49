#pragma once

#include "engine/core/Context.h"
#include "engine/core/StringMap.h"

namespace jade {

/// Looks for leaks: counts what the long-lived containers and the shown scripts hold, and logs each count
/// that has grown since the last walk.
class GrowthWalk : public Singleton<GrowthWalk> {
public:
    void snapshotFile();

private:
    int walkNumber_ = 0;
    StringMap<std::size_t> recorded_;
};

} // namespace jade
