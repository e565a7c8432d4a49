#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The way into the rebirth floors.
class ReincarnationMission : public Singleton<ReincarnationMission> {
public:
    void show() { notBuiltYet("ReincarnationMission.show"); }

    std::string npcId;
};

} // namespace jade
