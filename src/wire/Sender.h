#pragma once

#include "engine/core/Context.h"
#include "wire/BitWriter.h"

namespace jade::wire {

/// The frame that every encoder of Msg shares. A request is built apart from the socket's own buffer, so
/// one that fails half-way sends nothing and leaves nothing behind.
class Sender : public Singleton<Sender> {
public:
    /// Starts a request, and gives the writer for its fields.
    static BitWriter& begin(int id);
    /// Hands the finished request to the socket.
    static void send(const BitWriter& request);

private:
    /// Several times the longest request that the server accepts.
    static constexpr std::size_t room = 8 << 10;

    BitWriter bufSend_{room};
};

} // namespace jade::wire
