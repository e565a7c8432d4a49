// Any bytes as one message from the server, through the socket and the receive entry to its handler.

#include "Handle.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/net/MemoryTransport.h"
#include "engine/net/SocketManager.h"
#include "peer/Message.h"

namespace jade {
namespace {

/// Counts the handlers that the receive entry calls; a guarded step within a handler is no second one.
struct HandlerCount : CallWatcher {
    void enter(const Place& place) override {
        const bool isMessage = place.kind == "message";
        count += isMessage && inMessage == 0;
        kinds.push_back(isMessage);
        inMessage += isMessage;
    }
    void leave() override {
        inMessage -= kinds.back();
        kinds.pop_back();
    }

    int count = 0;
    int inMessage = 0;
    std::vector<bool> kinds;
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
