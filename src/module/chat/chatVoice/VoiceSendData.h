#pragma once

#include "engine/voice/YmChat.h"
#include "module/chat/ChatMsgData.h"

namespace jade {

/// Where a voice message goes.
struct VoiceRoute {
    using ChatType = YmChat::ChatType;

    std::optional<std::string> receiver; ///< A role id; none for the server's room.
    ChatType chatType = ChatType::Room;
};

/// What travels with a voice message. The whole room gets it, and filters by guild and team.
struct VoiceSendData {
    ChatChannel chatChannel = ChatChannel::world;
    std::string sendName;
    std::string accountId;
    int vipLv = 0;
    std::string guildName;
    std::string teamId;
    ChatPlayer target; ///< Of a private message. It stays on this device.
};

} // namespace jade
