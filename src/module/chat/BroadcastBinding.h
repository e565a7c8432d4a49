#pragma once

#include "module/chat/ChatMsgData.h"
#include "module/chat/RichText.h"

namespace jade {

/// Joins the arguments of a broadcast that the client raises itself. A comma in a name becomes a wide one, so
/// that it cannot shift the arguments after it.
std::string broadcastArguments(std::initializer_list<std::string_view> values);

/// Fills a broadcast's template: its arguments go into the placeholders, and the entries of its event list
/// into the links. A segment for which too few arguments are left is logged and keeps its placeholders.
RichTextTemplate bindBroadcast(const Broadcast& broadcast, ChatMsgId onlyId);

/// What stands in a message for an item that is in no table.
inline constexpr std::string_view unknownItemName = "错误道具id";

} // namespace jade
