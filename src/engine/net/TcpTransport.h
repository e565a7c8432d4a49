/*
 * Gives each attempt to connect a Connection of its own and answers as closed while there is none.
 */
#pragma once

#include "engine/net/Transport.h"

#include <memory>

namespace jade {

/// A real, non-blocking TCP connection.
class TcpTransport : public Transport {
public:
    TcpTransport();
    ~TcpTransport() override;

    void connect(std::string_view host, std::uint16_t port) override;
    void close() override;
    void poll() override;
    State state() const override;
    std::size_t read(std::span<std::uint8_t> into) override;
    std::size_t write(ByteView bytes) override;

private:
    class Connection;
    struct Network;

    // Declared first and so destroyed last, because the connection's socket and resolver refer to
    // its io_context.
    std::unique_ptr<Network> network_;
    std::shared_ptr<Connection> connection_;
};

} // namespace jade
