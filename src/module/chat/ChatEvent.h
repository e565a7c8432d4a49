#pragma once

#include "component/GridSlotData.h"
#include "utils/Literal.h"

namespace jade {

/// What a link in a message does, and to what.
struct ChatEventArg {
    std::string event;
    Literal eventData;       ///< From the message.
    Literal clientEventData; ///< From the broadcast's template.
    /// Of a link to an item.
    std::optional<GridSlotData> itemData;
};

namespace ChatEvent {

/// Follows a link. One of an unknown kind is logged.
void clickChatEvent(const ChatEventArg& data);

} // namespace ChatEvent
} // namespace jade
