#pragma once

#include "engine/core/Context.h"

#include <cstdint>

namespace jade {

/// Lets the story go on by itself once a dungeon of the tutorial is cleared and its loot picked up.
class UserGuideFubenExit : public Singleton<UserGuideFubenExit> {
public:
    void init();

private:
    void checkFubenOver(std::int64_t kills);
    void checkDrops();
    void stopWatching();
};

} // namespace jade
