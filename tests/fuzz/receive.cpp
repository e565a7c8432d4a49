// Any bytes as one message from the server, through the socket and the receive entry to its handler.

#include "Handle.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/net/MemoryTransport.h"
#include "engine/net/SocketManager.h"
#include "peer/Message.h"

namespace jade {
namespace {

/// A handler may guard a step of its own as that message too, as the scene entry does its check: a call
/// inside a message's call is no second handler.
struct HandlerCount : CallWatcher {
    void enter(const Place& place) override {
        const bool isMessage = place.kind == "message";
        count += isMessage && !inMessage.has_value();
        if (isMessage && !inMessage) inMessage = depth;
        ++depth;
    }
    void leave() override {
        if (--depth == inMessage) inMessage.reset();
    }

    int count = 0;
    int depth = 0;
    std::optional<int> inMessage; ///< The depth of the message's call.
};

bool isWellFormed(ByteView bytes) {
    try {
        wire::Message::decode(MessageDirection::Server, bytes);
        return true;
    } catch (const wire::CodecError&) {
        return false;
    }
}

void receive(ByteView message) {
    Context context;
    auto& server = context.emplace<Transport, MemoryTransport>();
    auto& socket = SocketManager::instance();
    int errors = 0;
    Log::instance().toStandardError = false;
    Log::instance().onLine.add([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    HandlerCount handlers;
    Guard::instance().watcher = handlers;
    Handle::setup();

    socket.connect("server", 1);
    server.deliver(message);
    socket.poll();

    if (isWellFormed(message))
        ensure(handlers.count == 1, "a good message did not reach its handler");
    else
        ensure(handlers.count == 0 && errors == 1 && socket.isConnected(),
               "a bad message was not just dropped");
}

} // namespace
} // namespace jade

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t onePoll = 64 << 10;
    if (size <= onePoll) jade::receive({data, size});
    return 0;
}
