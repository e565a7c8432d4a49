#pragma once

#include "engine/core/Signal.h"
#include "engine/net/Framing.h"
#include "engine/net/Transport.h"

#include <string>

namespace jade {

/// A connection whose other end is in the same process: a test, or a server that listens to the signals.
/// Whatever that end does, the client sees at its next poll.
class MemoryTransport : public Transport {
public:
    /// Sends the client one whole message. Like the two below, it does nothing while there is no connection.
    void deliver(ByteView message);
    /// Sends the client any piece of the stream, lengths included.
    void deliverStream(ByteView piece);
    /// Ends the connection from the other side. What was delivered before still arrives.
    void drop();
    /// The messages that the client has sent since the last call.
    std::vector<ByteBuffer> takeSent() { return std::exchange(sent_, {}); }

    /// Where the client last tried to connect, and how often it has tried.
    const std::string& host() const { return host_; }
    std::uint16_t port() const { return port_; }
    int attempts() const { return attempts_; }

    /// Keeps the next attempt to connect waiting, neither open nor failed, until `settle`.
    void holdNextAttempt() { holdsNext_ = true; }
    /// Whether an attempt is being kept waiting.
    bool isHolding() const { return holding_; }
    /// Ends the attempt that is being kept waiting: it opens, or fails.
    void settle(bool opens);

    bool reachable = true; ///< While false, every attempt to connect fails.
    bool recording = true; ///< While false, nothing is kept for `takeSent`.

    Signal<> onOpen;
    /// Told of a request at the next poll, so that a server never runs in the middle of the sender's code.
    Signal<ByteView> onMessage;
    Signal<> onClose;

    void connect(std::string_view host, std::uint16_t port) override;
    void close() override;
    void poll() override;
    State state() const override { return state_; }
    std::size_t read(std::span<std::uint8_t> into) override;
    std::size_t write(ByteView bytes) override;

private:
    bool accepts() const { return state_ != State::Closed && !dropped_; }
    void announceRequests();

    State state_ = State::Closed;
    bool dropped_ = false;
    bool holdsNext_ = false;
    bool holding_ = false;
    std::string host_;
    std::uint16_t port_ = 0;
    int attempts_ = 0;
    ByteBuffer toClient_;
    FrameReader fromClient_;
    std::vector<ByteBuffer> sent_;
    std::vector<ByteBuffer> unannounced_;
};

} // namespace jade
