#pragma once

#include "module/chat/ChatChannel.h"
#include "utils/Literal.h"
#include "wire/Records.h"

#include <optional>

namespace jade {

/// Numbers the messages of one login, from 1.
using ChatMsgId = std::int64_t;

enum class MsgType { chatMsg = 1, systemMsg, audioChatMsg };

/// A player at either end of a message.
struct ChatPlayer {
    std::string uid;
    std::string name;
    int vipLv = 0;
};

/// What every message from a player has.
struct ChatSpeech {
    ChatChannel channel = ChatChannel::world;
    ChatPlayer sender;
    ChatPlayer target; ///< Of a private message, where it is known.
    std::string msg;   ///< As typed, or as recognised in a voice message.
    std::int64_t stamp = 0;

    bool privateChat() const { return channel == ChatChannel::privateChat; }
};

/// A template of the table `Lang`, and what fills it.
struct Broadcast {
    std::string tip_id;
    std::string args_str; ///< The values for its placeholders, joined by commas.
    /// One entry for each link: a list, or as the server sends it the text of the list's elements.
    Literal args_tbl;
};

struct SharedPosition {
    int mapId = 0;
    std::int64_t posX = 0, posZ = 0;
};

/// A stored message. Beyond the channel, each kind uses only its own fields.
struct ChatMsgData : ChatSpeech {
    MsgType msgType = MsgType::chatMsg;
    ChatMsgId onlyId = 0;

    std::optional<ItemStack> viewItem;
    std::optional<SharedPosition> viewPos;

    Broadcast broadcast;

    int sec = 0;
    std::string audioId;
};

using ChatMsgPtr = std::shared_ptr<const ChatMsgData>;

} // namespace jade
