#pragma once

#include <array>
#include <string_view>

namespace jade {

/// The numbers are those of the protocol. `assemble` is the view of all channels together: nothing is sent on
/// it, and no message belongs to it.
enum class ChatChannel { assemble, world, privateChat, guild, team, nearby, system };

struct ChannelRow {
    ChatChannel id;
    std::string_view menuName; ///< The name of its tab in the chat window.
    std::string_view name;     ///< The title in front of its messages.
    std::string_view tooLow;   ///< What a hero below `needLv` is told.
    int needLv;
    bool isOpen; ///< Whether other features may open the chat window on it.
    /// Keys of the chat skin.
    std::string_view titleColorId, msgColorId;
};

inline constexpr std::array<ChannelRow, 7> MsgPanelType{{
    {ChatChannel::assemble, "assemble", "【综合】", "%s级开启世界聊天！", 72, true, "", ""},
    {ChatChannel::world, "world", "【世界】", "%s级开启世界聊天！", 72, true, "worldChannelTitleColor",
     "worldChannelChatColor"},
    {ChatChannel::privateChat, "privateChat", "【私聊】", "%s级开启私聊！", 72, true,
     "privateChannelTitleColor", "privateChannelChatColor"},
    {ChatChannel::guild, "guild", "【行会】", "%s级开启行会聊天！", 72, false, "guildChannelTitleColor",
     "guildChannelChatColor"},
    {ChatChannel::team, "team", "【组队】", "%s级开启组队聊天！", 72, false, "teamChannelTitleColor",
     "teamChannelChatColor"},
    {ChatChannel::nearby, "nearby", "【附近】", "%s级开启附近聊天！", 72, true, "nearbyChannelTitleColor",
     "nearbyChannelChatColor"},
    {ChatChannel::system, "system", "【系统】", "", 0, true, "systemChannelTitleColor", "sysDefaultColor"},
}};

constexpr const ChannelRow& rowOf(ChatChannel channel) {
    return MsgPanelType.at(static_cast<std::size_t>(channel));
}

/// Whether a message can belong to the channel, which may be any number from outside.
constexpr bool carriesMessages(ChatChannel channel) {
    return channel >= ChatChannel::world && channel <= ChatChannel::system;
}

} // namespace jade
