/*
 * Serves one headless client over a local TCP socket, giving the listener and the server a turn
 * before each of the client's frames.
 */
#include "harness/LoopbackServer.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "harness/HeadlessClient.h"
#include "practice/Server.h"

namespace jade {

LoopbackServer::LoopbackServer(HeadlessClient& client, Transport& socket) : client_(client) {
    start();
    client.set(fmt::format("SERVER_PORT={}", port_));
    client.beforeFrame = [this, &socket] {
        // The stepped clock must not run out while the system is still connecting.
        for (client_.context(); socket.state() == Transport::State::Connecting;) socket.poll();
        // After `kill` the hook stays in place, so the client's frames go on with nobody
        // answering.
        if (!listener_) return;
        clock_->advance(HeadlessClient::frameSeconds);
        listener_->serveFor(0.001);
        server_->update();
    };
}

LoopbackServer::~LoopbackServer() {
    client_.beforeFrame = nullptr;
}

void LoopbackServer::start() {
    context_.emplace();
    Log::instance().toStandardError = false;
    clock_ = context_->emplace<Clock, SteppedClock>();
    server_ = practice::Server::start();
    // The port is 0 at first, which lets the system choose; the number kept here is asked for
    // again on a restart.
    port_ = listener_.emplace(*server_, port_).port();
    client_.context();
}

void LoopbackServer::kill() {
    // The listener goes first, because it refers to the server that lives in the context.
    listener_.reset();
    context_.reset();
    client_.context();
}

} // namespace jade
