/*
 * Stands between the wire and the chat's model. Incoming messages arrive as events, are brought
 * into one common form and go into the pools of ChatProxy; broadcasts may also go to the scrolling
 * notice. Outgoing calls pass the channel and target on to Msg and store nothing themselves, so a
 * sent message is not added to the pools here.
 */
#include "module/chat/ChatMsg.h"

#include "manager/EventManager.h"
#include "module/NoticeSystem/NoticeSystemEvents.h"
#include "module/chat/ChatEvents.h"
#include "module/chat/ChatProxy.h"
#include "utils/CarpPrint.h"
#include "wire/Msg.h"
#include "wire/ServerMessages.h"

namespace jade {
namespace {

/// Takes the fields that this kind of message has.
template <class Message>
ChatSpeech speechOf(const Message& message) {
    // Private chat is the channel of messages that have no channel field. Fields are tested at
    // compile time, so one template serves all kinds; a missing target or content keeps its
    // default.
    ChatSpeech speech{.channel = ChatChannel::privateChat,
                      .sender = {message.uid, message.name, message.vip},
                      .stamp = message.stamp};
    if constexpr (requires { message.channel; }) speech.channel = ChatChannel{message.channel};
    if constexpr (requires { message.targetId; })
        speech.target = {message.targetId, message.targetName, message.targetVip};
    if constexpr (requires { message.content; }) speech.msg = message.content;
    return speech;
}

void S_ReceiveChatMsg(const server::chatChannel& message) {
    ChatProxy::addChatMsgPool(speechOf(message));
}

void S_ReceivePrivateChatMsg(const server::chatChannelPrivate& message) {
    ChatProxy::addChatMsgPool(speechOf(message));
}

void S_ReceiveOfflineMsg(const server::chatOfflineMsg& message) {
    // Each cached record is added like a message that has just come in, in the order of the list.
    for (const auto& record : message.msgcache) ChatProxy::addChatMsgPool(speechOf(record));
}

void S_ChatShowItem(const server::chatShowItem& message) {
    ChatProxy::addChatViewItemPool(speechOf(message), message.itemData);
}

void S_ChatShowPos(const server::chatShowPos& message) {
    ChatProxy::addChatViewPosPool(speechOf(message), {message.mapId, message.posX, message.posZ});
}

void S_ReceiveBroadcastMsg(const std::string& tip_id, const std::string& args_str, const Literal& args_tbl) {
    const Broadcast broadcast{tip_id, args_str, args_tbl};
    // Notice and chat share one id, so it is taken before either is checked. A row with both views
    // uses the same id in both places.
    const ChatMsgId onlyId = ChatProxy::getOnlyId();
    if (ChatProxy::isShowType(tip_id, LangRow::View::ScrollingNotice))
        EventManager::Notify(events::S_SetNotice, broadcast, onlyId);
    // A broadcast that is not for the chat gives its id back here; otherwise the id goes into the
    // pool with the message.
    if (!ChatProxy::isShowType(tip_id, LangRow::View::Chat)) return ChatProxy::release(onlyId);
    // A template that names no channel falls back to the system channel.
    ChatProxy::addChatSystemPool(ChatProxy::getBroadcastChannel(tip_id).value_or(ChatChannel::system),
                                 broadcast, onlyId);
}

} // namespace

// Called once at the start; a second call would register the listeners again.
void ChatMsg::init() {
    EventManager::AddListener(events::S_ReceiveChatMsg, &S_ReceiveChatMsg);
    EventManager::AddListener(events::S_ReceivePrivateChatMsg, &S_ReceivePrivateChatMsg);
    EventManager::AddListener(events::S_ReceiveOfflineMsg, &S_ReceiveOfflineMsg);
    EventManager::AddListener(events::S_ReceiveBroadcastMsg, &S_ReceiveBroadcastMsg);
    EventManager::AddListener(events::S_ChatShowItem, &S_ChatShowItem);
    EventManager::AddListener(events::S_ChatShowPos, &S_ChatShowPos);
}

void ChatMsg::C_SendChatMsg(ChatChannel channel, std::string_view content, std::string_view targetId) {
    Msg::chatChannel(channel, "", content, targetId);
}

void ChatMsg::C_ChatShowItem(ChatChannel channel, std::string_view targetId, std::int64_t bodyId, int posId) {
    // rowOf throws for a channel outside its table, so the channel must be a valid one even though
    // it is only needed for the log.
    CarpPrint::logModule("Chat", fmt::format("item {}/{} shared on {} with {}", bodyId, posId,
                                             rowOf(channel).menuName, targetId));
    Msg::chatShowItem(channel, targetId, bodyId, posId);
}

void ChatMsg::C_ChatShowPos(ChatChannel channel, std::string_view targetId) {
    CarpPrint::logModule("Chat",
                         fmt::format("position shared on {} with {}", rowOf(channel).menuName, targetId));
    Msg::chatShowPos(channel, targetId);
}

} // namespace jade
