/*
 * Carries framed messages between TCP clients on the loopback address and the Server. Each
 * accepted socket becomes a Connection, which cuts the incoming bytes into messages for the server
 * and queues the server's own messages for sending. Handlers run only inside serveFor, so
 * accepting, reading and writing all stand still between its calls.
 */
#include "practice/TcpListener.h"

#include "engine/core/Failure.h"
#include "engine/net/Framing.h"
#include "practice/Server.h"
#include "practice/Session.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

namespace jade::practice {
namespace {

using asio::ip::tcp;

/// A client that leaves this much unread is dropped.
constexpr std::size_t maxBacklog = 16 * maxMessageSize;

} // namespace

struct TcpListener::Network {
    // Declared before the acceptor, which is built on it and must be destroyed first.
    asio::io_context io;
    tcp::acceptor acceptor{io};
};

/// Its pending read keeps it alive, and the end of reading is the one place where it leaves the server.
class TcpListener::Connection : public Session, public std::enable_shared_from_this<Connection> {
public:
    Connection(Server& server, tcp::socket socket) : server_(server), socket_(std::move(socket)) {
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
    }

    void read() {
        socket_.async_read_some(asio::buffer(piece_),
                                std::bind_front(&Connection::onRead, shared_from_this()));
    }

    void deliver(const wire::Message& message) override {
        // The backlog is measured before the message is added, so the last one accepted may carry
        // it past the limit. Closing only makes the pending read end with an error; onRead then
        // takes the session from the server.
        if (waiting_.size() > maxBacklog) return close();
        appendFrame(waiting_, message.bytes());
        if (writing_.empty()) write();
    }

private:
    void onRead(const asio::error_code& error, std::size_t count) {
        incoming_.append(ByteView(piece_).first(count));
        while (const auto message = incoming_.next()) server_.receive(*this, *message);
        if (!error && !incoming_.broken()) return read();
        close();
        server_.disconnect(*this);
    }

    void write() {
        // asio reads from writing_ until the write ends, so it must not change meanwhile. Messages
        // delivered in that time gather in waiting_ and leave together in the next write.
        writing_ = std::exchange(waiting_, {});
        asio::async_write(socket_, asio::buffer(writing_),
                          std::bind_front(&Connection::onWritten, shared_from_this()));
    }

    void onWritten(const asio::error_code& error, std::size_t) {
        if (error) return close();
        // Empty means idle: only then does deliver start a write.
        writing_.clear();
        if (!waiting_.empty()) write();
    }

    void close() {
        asio::error_code ignored;
        socket_.close(ignored);
    }

    Server& server_;
    tcp::socket socket_;
    std::array<std::uint8_t, 4096> piece_{};
    FrameReader incoming_;
    ByteBuffer writing_;
    ByteBuffer waiting_;
};

TcpListener::TcpListener(Server& server, std::uint16_t port)
    : server_(server), network_(std::make_unique<Network>()) {
    try {
        network_->acceptor = tcp::acceptor(network_->io, {asio::ip::address_v4::loopback(), port});
    } catch (const std::system_error& failure) {
        if (failure.code() == asio::error::address_in_use)
            fail("port {} is taken; stop what uses it, or choose another", port);
        fail("cannot listen on port {}: {}", port, failure.code().message());
    }
    accept();
}

// Defined here because unique_ptr needs the complete Network to delete it.
TcpListener::~TcpListener() = default;

std::uint16_t TcpListener::port() const {
    return network_->acceptor.local_endpoint().port();
}

void TcpListener::serveFor(double seconds) {
    // run_for runs no handler when given no time, so at 0 seconds this call serves the ready ones.
    network_->io.poll();
    network_->io.run_for(
        std::chrono::ceil<std::chrono::microseconds>(std::chrono::duration<double>(seconds)));
}

void TcpListener::accept() {
    network_->acceptor.async_accept([this](const asio::error_code& error, tcp::socket socket) {
        if (!error) std::make_shared<Connection>(server_, std::move(socket))->read();
        accept();
    });
}

} // namespace jade::practice
