#pragma once

#include "engine/net/Bytes.h"

#include <string>
#include <string_view>

namespace jade::wire {

std::string toHex(ByteView bytes);
/// Takes either case, and blanks between bytes. Throws a CodecError for anything else.
ByteBuffer fromHex(std::string_view text);

} // namespace jade::wire
