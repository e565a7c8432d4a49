#include "engine/net/SocketManager.h"

#include "engine/core/Guard.h"
#include "engine/net/Transport.h"

#include <array>

namespace jade {
namespace {

constexpr std::size_t readSize = 16 << 10;
/// A server that never stops talking must not stop the frames. The rest waits for the next poll.
constexpr int maxReadsPerPoll = 16;
/// A server that leaves this much unread is taken for dead, before it costs us all our memory.
constexpr std::size_t maxBacklog = 16 * maxMessageSize;
constexpr std::size_t usualBacklog = 16 << 10;

} // namespace

SocketManager::SocketManager() {
    outgoing_.reserve(usualBacklog);
}

void SocketManager::connect(std::string_view host, std::uint16_t port) {
    close();
    transport_ = Transport::instance();
    transport_->connect(host, port);
    state_ = State::Connecting;
}

void SocketManager::close() {
    state_ = State::Closed;
    if (transport_) transport_->close();
    incoming_.clear();
    outgoing_.clear();
}

void SocketManager::send(ByteView message) {
    if (!isConnected()) return;
    appendFrame(outgoing_, message);
    flush();
}

void SocketManager::poll() {
    if (state_ == State::Closed) return;
    transport_->poll();
    if (state_ == State::Connecting && transport_->state() == Transport::State::Open) {
        state_ = State::Open;
        guard({"connect"}, [&] { onConnect(); });
    }
    flush();
    receive();
    if (state_ != State::Closed && hasFailed()) {
        close();
        guard({"disconnect"}, [&] { onDisconnect(); });
    }
}

void SocketManager::flush() {
    if (outgoing_.empty()) return;
    const auto taken = static_cast<std::ptrdiff_t>(transport_->write(outgoing_));
    outgoing_.erase(outgoing_.begin(), outgoing_.begin() + taken);
}

void SocketManager::receive() {
    std::array<std::uint8_t, readSize> piece;
    // A handler that closes or reconnects ends both loops: it empties `incoming_`, and only a later poll
    // can open the next connection.
    for (int reads = 0; reads < maxReadsPerPoll && isConnected() && !incoming_.broken(); ++reads) {
        const std::size_t count = transport_->read(piece);
        if (count == 0) return;
        incoming_.append(ByteView(piece).first(count));
        while (const auto message = incoming_.next()) guard({"receive"}, [&] { onRecv(*message); });
    }
}

bool SocketManager::hasFailed() const {
    return transport_->state() == Transport::State::Closed || incoming_.broken() ||
           outgoing_.size() > maxBacklog;
}

} // namespace jade
