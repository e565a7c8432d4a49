#pragma once

#include "engine/net/Bytes.h"
#include "wire/MessageDirection.h"

#include <string_view>

/// The schema at run time, for code that treats all messages alike.
namespace jade::wire {

class BitReader;

struct FieldInfo {
    enum class Kind { Unsigned, Signed, Text, Raw, Record };

    bool isList() const { return countBits > 0; }
    int maxCount() const { return (1 << countBits) - 1; }
    /// The range of a number.
    std::int64_t least() const { return kind == Kind::Signed ? -most() - 1 : 0; }
    std::int64_t most() const { return (std::int64_t{1} << (kind == Kind::Signed ? bits - 1 : bits)) - 1; }

    std::string_view name;
    Kind kind;
    int countBits; ///< Of a list; the other members then describe its elements.
    int bits;      ///< Of a number.
    int maxLength; ///< The bytes that the server accepts in a request's text, or 0. No encoder enforces it.
    std::span<const FieldInfo> fields; ///< Of a record.
};

struct MessageInfo {
    MessageDirection direction;
    int id;
    std::string_view name;
    std::span<const FieldInfo> fields;
    /// Reads what follows the id into the message's struct, and writes that out again in its shortest form.
    ByteBuffer (*recode)(BitReader& fields);
};

/// In the order of their ids, which start at 0 and have no gaps.
std::span<const MessageInfo> messagesOf(MessageDirection direction);

const MessageInfo* findMessage(MessageDirection direction, int id);
const MessageInfo* findMessage(MessageDirection direction, std::string_view name);

} // namespace jade::wire
