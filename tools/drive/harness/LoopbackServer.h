#pragma once

#include "engine/core/Context.h"
#include "engine/net/TcpTransport.h"
#include "practice/TcpListener.h"

#include <optional>

namespace jade {

class HeadlessClient;
class SteppedClock;

/// The practice server behind real TCP on a free port of this machine, taking its turn in a headless client's
/// frames.
class LoopbackServer {
public:
    /// Points a client that has not started yet at this server. `socket` must be that client's transport.
    LoopbackServer(HeadlessClient& client, Transport& socket);
    ~LoopbackServer();

    /// Drops every connection and forgets every account, as killing the process would.
    void kill();
    /// Listens again, on the same port.
    void start();

private:
    HeadlessClient& client_;
    std::optional<Context> context_;
    Ref<SteppedClock> clock_;
    Ref<practice::Server> server_;
    std::optional<practice::TcpListener> listener_;
    std::uint16_t port_ = 0;
};

} // namespace jade
