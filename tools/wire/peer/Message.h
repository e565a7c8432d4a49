#pragma once

#include "peer/JsonForm.h"
#include "peer/Recode.h"
#include "peer/Schema.h"

#include <iosfwd>

namespace jade::wire {

/// Any one well-formed message, of either direction. Every generated struct converts to it, so the two can
/// be compared and mixed: `EXPECT_THAT(sent, Contains(request::bagList{.bagEnum = 2}))`.
/// Whatever would make an ill-formed one throws a CodecError.
class Message {
public:
    template <MessageStruct T>
    Message(const T& message) : Message(*findMessage(T::messageDirection, T::messageId), encode(message)) {}

    static Message decode(MessageDirection direction, ByteView bytes);
    static Message fromJson(MessageDirection direction, std::string_view name, const Json& fields);
    /// A blank text stands for no fields.
    static Message fromJsonText(MessageDirection direction, std::string_view name, std::string_view fields);

    const MessageInfo& info() const { return *info_; }
    int id() const { return info_->id; }
    std::string_view name() const { return info_->name; }
    const ByteBuffer& bytes() const { return bytes_; }

    Json fields() const;
    /// `{"name":...,"fields":{...}}` on one line. Bytes that are not UTF-8 show as replacement characters.
    std::string json() const;

    template <MessageStruct T>
    bool is() const {
        return info_ == findMessage(T::messageDirection, T::messageId);
    }
    template <MessageStruct T>
    T as() const {
        ensure(is<T>(), "the message is {}, not {}", name(), T::messageName);
        BitReader in = afterId();
        T message;
        read(in, message);
        return message;
    }

    friend bool operator==(const Message&, const Message&) = default;

private:
    Message(const MessageInfo& info, ByteBuffer bytes) : info_(&info), bytes_(std::move(bytes)) {}

    BitReader afterId() const;

    const MessageInfo* info_;
    ByteBuffer bytes_; ///< In the shortest form, so that equal messages have equal bytes.
};

/// Prints the name and the fields.
std::ostream& operator<<(std::ostream& stream, const Message& message);

} // namespace jade::wire

// With these a failed test prints the structs as it prints a Message.
namespace jade::server {
template <wire::MessageStruct T>
std::ostream& operator<<(std::ostream& stream, const T& message) {
    return wire::operator<<(stream, message);
}
} // namespace jade::server

namespace jade::request {
using server::operator<<;
}
