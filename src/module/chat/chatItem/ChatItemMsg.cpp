/*
 * Builds the nodes of a player's message: the speaker first, then either a link to a shared item
 * or position, or the typed text. Typed text is scanned from the front, and each emoticon code
 * that the table knows becomes an image between runs of plain text. Links carry an event name and
 * its data for the click.
 */
#include "module/chat/chatItem/ChatItemMsg.h"

#include "engine/core/Utf8.h"
#include "module/chat/BroadcastBinding.h"
#include "module/chat/ChatMediator.h"
#include "module/chat/ChatProxy.h"
#include "module/chat/ChatTables.h"
#include "scene/MapManager.h"
#include "store/BagManager.h"
#include "utils/CarpPrint.h"

namespace jade {
namespace {

constexpr float emojiSize = 45;
constexpr float emojiOverlap = 10;
constexpr std::size_t emojiCodeLength = 5; ///< In characters, as in <007>.

/// Takes an emoticon's code off the front of a text that starts with "<". Any character but another "<"
/// closes a code.
RowPtr<ChatEmojiRow> takeEmoji(std::string_view& text) {
    // For "<007>hi" the code is "<007>", the row looked up is "emoji_007", and "hi" is left. The
    // reverse search must find its "<" at 0, so "<0<07" is refused. The text is shortened only on
    // a match.
    const std::string_view code = unicode::firstCharacters(text, emojiCodeLength);
    if (unicode::characterCount(code) < emojiCodeLength || code.rfind('<') != 0) return nullptr;
    const auto emoji = excel::chatEmoji.find(
        fmt::format("emoji_{}", unicode::firstCharacters(code.substr(1), emojiCodeLength - 2)));
    if (emoji) text.remove_prefix(code.size());
    return emoji;
}

RichTextNode itemLink(const ItemStack& stack) {
    const auto item = BagManager::getItemDataById(stack.itemId);
    // An unknown id is logged, and the link is still made with a substitute name.
    if (!item) CarpPrint::logColor("错误道具id:" + stack.itemId);
    return ChatMediator::linkNode(fmt::format("[{}]", item ? item->name : unknownItemName),
                                  BagManager::getItemColor(stack.itemId).hex,
                                  {.event = "viewEquip", .itemData = GridSlotData::of(stack)});
}

RichTextNode positionLink(const SharedPosition& at, const std::string& launchName) {
    const auto map = MapManager::getMapConfig(at.mapId);
    if (!map) CarpPrint::logColor(fmt::format("错误地图id:{}", at.mapId));
    const Literal place = Literal::table(
        {{"mapId", at.mapId}, {"posX", at.posX}, {"posZ", at.posZ}, {"launchName", launchName}});
    return ChatMediator::linkNode(fmt::format("{}{{{},{}}}", map ? map->name : "未知地图", at.posX, at.posZ),
                                  ChatProxy::getChatTemplateColor("tScene"),
                                  {.event = "goMapPos", .eventData = place});
}

} // namespace

void ChatItemMsg::returnToPool() {
    PoolManager::push(TYPE_CHAT_ITEM_MSG, *this);
}

void ChatItemMsg::parserTemplate(const ChatMsgData& data, RichTextTemplate& nodes) const {
    insertSpeaker(data, nodes);
    // A shared item or position replaces the typed text; if both are set, the item wins.
    if (!data.viewItem && !data.viewPos) return addTypedText(data, nodes);
    addMsgNode(says, data.channel, nodes);
    nodes.push_back(data.viewItem ? itemLink(*data.viewItem) : positionLink(*data.viewPos, data.sender.name));
}

void ChatItemMsg::addTypedText(const ChatSpeech& speech, RichTextTemplate& nodes) {
    // Starting with the verb puts it in one node with the text that follows.
    std::string pending = says;
    for (std::string_view rest = speech.msg; !rest.empty();) {
        if (const auto emoji = rest.front() == '<' ? takeEmoji(rest) : nullptr) {
            // The exchange leaves the run empty, so two emoticons in a row get no text node
            // between them.
            addMsgNode(std::exchange(pending, {}), speech.channel, nodes);
            nodes.push_back(ChatMediator::createImageNode("UI/ChatAsset/emoji", "emoji_" + emoji->icon,
                                                          emojiSize, emojiSize, emojiOverlap, emojiOverlap));
        } else {
            // Copying single bytes keeps longer UTF-8 characters whole, since their bytes follow
            // in order and none of them equals "<".
            pending += rest.front();
            rest.remove_prefix(1);
        }
    }
    addMsgNode(std::move(pending), speech.channel, nodes);
}

} // namespace jade
