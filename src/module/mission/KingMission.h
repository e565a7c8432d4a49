#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The way into the boss hall.
class KingMission : public Singleton<KingMission> {
public:
    void show() { notBuiltYet("KingMission.show"); }

    std::string npcId;
};

} // namespace jade
