#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The way into the temple floors.
class UnknownMission : public Singleton<UnknownMission> {
public:
    void show() { notBuiltYet("UnknownMission.show"); }

    std::string npcId;
};

} // namespace jade
