#pragma once

#include "module/chat/ChatChannel.h"

namespace jade {

/// The requests and messages of the chat. Nothing that is sent is shown before the server has sent it back.
class ChatMsg {
public:
    /// Starts to listen.
    static void init();

    static void C_SendChatMsg(ChatChannel channel, std::string_view content, std::string_view targetId);
    /// A worn piece by its area and position, or with `posId` 0 the bag slot `bodyId`.
    static void C_ChatShowItem(ChatChannel channel, std::string_view targetId, std::int64_t bodyId,
                               int posId);
    static void C_ChatShowPos(ChatChannel channel, std::string_view targetId);
};

} // namespace jade
