#pragma once

#include "engine/core/Log.h"

namespace jade {

/// Records, sends and plays voice messages.
class ChatAudioController {
public:
    /// Starts to listen.
    static void init() { notBuiltYet("ChatAudioController.init"); }
    static void gameClearData() { notBuiltYet("ChatAudioController.gameClearData"); }
};

} // namespace jade
