/*
 * Builds messages from bytes or JSON and shows them as JSON. The JSON routes end in `decode`, so
 * the id lookup and the recoding happen in one place.
 */
#include "peer/Message.h"

#include <ostream>

namespace jade::wire {
namespace {

// The type of the key, an id or a name, picks the overload of `findMessage`.
template <class Key>
const MessageInfo& require(MessageDirection direction, Key key) {
    if (const MessageInfo* info = findMessage(direction, key)) return *info;
    const bool fromServer = direction == MessageDirection::Server;
    throw CodecError(fmt::format("there is no {} {}", fromServer ? "server message" : "request", key));
}

} // namespace

Message Message::decode(MessageDirection direction, ByteView bytes) {
    BitReader in(bytes);
    const MessageInfo& info = require(direction, in.readBit<messageIdBits>());
    try {
        // The reader already stands behind the id. The bytes kept are those that `recode` writes,
        // not those received, since comparison relies on the shortest form.
        return {info, info.recode(in)};
    } catch (const CodecError& error) {
        throw CodecError(fmt::format("{}: {}", info.name, error.what()));
    }
}

Message Message::fromJson(MessageDirection direction, std::string_view name, const Json& fields) {
    const MessageInfo& info = require(direction, name);
    BitWriter out;
    out.writeBit<messageIdBits>(info.id);
    writeJson(out, info.fields, fields);
    // Decoding its own output gives a message from JSON the same form as a received one.
    return decode(direction, out.bytes());
}

Message Message::fromJsonText(MessageDirection direction, std::string_view name, std::string_view fields) {
    const bool blank = fields.find_first_not_of(" \t\r\n") == fields.npos;
    // A blank text becomes null, which `writeJson` takes as a record with every field left out.
    const std::optional<Json> parsed = blank ? Json() : Json::parse(fields);
    if (!parsed) throw CodecError("the fields are not JSON");
    return fromJson(direction, name, *parsed);
}

Json Message::fields() const {
    BitReader in = afterId();
    return readJson(in, info_->fields);
}

std::string Message::json() const {
    return Json(Json::Members{{"name", name()}, {"fields", fields()}}).dump();
}

BitReader Message::afterId() const {
    BitReader in(bytes_);
    in.readBit<messageIdBits>();
    return in;
}

std::ostream& operator<<(std::ostream& stream, const Message& message) {
    return stream << message.name() << message.fields().dump();
}

} // namespace jade::wire
