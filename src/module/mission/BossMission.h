#pragma once

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace jade {

/// The way into the bosses' home.
class BossMission : public Singleton<BossMission> {
public:
    void show() { notBuiltYet("BossMission.show"); }

    std::string npcId;
};

} // namespace jade
