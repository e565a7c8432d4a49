/*
 * Turns a chat message into rich text nodes and lays them out in a cell. The node list is cached
 * in ChatProxy under the message's id, so the channel title and the derived cell's parserTemplate
 * run only when no list is stored yet. The derived cells also get helpers from here that append
 * the speaker and coloured text.
 */
#include "module/chat/chatItem/ChatItemBase.h"

#include "module/chat/ChatMediator.h"
#include "module/chat/ChatProxy.h"
#include "module/chat/RichTextParser.h"
#include "store/PlayerManager.h"

namespace jade {
namespace {

constexpr Vec2 vipIconSize{48, 29};

void insertTitle(ChatChannel channel, RichTextTemplate& nodes) {
    nodes.push_back(
        ChatMediator::textNode(std::string(rowOf(channel).name), ChatProxy::getChatTitleColor(channel)));
}

void insertName(const ChatPlayer& player, RichTextTemplate& nodes) {
    if (player.vipLv > 0)
        nodes.push_back(ChatMediator::createImageNode(fmt::format("UI/Icon/vipLv/vip_{}", player.vipLv), "",
                                                      vipIconSize.x, vipIconSize.y, 0, 0));
    const Literal who = Literal::table({{"id", player.uid}, {"name", player.name}});
    nodes.push_back(ChatMediator::linkNode(player.name, ChatProxy::getChatNameColor(),
                                           {.event = "name", .eventData = who}));
}

} // namespace

float ChatItemBase::createItem(const ChatMsgData& data) {
    // The width enters only at the layout below, so cells of different widths can share one cached
    // list.
    const RichTextTemplate* nodes = ChatProxy::getParseData(data.onlyId);
    if (!nodes) {
        RichTextTemplate built;
        insertTitle(data.channel, built);
        parserTemplate(data, built);
        nodes = &ChatProxy::addParseData(data.onlyId, std::move(built));
    }
    shown_ = data.onlyId;
    return RichTextParser::parserText(*this, ChatProxy::itemMsgSpace, maxWidth_, *nodes, data.onlyId);
}

const RichTextLines* ChatItemBase::lines() const {
    return shown_ ? ChatProxy::getTextData(*shown_) : nullptr;
}

void ChatItemBase::insertSpeaker(const ChatSpeech& speech, RichTextTemplate& nodes) {
    // A private message sent by the own role reads "你对" and the target's name; a received one
    // reads the sender's name and "对你". Other channels show just the sender's name.
    if (speech.privateChat() && speech.sender.uid == PlayerManager::getRoleId()) {
        addMsgNode("你对", speech.channel, nodes);
        insertName(speech.target, nodes);
        return;
    }
    insertName(speech.sender, nodes);
    if (speech.privateChat()) addMsgNode("对你", speech.channel, nodes);
}

void ChatItemBase::addMsgNode(std::string text, ChatChannel channel, RichTextTemplate& nodes) {
    if (!text.empty())
        nodes.push_back(ChatMediator::textNode(std::move(text), ChatProxy::getChatMsgColor(channel)));
}

} // namespace jade
