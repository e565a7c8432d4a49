/*
 * Converts between bytes and hex text, two digits to a byte.
 */
#include "peer/Hex.h"

#include "wire/Forms.h"

#include <charconv>

namespace jade::wire {

std::string toHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

ByteBuffer fromHex(std::string_view text) {
    ByteBuffer bytes;
    for (std::size_t at = 0; (at = text.find_first_not_of(" \t\r", at)) != text.npos; at += 2) {
        const char* digits = text.data() + at;
        // `from_chars` stops at the first character that is no digit, so comparing its end refuses
        // `1g` and pairs split by a blank.
        if (text.size() - at < 2 ||
            std::from_chars(digits, digits + 2, bytes.emplace_back(), 16).ptr != digits + 2)
            throw CodecError("expected pairs of hex digits");
    }
    return bytes;
}

} // namespace jade::wire
