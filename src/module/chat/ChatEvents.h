#pragma once

#include "manager/Event.h"
#include "wire/Forward.h"

#include <string>

namespace jade {

class ChatItemBase;
class Literal;

namespace events {

inline constexpr Event<server::chatChannel> S_ReceiveChatMsg{"[chat]S_ReceiveChatMsg"};
inline constexpr Event<server::chatChannelPrivate> S_ReceivePrivateChatMsg{"[chat]S_ReceivePrivateChatMsg"};
inline constexpr Event<server::chatOfflineMsg> S_ReceiveOfflineMsg{"[chat]S_ReceiveOfflineMsg"};
inline constexpr Event<server::chatShowItem> S_ChatShowItem{"[ChatMsg]S_ChatShowItem"};
inline constexpr Event<server::chatShowPos> S_ChatShowPos{"[ChatMsg]S_ChatShowPos"};
/// Shows a broadcast: a key of `Lang`, its arguments (see `broadcastArguments`), and the data of its links,
/// as a list or as the text of one.
inline constexpr Event<std::string, std::string, Literal> S_ReceiveBroadcastMsg{
    "[chat]S_ReceiveBroadcastMsg"};

/// The model has stored a message.
inline constexpr Event<> viewNewMsg{"[Chat]viewNewMsg"};

inline constexpr Event<> openChatPanel{"[ChatFacade]openChatPanel"};
inline constexpr Event<> closeChatPanel{"[ChatFacade]closeChatPanel"};
inline constexpr Event<> closeChatBag{"[ChatPanel]closeChatBag"};
/// Opens a private chat with the player of this role id, name and VIP level.
inline constexpr Event<std::string, std::string, int> viewPrivateChannel{"[chat]viewPrivateChannel"};
/// Shows the mini chat, or moves it off the screen, where it goes on taking messages.
inline constexpr Event<bool> viewMiniChat{"[chat]viewMiniChat"};
/// A player's name was clicked: the role id and the name.
inline constexpr Event<std::string, std::string> clickChatName{"[chat]clickChatName"};

/// A list is done with this cell.
inline constexpr Event<ChatItemBase*> recycleRichText{"[RichTextParser]recycleRichText"};

} // namespace events
} // namespace jade
