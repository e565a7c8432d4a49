#pragma once

#include "module/chat/chatItem/ChatItemBase.h"

namespace jade {

/// What a player typed, with its emoticons, or a link to the item or the position that was shared.
class ChatItemMsg : public ChatItemBase {
public:
    static ChatItemMsg& create() { return build<ChatItemMsg>(); }

    void returnToPool() override;

private:
    void parserTemplate(const ChatMsgData& data, RichTextTemplate& nodes) const override;
    static void addTypedText(const ChatSpeech& speech, RichTextTemplate& nodes);
};

inline constexpr PoolType<ChatItemMsg> TYPE_CHAT_ITEM_MSG{"TYPE_CHAT_ITEM_MSG"};

} // namespace jade
