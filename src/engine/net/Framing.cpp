/*
 * Writes messages to a byte stream behind their lengths and cuts them out again. The reader keeps
 * a position, taken_, which next moves past each whole message and append resets once it has
 * dropped the bytes before it.
 */
#include "engine/net/Framing.h"

#include "engine/core/Failure.h"

namespace jade {

void appendFrame(ByteBuffer& stream, ByteView message) {
    ensure(message.size() <= maxMessageSize, "a message of {} bytes is too long to send", message.size());
    for (const int shift : {24, 16, 8, 0})
        stream.push_back(static_cast<std::uint8_t>(message.size() >> shift));
    stream.insert(stream.end(), message.begin(), message.end());
}

void FrameReader::append(ByteView piece) {
    stream_.erase(stream_.begin(), stream_.begin() + static_cast<std::ptrdiff_t>(taken_));
    taken_ = 0;
    stream_.insert(stream_.end(), piece.begin(), piece.end());
}

// An incomplete message leaves taken_ alone, so the call can be repeated after the next append.
std::optional<ByteView> FrameReader::next() {
    const auto length = nextLength();
    if (!length || *length > maxMessageSize) return std::nullopt;
    const ByteView rest = ByteView(stream_).subspan(taken_ + frameHeaderSize);
    if (rest.size() < *length) return std::nullopt;
    taken_ += frameHeaderSize + *length;
    return rest.first(*length);
}

bool FrameReader::broken() const {
    return nextLength().value_or(0) > maxMessageSize;
}

std::optional<std::size_t> FrameReader::nextLength() const {
    if (stream_.size() - taken_ < frameHeaderSize) return std::nullopt;
    std::size_t length = 0;
    // The first byte ends up highest: 0, 0, 1, 44 gives 300.
    for (const std::uint8_t byte : ByteView(stream_).subspan(taken_, frameHeaderSize))
        length = length << 8 | byte;
    return length;
}

} // namespace jade
