#pragma once

#include "peer/Codec.h"

namespace jade::wire {

/// Any of the generated structs in `server` and `request`.
template <class T>
concept MessageStruct = requires { T::messageDirection; };

template <MessageStruct T>
ByteBuffer encode(const T& message) {
    BitWriter out;
    write(out, message);
    return out.bytes();
}

template <MessageStruct T>
ByteBuffer recode(BitReader& fields) {
    T message;
    read(fields, message);
    return encode(message);
}

} // namespace jade::wire
