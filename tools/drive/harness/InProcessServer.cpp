/*
 * Runs a practice server inside the process and ties headless clients to it by their in-memory
 * transports. Bytes that a client sends reach the server through its link, and the server's
 * messages go back the same way. The `beforeFrame` hook of each served client calls `step`, which
 * moves the server's clock, updates the server and then runs a frame of the other clients.
 */
#include "harness/InProcessServer.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/MemoryTransport.h"
#include "engine/voice/LocalYmChat.h"
#include "harness/HeadlessClient.h"
#include "practice/Role.h"
#include "practice/Server.h"

namespace jade {

/// One client's connections, one after the other.
class InProcessServer::Link : public practice::Session {
public:
    Link(practice::Server& server, HeadlessClient& served) : client(served), server_(server) {
        client.transport().onMessage.add({this, [this](ByteView bytes) { server_.receive(*this, bytes); }});
        client.transport().onClose.add({this, [this] { server_.disconnect(*this); }});
    }

    void deliver(const wire::Message& message) override { client.transport().deliver(message.bytes()); }

    HeadlessClient& client;

private:
    practice::Server& server_;
};

InProcessServer::InProcessServer(HeadlessClient& client, const practice::Options& options) {
    Context& clientContext = client.context();
    context_ = std::make_unique<Context>();
    clock_ = context_->emplace<Clock, SteppedClock>();
    clock_->startsAt = client.clock().unixTime();
    clock_->zoneOffset = client.clock().zoneOffset;
    Log::instance().toStandardError = false;
    Log::instance().onLine.add([&clientContext](LogLevel level, std::string_view line) {
        const Context::Scope scope(clientContext);
        Log::write(level, fmt::format("practice server: {}", line));
    });
    server_ = practice::Server::start(options);
    serve(client);
}

InProcessServer::~InProcessServer() {
    // The hooks capture this object and the clients outlive it, so a frame run later would call
    // into freed memory.
    for (const auto& link : links_) link->client.beforeFrame = nullptr;
}

void InProcessServer::serve(HeadlessClient& client) {
    client.context().emplace<YmChat, LocalYmChat>(voiceExchange_.path());
    // The time that the client's clock has run is taken off, so that a client joining late agrees
    // on the hour: with the server at 5000 and 20 seconds run, it starts at 4980.
    client.clock().startsAt = clock_->unixTime() - client.clock().realtime();
    client.beforeFrame = [this, &client] { step(client); };
    // The transport's handlers hold the link's address, so it lives on the heap, where growth of
    // the vector does not move it.
    links_.push_back(std::make_unique<Link>(*server_, client));
}

void InProcessServer::step(const HeadlessClient& leader) {
    // The frames of the other clients below come back here through their own hooks, and would
    // otherwise advance the clock again and recurse without end.
    if (isStepping_) return;
    isStepping_ = true;
    clock_->advance(HeadlessClient::frameSeconds);
    server_->update();
    for (const auto& link : links_)
        if (&link->client != &leader) link->client.frame();
    isStepping_ = false;
}

void InProcessServer::setForward(double seconds) {
    clock_->startsAt += seconds;
    for (const auto& link : links_) link->client.clock().startsAt += seconds;
}

void InProcessServer::console(HeadlessClient& client, std::string_view line) {
    ensure(server_->runCommand(roleOf(client), line), "the server has no command for \"{}\"", line);
}

practice::Role& InProcessServer::roleOf(const HeadlessClient& client) const {
    for (const auto& link : links_)
        if (&link->client == &client && link->role) return *link->role;
    fail("the client has no role in the game");
}

} // namespace jade
