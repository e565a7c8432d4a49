#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Context.h"
#include "engine/net/Framing.h"

#include <string_view>

namespace jade {

class Transport;

/// The one connection to the game server. It carries whole messages over the context's Transport.
/// Its callbacks run only inside `poll`, each under the guard, and may send, close and connect.
class SocketManager : public Singleton<SocketManager> {
public:
    SocketManager();

    /// Closes the present connection and starts another. A later poll calls onConnect or onDisconnect.
    void connect(std::string_view host, std::uint16_t port);
    /// Reports nothing, and drops the messages that have arrived but were not handed over yet.
    void close();
    bool isConnected() const { return state_ == State::Open; }

    /// Takes a copy of the message. With no connection open it is dropped, not kept for the next one.
    void send(ByteView message);
    /// Called once a frame.
    void poll();

    Callback<> onConnect;
    /// Called once for a connection that was lost or could not be made.
    Callback<> onDisconnect;
    /// Given each whole message. The bytes are good for the length of the call.
    Callback<ByteView> onRecv;

private:
    enum class State { Closed, Connecting, Open };

    void flush();
    void receive();
    bool hasFailed() const;

    Ref<Transport> transport_;
    State state_ = State::Closed;
    FrameReader incoming_;
    ByteBuffer outgoing_; ///< What the transport has not taken yet.
};

} // namespace jade
