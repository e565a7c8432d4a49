#include "module/chat/chatItem/ChatItemAudio.h"

#include "manager/EventManager.h"
#include "module/chat/ChatMediator.h"
#include "module/chat/chatVoice/VoiceEvents.h"

namespace jade {
namespace {

constexpr Vec2 playButtonSize{74, 33};

} // namespace

void ChatItemAudio::returnToPool() {
    PoolManager::push(TYPE_CHAT_ITEM_AUDIO, *this);
}

void ChatItemAudio::parserTemplate(const ChatMsgData& data, RichTextTemplate& nodes) const {
    insertSpeaker(data, nodes);
    addMsgNode(says, data.channel, nodes);
    const auto play = [audioId = data.audioId] { EventManager::Notify(events::readyPlayAudio, audioId); };
    nodes.push_back(
        ChatMediator::createAudioButtonNode(data.sec, playButtonSize.x, playButtonSize.y, 0, 0, play));
    addMsgNode(data.msg, data.channel, nodes);
}

} // namespace jade
