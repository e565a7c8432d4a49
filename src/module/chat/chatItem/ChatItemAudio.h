#pragma once

#include "module/chat/chatItem/ChatItemBase.h"

namespace jade {

class UISprite;

/// A voice message: its play button, and the text that was recognised in it.
class ChatItemAudio : public ChatItemBase {
public:
    static ChatItemAudio& create() { return build<ChatItemAudio>(); }

    float createItem(const ChatMsgData& data) override;
    void clearData() override;
    void returnToPool() override;

private:
    void Awake() override;
    void playAudioEffect(const std::string& audioId);
    void cancelAudioEffect();
    void parserTemplate(const ChatMsgData& data, RichTextTemplate& nodes) const override;

    std::optional<std::string> audioId_; ///< None while the cell is in its pool.
    Ref<UISprite> effect_;
};

inline constexpr PoolType<ChatItemAudio> TYPE_CHAT_ITEM_AUDIO{"TYPE_CHAT_ITEM_AUDIO"};

} // namespace jade
