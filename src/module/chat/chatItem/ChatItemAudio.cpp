/*
 * Shows a voice message with its play button and animates the speaker while its clip plays. Play
 * and cancel events reach the cell as a listener, and audioId_ tells it which play events are its
 * own. The animation is a pooled sprite that stands in for the speaker picture.
 */
#include "module/chat/chatItem/ChatItemAudio.h"

#include "component/UISprite.h"
#include "engine/ui/Image.h"
#include "manager/EventManager.h"
#include "module/chat/ChatMediator.h"
#include "module/chat/chatVoice/ChatAudioProxy.h"
#include "module/chat/chatVoice/VoiceEvents.h"

namespace jade {
namespace {

constexpr Vec2 playButtonSize{74, 33};
constexpr auto speakerPath = "ChatAudioButton(Clone)/audio";

} // namespace

void ChatItemAudio::Awake() {
    EventManager::AddModuleListener(events::playAudioEffect, {this, &ChatItemAudio::playAudioEffect});
    EventManager::AddModuleListener(events::cancelAudioEffect, {this, &ChatItemAudio::cancelAudioEffect});
}

float ChatItemAudio::createItem(const ChatMsgData& data) {
    audioId_ = data.audioId;
    const float height = ChatItemBase::createItem(data);
    // A cell may be built while its clip is already playing. The effect needs the button, so the
    // base has to create the pieces first.
    if (ChatAudioProxy::isCurPlayAudio(data.audioId)) playAudioEffect(data.audioId);
    return height;
}

void ChatItemAudio::clearData() {
    // Must run while the cell still has its button, which returns to a pool and would otherwise
    // keep an invisible speaker.
    cancelAudioEffect();
    audioId_.reset();
}

void ChatItemAudio::playAudioEffect(const std::string& audioId) {
    Node* place = find("ChatAudioButton(Clone)/effectNode");
    // Skips other messages' clips, an effect that is already running and a cell without a button.
    if (audioId != audioId_ || effect_ || !place) return;
    effect_ = UISprite::playOn(*place, "UI/Effect/10057");
    find<Image>(speakerPath).setAlpha(0);
}

void ChatItemAudio::cancelAudioEffect() {
    if (!effect_) return;
    find<Image>(speakerPath).setAlpha(1);
    // Emptying effect_ lets the next play event start a new effect.
    PoolManager::push(TYPE_UI_SPRITE, *std::exchange(effect_, {}));
}

void ChatItemAudio::returnToPool() {
    PoolManager::push(TYPE_CHAT_ITEM_AUDIO, *this);
}

void ChatItemAudio::parserTemplate(const ChatMsgData& data, RichTextTemplate& nodes) const {
    insertSpeaker(data, nodes);
    addMsgNode(says, data.channel, nodes);
    // Copies the id instead of capturing the cell, because the nodes are shared and can outlast
    // it.
    const auto play = [audioId = data.audioId] { EventManager::Notify(events::readyPlayAudio, audioId); };
    nodes.push_back(
        ChatMediator::createAudioButtonNode(data.sec, playButtonSize.x, playButtonSize.y, 0, 0, play));
    addMsgNode(data.msg, data.channel, nodes);
}

} // namespace jade
