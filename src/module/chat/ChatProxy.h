#pragma once

#include "engine/core/Context.h"
#include "module/chat/ChatMarkup.h"
#include "module/chat/MessagePool.h"
#include "module/chat/RichText.h"
#include "module/chat/chatVoice/VoiceSendData.h"
#include "utils/CoreTables.h"

#include <map>
#include <unordered_map>

namespace jade {

class ChatItemBase;

/// The chat's model: the latest messages, what has been worked out about each, and who may write where.
///
/// A message goes into three pools, each read by one list: the mini chat's, the combined one and that of its
/// channel. Its nodes, lines and event list are built once, by whoever needs them first, and go when the
/// message has left all three. So memory is bounded by the pools.
class ChatProxy : public Singleton<ChatProxy> {
public:
    static constexpr std::size_t maxMsgDataTotal = 26; ///< Messages in a list of the chat window.
    static constexpr std::size_t maxMiniMsgTotal = 3;
    static constexpr float itemMsgSpace = 0; ///< Between the lines of a message.

    ChatProxy();

    // Each of these ends by raising `viewNewMsg`. A message of an unknown channel is logged and dropped.

    static void addChatMsgPool(ChatSpeech speech);
    static void addChatViewItemPool(ChatSpeech speech, ItemStack itemData);
    static void addChatViewPosPool(ChatSpeech speech, SharedPosition position);
    static void addChatSystemPool(ChatChannel channel, Broadcast broadcast, ChatMsgId onlyId);
    static void addChatAudioPool(ChatSpeech speech, int sec, std::string audioId);

    /// Takes the next id.
    static ChatMsgId getOnlyId() { return ++instance().login_.lastId; }
    /// The next message that the channel's list has not had, or null.
    static ChatMsgPtr nextMsg(ChatChannel channel) { return poolOf(channel).next(); }
    static ChatMsgPtr nextMiniMsg() { return instance().login_.miniPool.next(); }
    /// A cell for this kind of message, from its pool or new.
    static ChatItemBase& createMsgItem(MsgType msgType);

    // What is kept with a message. A pointer or reference is good until the next message is stored.

    static const RichTextTemplate* getParseData(ChatMsgId onlyId);
    static const RichTextTemplate& addParseData(ChatMsgId onlyId, RichTextTemplate parseData);
    static const RichTextLines* getTextData(ChatMsgId onlyId);
    static const RichTextLines& addTextData(ChatMsgId onlyId, RichTextLines textData);
    /// Nil when there is none.
    static Literal getEventData(ChatMsgId onlyId);
    /// The broadcast's event list. Only the first call reads `source`, a list or the text of one; a text that
    /// is none gives an empty list.
    static Literal addEventData(ChatMsgId onlyId, const Literal& source);
    /// Drops what is kept under an id. Stored messages need no such call.
    static void release(ChatMsgId onlyId) { instance().login_.kept.erase(onlyId); }

    /// The parsed segments of templates, which are kept for the whole run.
    static const ParseTextData* getParseTextData(std::string_view id, std::size_t index);
    static const ParseTextData& addParseTextData(std::string_view id, std::size_t index, ParseTextData data);

    // Who may write where

    struct Verdict {
        std::string refusal; ///< Empty when the hero may write.
    };
    /// There is no verdict before a login.
    static std::optional<Verdict> checkOpenChat(ChatChannel channel);
    /// The whole seconds that a typed text must still wait. None means that it may go, and starts the next
    /// wait.
    static std::optional<std::int64_t> checkSendTime();

    static ChatChannel getSelectChannel() { return instance().login_.selectChannel; }
    static void setSelectChannel(ChatChannel channel) { instance().login_.selectChannel = channel; }
    static const std::optional<ChatPlayer>& getPrivateData() { return instance().login_.privateData; }
    static void setPrivateData(ChatPlayer target) { instance().login_.privateData = std::move(target); }

    /// Needs a login, and for the private channel a target.
    static VoiceSendData getSendAudioData(ChatChannel channel);
    /// Where a voice message from the chat window goes.
    static VoiceRoute getAutioRecv();

    // Broadcast templates

    /// None, and a log line, for a template that is missing or names no channel.
    static std::optional<ChatChannel> getBroadcastChannel(std::string_view id);
    static bool isShowType(std::string_view id, LangRow::View showType);

    // The skin. Colours are RRGGBB.

    static float getChatFontSize();
    /// Black for a key that the skin lacks.
    static std::string getChatTemplateColor(std::string_view colorId);
    static std::string getChatNameColor() { return getChatTemplateColor("nameColor"); }
    static std::string getSysDefaultColor() { return getChatTemplateColor("sysDefaultColor"); }
    static std::string getChatTitleColor(ChatChannel channel) {
        return getChatTemplateColor(rowOf(channel).titleColorId);
    }
    static std::string getChatMsgColor(ChatChannel channel) {
        return getChatTemplateColor(rowOf(channel).msgColorId);
    }

    static void gameClearData() { instance().login_ = {}; }

private:
    struct Kept {
        int pools = 0; ///< How many still hold the message.
        std::optional<RichTextTemplate> parseData;
        std::optional<RichTextLines> textData;
        Literal eventData;
    };
    /// All that ends with a logout.
    struct Login {
        ChatMsgId lastId = 0;
        MessagePool miniPool{maxMiniMsgTotal};
        std::vector<MessagePool> msgPool{MsgPanelType.size(), MessagePool(maxMsgDataTotal)};
        std::unordered_map<ChatMsgId, Kept> kept;
        ChatChannel selectChannel = ChatChannel::assemble;
        std::optional<ChatPlayer> privateData;
        std::optional<double> lastSendTime;
    };

    static MessagePool& poolOf(ChatChannel channel);
    static const Kept* findKept(ChatMsgId onlyId);
    static void store(ChatMsgData data);
    int needLv(ChatChannel channel);

    Login login_;
    std::map<std::pair<std::string, std::size_t>, ParseTextData> parsedSegments_;
    std::optional<bool> hasHigherGates_; ///< Settled at the first test.
};

} // namespace jade
