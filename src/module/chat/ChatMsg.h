#pragma once

namespace jade {

/// The requests and messages of the chat.
class ChatMsg {
public:
    /// Starts to listen.
    static void init();
};

} // namespace jade
