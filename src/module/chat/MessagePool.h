#pragma once

#include "module/chat/ChatMsgData.h"

namespace jade {

/// A ring of the latest messages, with one reader. A reader that falls behind skips what was overwritten.
class MessagePool {
public:
    explicit MessagePool(std::size_t capacity) : slots_(capacity) {}

    /// Gives the message that has to make room, if any.
    ChatMsgPtr write(ChatMsgPtr message) {
        ChatMsgPtr evicted = std::exchange(slots_[written_++ % slots_.size()], std::move(message));
        if (written_ - taken_ > slots_.size()) ++taken_;
        return evicted;
    }
    /// The oldest message that the reader has not had yet, or null.
    ChatMsgPtr next() { return taken_ == written_ ? nullptr : slots_[taken_++ % slots_.size()]; }

private:
    std::vector<ChatMsgPtr> slots_;
    std::uint64_t written_ = 0;
    std::uint64_t taken_ = 0;
};

} // namespace jade
