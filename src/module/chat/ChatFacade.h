#pragma once

namespace jade {

/// Starts the chat, opens and closes its window on request, and clears it at a logout.
class ChatFacade {
public:
    static void init();

private:
    static void gameClearData();
};

} // namespace jade
