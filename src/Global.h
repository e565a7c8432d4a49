#pragma once

#include "engine/core/Context.h"

#include <cstdint>
#include <string>

namespace jade {

/// Starts the game in its fixed order, and holds the login state. Logging out clears only the scene; the next
/// login overwrites the rest.
class Global : public Singleton<Global> {
public:
    void init();

    std::string user;       ///< The account's key, as the server answered it.
    std::string playerName; ///< The role that is in the game.
    std::int64_t objId = 0; ///< The hero's id in the current scene.
    int pkMode = 1;
    bool isHunt = false;
    bool isFirstGame = true; ///< Until the first reconnect of the run.
    bool msgRequest = false; ///< Whether the queries of the first scene entry have gone out since the login.
};

} // namespace jade
