/*
 * Finds a message of one direction, or null.
 */
#include "peer/Schema.h"

namespace jade::wire {

const MessageInfo* findMessage(MessageDirection direction, int id) {
    const auto messages = messagesOf(direction);
    // An id is a position in the table. Negative ids are refused before the cast would make them
    // huge.
    return id >= 0 && id < std::ssize(messages) ? &messages[static_cast<std::size_t>(id)] : nullptr;
}

const MessageInfo* findMessage(MessageDirection direction, std::string_view name) {
    for (const MessageInfo& message : messagesOf(direction))
        if (message.name == name) return &message;
    return nullptr;
}

} // namespace jade::wire
