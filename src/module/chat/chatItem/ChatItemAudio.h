#pragma once

#include "module/chat/chatItem/ChatItemBase.h"

namespace jade {

/// A voice message: its play button, and the text that was recognised in it.
class ChatItemAudio : public ChatItemBase {
public:
    static ChatItemAudio& create() { return build<ChatItemAudio>(); }

    void returnToPool() override;

private:
    void parserTemplate(const ChatMsgData& data, RichTextTemplate& nodes) const override;
};

inline constexpr PoolType<ChatItemAudio> TYPE_CHAT_ITEM_AUDIO{"TYPE_CHAT_ITEM_AUDIO"};

} // namespace jade
