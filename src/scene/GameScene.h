#pragma once

#include "engine/core/Log.h"
#include "engine/nodes/ScriptBehaviour.h"

namespace jade {

/// The live map.
class GameScene : public ScriptBehaviour {
public:
    /// Frees the resources that nothing uses.
    static void gc() { notBuiltYet("GameScene.gc"); }
};

} // namespace jade
