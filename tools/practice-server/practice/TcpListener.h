#pragma once

#include <cstdint>
#include <memory>

namespace jade::practice {

class Server;

/// Serves real clients on a port of 127.0.0.1. Destroying it drops them all, as killing the server would.
class TcpListener {
public:
    /// Port 0 takes any free one. A port that is taken throws a Failure, worded for the user.
    TcpListener(Server& server, std::uint16_t port);
    ~TcpListener();

    std::uint16_t port() const;
    /// Carries bytes for that long; with 0, only those that are ready.
    void serveFor(double seconds);

private:
    class Connection;
    struct Network;

    void accept();

    Server& server_;
    std::unique_ptr<Network> network_;
};

} // namespace jade::practice
