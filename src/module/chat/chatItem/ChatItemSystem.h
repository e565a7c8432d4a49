/*
 * Declares the chat cell for broadcasts, which adds its own nodes and its own pool to what the
 * base cell does.
 */
#pragma once

#include "module/chat/chatItem/ChatItemBase.h"

namespace jade {

/// A broadcast.
class ChatItemSystem : public ChatItemBase {
public:
    static ChatItemSystem& create() { return build<ChatItemSystem>(); }

    void returnToPool() override;

private:
    void parserTemplate(const ChatMsgData& data, RichTextTemplate& nodes) const override;
};

inline constexpr PoolType<ChatItemSystem> TYPE_CHAT_ITEM_SYSTEM{"TYPE_CHAT_ITEM_SYSTEM"};

} // namespace jade
