/*
 * Stands in for a network with two in-process buffers: what the other end delivers waits until
 * `read` collects it, and what the client writes is cut back into whole messages. `write` only
 * queues those messages; `poll` and `close` announce them, and `read` can reach `close` itself.
 */
#include "engine/net/MemoryTransport.h"

#include <algorithm>

namespace jade {

void MemoryTransport::deliver(ByteView message) {
    if (accepts()) appendFrame(toClient_, message);
}

void MemoryTransport::deliverStream(ByteView piece) {
    if (accepts()) toClient_.insert(toClient_.end(), piece.begin(), piece.end());
}

void MemoryTransport::drop() {
    dropped_ = true;
}

void MemoryTransport::connect(std::string_view host, std::uint16_t port) {
    host_ = host;
    port_ = port;
    ++attempts_;
    dropped_ = false;
    holding_ = std::exchange(holdsNext_, false);
    state_ = State::Connecting;
}

void MemoryTransport::settle(bool opens) {
    // Without an attempt being held this does nothing. A refusal only sets `dropped_`, and the
    // next `poll` turns that into a close.
    if (!std::exchange(holding_, false)) return;
    if (!opens) dropped_ = true;
}

void MemoryTransport::close() {
    announceRequests();
    holding_ = false;
    toClient_.clear();
    fromClient_.clear();
    // `onClose` is kept for connections that had opened; a failed attempt ends without it.
    if (std::exchange(state_, State::Closed) == State::Open) onClose();
}

void MemoryTransport::poll() {
    if (state_ != State::Connecting) return announceRequests();
    if (holding_) return;
    if (!reachable || dropped_) return close();
    state_ = State::Open;
    onOpen();
}

std::size_t MemoryTransport::read(std::span<std::uint8_t> into) {
    // Bytes delivered before a drop come first: with 10 waiting and room for 4, reads give 4, 4
    // and 2, and the next one closes.
    if (toClient_.empty() && dropped_) close();
    const auto count = std::min(std::ssize(into), std::ssize(toClient_));
    std::copy_n(toClient_.begin(), count, into.begin());
    toClient_.erase(toClient_.begin(), toClient_.begin() + count);
    return static_cast<std::size_t>(count);
}

std::size_t MemoryTransport::write(ByteView bytes) {
    fromClient_.append(bytes);
    while (const auto message = fromClient_.next()) {
        if (recording) sent_.emplace_back(message->begin(), message->end());
        if (!onMessage.empty()) unannounced_.emplace_back(message->begin(), message->end());
    }
    return bytes.size();
}

void MemoryTransport::announceRequests() {
    // The list is swapped out first, so messages written by a handler wait for a later call
    // instead of disturbing this loop.
    for (const ByteBuffer& message : std::exchange(unannounced_, {}))
        if (!dropped_) onMessage(message);
}

} // namespace jade
