/*
 * Holds the chat's messages and what was worked out from them, and judges whether the hero may
 * write. Each add function fills a ChatMsgData and hands it to store, which writes one shared,
 * constant message to the pools and then raises viewNewMsg; the lists fetch it with nextMsg.
 * Parsed nodes, lines and event lists are kept by message id and dropped when the count of pools
 * holding the message falls to zero. All of this lies in login_, which gameClearData resets; the
 * parsed segments and the distributor test lie outside it and stay.
 */
#include "module/chat/ChatProxy.h"

#include "engine/core/Census.h"
#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/chat/ChatEvents.h"
#include "module/chat/ChatTables.h"
#include "module/chat/chatItem/ChatItemAudio.h"
#include "module/chat/chatItem/ChatItemMsg.h"
#include "module/chat/chatItem/ChatItemSystem.h"
#include "module/team/TeamModel.h"
#include "store/PlayerManager.h"
#include "store/SdkManager.h"
#include "utils/DefineTables.h"
#include "utils/TableLiteral.h"
#include "utils/Text.h"
#include "utils/Timer.h"

namespace jade {
namespace {

/// The builds for these distributors open world and private chat later.
constexpr std::array<std::string_view, 2> strictDistributors{"qelGuildAndroid_fugl", "qelGuildIos_fugl"};
constexpr int strictWorldLevel = 80;
constexpr int strictPrivateLevel = 81;

// Draws a new id at each call, so call it once per message. System messages do without it, as they
// arrive with an id.
ChatMsgData messageOf(ChatSpeech speech, MsgType msgType = MsgType::chatMsg) {
    ChatMsgData data{std::move(speech)};
    data.msgType = msgType;
    data.onlyId = ChatProxy::getOnlyId();
    return data;
}

// Falls back to an empty list, not nil, when the text cannot be parsed, so addEventData, which
// tests for nil, does not parse and log it again.
Literal readEventList(const Literal& source) {
    if (source.isTable()) return source;
    try {
        if (source.isText()) return TableLiteral::parse(source.text(), "the links of a broadcast");
    } catch (const TableLiteral::SyntaxError& error) {
        Log::warning("{}", error.what());
    }
    return Literal::list({});
}

} // namespace

ChatProxy::ChatProxy() {
    Census::track(this, "ChatProxy.kept", login_.kept);
    Census::track(this, "ChatProxy.parsedSegments", parsedSegments_);
}

void ChatProxy::addChatMsgPool(ChatSpeech speech) {
    store(messageOf(std::move(speech)));
}

void ChatProxy::addChatViewItemPool(ChatSpeech speech, ItemStack itemData) {
    ChatMsgData data = messageOf(std::move(speech));
    data.viewItem = std::move(itemData);
    store(std::move(data));
}

void ChatProxy::addChatViewPosPool(ChatSpeech speech, SharedPosition position) {
    ChatMsgData data = messageOf(std::move(speech));
    data.viewPos = position;
    store(std::move(data));
}

// The id comes from the caller, so parsed data can be kept under it before the message is stored;
// store then only raises the count in that entry.
void ChatProxy::addChatSystemPool(ChatChannel channel, Broadcast broadcast, ChatMsgId onlyId) {
    ChatMsgData data;
    data.channel = channel;
    data.msgType = MsgType::systemMsg;
    data.onlyId = onlyId;
    data.broadcast = std::move(broadcast);
    store(std::move(data));
}

void ChatProxy::addChatAudioPool(ChatSpeech speech, int sec, std::string audioId) {
    ChatMsgData data = messageOf(std::move(speech), MsgType::audioChatMsg);
    data.sec = sec;
    data.audioId = std::move(audioId);
    store(std::move(data));
}

void ChatProxy::store(ChatMsgData data) {
    // Must come before the pools are looked up: poolOf uses the channel as an index, and at()
    // throws on one out of range.
    if (!carriesMessages(data.channel))
        return Log::error("错误的消息频道id:{}", static_cast<int>(data.channel));

    Login& login = instance().login_;
    const auto message = std::make_shared<const ChatMsgData>(std::move(data));
    // An example with a mini pool of 3: message 1 starts with a count of 3. The fourth message
    // pushes it out of the mini pool, leaving 2; later the combined pool and its channel's let go
    // of it too, and at 0 release erases what was kept.
    for (MessagePool* pool : {&login.miniPool, &poolOf(ChatChannel::assemble), &poolOf(message->channel)}) {
        ++login.kept[message->onlyId].pools;
        const ChatMsgPtr evicted = pool->write(message);
        if (evicted && --login.kept[evicted->onlyId].pools <= 0) release(evicted->onlyId);
    }
    // Raised after all three writes, so whichever list reacts finds the message in its pool.
    EventManager::Notify(events::viewNewMsg);
}

MessagePool& ChatProxy::poolOf(ChatChannel channel) {
    return instance().login_.msgPool.at(static_cast<std::size_t>(channel));
}

ChatItemBase& ChatProxy::createMsgItem(MsgType msgType) {
    if (msgType == MsgType::systemMsg) return PoolManager::take(TYPE_CHAT_ITEM_SYSTEM);
    if (msgType == MsgType::audioChatMsg) return PoolManager::take(TYPE_CHAT_ITEM_AUDIO);
    return PoolManager::take(TYPE_CHAT_ITEM_MSG);
}

const ChatProxy::Kept* ChatProxy::findKept(ChatMsgId onlyId) {
    const auto& kept = instance().login_.kept;
    const auto found = kept.find(onlyId);
    return found == kept.end() ? nullptr : &found->second;
}

const RichTextTemplate* ChatProxy::getParseData(ChatMsgId onlyId) {
    const Kept* kept = findKept(onlyId);
    return kept && kept->parseData ? &*kept->parseData : nullptr;
}

const RichTextTemplate& ChatProxy::addParseData(ChatMsgId onlyId, RichTextTemplate parseData) {
    return instance().login_.kept[onlyId].parseData.emplace(std::move(parseData));
}

const RichTextLines* ChatProxy::getTextData(ChatMsgId onlyId) {
    const Kept* kept = findKept(onlyId);
    return kept && kept->textData ? &*kept->textData : nullptr;
}

const RichTextLines& ChatProxy::addTextData(ChatMsgId onlyId, RichTextLines textData) {
    return instance().login_.kept[onlyId].textData.emplace(std::move(textData));
}

Literal ChatProxy::getEventData(ChatMsgId onlyId) {
    const Kept* kept = findKept(onlyId);
    return kept ? kept->eventData : Literal();
}

Literal ChatProxy::addEventData(ChatMsgId onlyId, const Literal& source) {
    Literal& list = instance().login_.kept[onlyId].eventData;
    if (list.isNil()) list = readEventList(source);
    return list;
}

const ParseTextData* ChatProxy::getParseTextData(std::string_view id, std::size_t index) {
    const auto& segments = instance().parsedSegments_;
    const auto found = segments.find({std::string(id), index});
    return found == segments.end() ? nullptr : &found->second;
}

const ParseTextData& ChatProxy::addParseTextData(std::string_view id, std::size_t index, ParseTextData data) {
    // References into a std::map outlast later insertions, so callers may hold one while other
    // segments are added.
    return instance().parsedSegments_[{std::string(id), index}] = std::move(data);
}

int ChatProxy::needLv(ChatChannel channel) {
    if (!hasHigherGates_)
        hasHigherGates_ = std::ranges::count(strictDistributors, SdkManager::getChannelName()) > 0;
    // Goes by the order of the enum: in the strict builds private chat needs 81, channels before
    // it 80, and those after it keep the level of their row.
    if (!*hasHigherGates_ || channel > ChatChannel::privateChat) return rowOf(channel).needLv;
    return channel == ChatChannel::privateChat ? strictPrivateLevel : strictWorldLevel;
}

std::optional<ChatProxy::Verdict> ChatProxy::checkOpenChat(ChatChannel channel) {
    const PlayerRecord* player = PlayerManager::getPlayerData();
    if (!player) return std::nullopt;
    if (channel == ChatChannel::system) return Verdict{"系统频道无法聊天！"};
    // The level comes before guild and team, so a hero who fails several tests is told of the
    // level first. Reaching it exactly is enough.
    if (const int level = instance().needLv(channel); player->level < level)
        return Verdict{fillFormat(rowOf(channel).tooLow, level)};
    if (channel == ChatChannel::guild && !PlayerManager::isExistGuild())
        return Verdict{"需要加入行会才能聊天！"};
    if (channel == ChatChannel::team && TeamModel::getTeamList().empty())
        return Verdict{"需要组队才能聊天！"};
    return Verdict{};
}

std::optional<std::int64_t> ChatProxy::checkSendTime() {
    std::optional<double>& last = instance().login_.lastSendTime;
    if (last) {
        // Cut to whole seconds, so the wait shown is rounded up: with a cap of 5 and 3.7 seconds
        // gone, elapsed is 3 and the answer 2. A refusal leaves the start time alone, so trying
        // again does not lengthen the wait.
        const std::int64_t elapsed = truncated(Timer::now() - *last);
        if (elapsed < Define::chatTimeCap()) return Define::chatTimeCap() - elapsed;
    }
    last = Timer::now();
    return std::nullopt;
}

VoiceSendData ChatProxy::getSendAudioData(ChatChannel channel) {
    const PlayerRecord& hero = PlayerManager::player();
    VoiceSendData data{
        .chatChannel = channel, .sendName = hero.name, .accountId = hero.roleId, .vipLv = hero.vipLv};
    if (channel == ChatChannel::guild) data.guildName = hero.guildName;
    if (channel == ChatChannel::team) data.teamId = TeamModel::getTeamId();
    if (channel == ChatChannel::privateChat) data.target = getPrivateData().value();
    return data;
}

VoiceRoute ChatProxy::getAutioRecv() {
    if (getSelectChannel() != ChatChannel::privateChat) return {};
    return {.receiver = getPrivateData().value().uid, .chatType = VoiceRoute::ChatType::Private};
}

std::optional<ChatChannel> ChatProxy::getBroadcastChannel(std::string_view id) {
    const auto row = excel::Lang.find(id);
    // The number comes straight from the table, so it is tested before it is passed on as a
    // channel.
    if (row && carriesMessages(ChatChannel{row->channel})) return ChatChannel{row->channel};
    row ? Log::warning("错误的消息频道id:{}", row->channel) : Log::warning("错误的广播消息id:{}", id);
    return std::nullopt;
}

bool ChatProxy::isShowType(std::string_view id, LangRow::View showType) {
    const auto row = excel::Lang.find(id);
    return row && std::ranges::count(row->viewType, showType) > 0;
}

float ChatProxy::getChatFontSize() {
    // Unlike the colours, this has no fallback: the skin must hold a numeric fontSize.
    return static_cast<float>(excel::chatSkin.at("fontSize")->val.number());
}

std::string ChatProxy::getChatTemplateColor(std::string_view colorId) {
    const auto row = excel::chatSkin.find(colorId);
    return row && row->val.isText() ? row->val.text() : "000000";
}

} // namespace jade
