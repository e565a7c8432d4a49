#pragma once

#include "engine/net/Bytes.h"

#include <optional>

namespace jade {

/// On the stream each message follows its length, written as four bytes, the most significant first.
inline constexpr std::size_t frameHeaderSize = 4;
inline constexpr std::size_t maxMessageSize = 1 << 20;

/// Adds a message and its length to the end of a stream.
void appendFrame(ByteBuffer& stream, ByteView message);

/// Cuts a stream into its messages, wherever the pieces that it arrives in happen to end.
class FrameReader {
public:
    void append(ByteView piece);
    /// Takes the next message, if all of it has come. Its bytes stay where they are until the next append.
    std::optional<ByteView> next();
    /// True when the next message claims to be too long. Nothing behind such a length can be trusted.
    bool broken() const;
    void clear() { taken_ = stream_.size(); }

private:
    std::optional<std::size_t> nextLength() const;

    ByteBuffer stream_;
    std::size_t taken_ = 0;
};

} // namespace jade
