#include "engine/net/TcpTransport.h"

#include "engine/core/Log.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace jade {

using asio::ip::tcp;

struct TcpTransport::Network {
    asio::io_context io;
};

/// One attempt and what comes of it. Its pending steps keep it alive, so that the late answer to an
/// abandoned attempt cannot touch the one that followed.
class TcpTransport::Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(asio::io_context& io) : resolver_(io), socket_(io) {}

    void start(std::string_view host, std::uint16_t port) {
        address_ = fmt::format("{}:{}", host, port);
        resolver_.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service,
                                std::bind_front(&Connection::onResolved, shared_from_this()));
    }

    void close() {
        state_ = State::Closed;
        resolver_.cancel();
        asio::error_code ignored;
        socket_.close(ignored);
    }

    State state() const { return state_; }

    std::size_t read(std::span<std::uint8_t> into) {
        asio::error_code error;
        const std::size_t count = socket_.read_some(asio::buffer(into.data(), into.size()), error);
        if (error != asio::error::would_block) survives(error);
        return count;
    }

    std::size_t write(ByteView bytes) {
        asio::error_code ignored;
        return socket_.write_some(asio::buffer(bytes.data(), bytes.size()), ignored);
    }

private:
    void onResolved(const asio::error_code& error, const tcp::resolver::results_type& endpoints) {
        if (!survives(error)) return;
        asio::async_connect(socket_, endpoints,
                            std::bind_front(&Connection::onConnected, shared_from_this()));
    }

    void onConnected(asio::error_code error, const tcp::endpoint&) {
        if (!error) socket_.non_blocking(true, error);
        // Requests are a few bytes each, and a step must not wait for more to fill a packet.
        if (!error) socket_.set_option(tcp::no_delay(true), error);
        if (survives(error)) state_ = State::Open;
    }

    /// Ends the connection if there was an error, and tells whether it goes on.
    bool survives(const asio::error_code& error) {
        if (error && state_ != State::Closed) {
            Log::info("connection to {}: {}", address_, error.message());
            close();
        }
        return state_ != State::Closed;
    }

    tcp::resolver resolver_;
    tcp::socket socket_;
    std::string address_;
    State state_ = State::Connecting;
};

TcpTransport::TcpTransport() : network_(std::make_unique<Network>()) {}

TcpTransport::~TcpTransport() = default;

void TcpTransport::connect(std::string_view host, std::uint16_t port) {
    connection_ = std::make_shared<Connection>(network_->io);
    connection_->start(host, port);
}

void TcpTransport::close() {
    if (connection_) connection_->close();
    connection_.reset();
}

void TcpTransport::poll() {
    if (state() != State::Connecting) return; // An open connection is read and written directly.
    network_->io.restart();
    network_->io.poll();
}

Transport::State TcpTransport::state() const {
    return connection_ ? connection_->state() : State::Closed;
}

std::size_t TcpTransport::read(std::span<std::uint8_t> into) {
    return state() == State::Open ? connection_->read(into) : 0;
}

std::size_t TcpTransport::write(ByteView bytes) {
    return state() == State::Open ? connection_->write(bytes) : 0;
}

} // namespace jade
