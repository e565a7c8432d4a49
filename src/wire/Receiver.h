#pragma once

#include "engine/core/Guard.h"
#include "wire/ServerReaders.h"

#include <span>
#include <string_view>

namespace jade::wire {

/// The way from the bytes of one kind of server message to its handler.
struct Route {
    std::string_view name;
    void (*deliver)(BitReader& fields);
};

template <class Message, void (*Handler)(const Message&)>
void deliver(BitReader& fields) {
    Message message;
    read(fields, message);
    guard({"message", Message::messageName}, [&] { Handler(message); });
}

/// The receive entry: decodes one whole message by the route of its id. A message that does not decode
/// exactly costs one error line and reaches no handler.
void onRecv(ByteView message, std::span<const Route> id2recv);

} // namespace jade::wire
