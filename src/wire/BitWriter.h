#pragma once

#include "engine/net/Bytes.h"
#include "wire/Arguments.h"
#include "wire/Forms.h"

#include <string_view>

namespace jade::wire {

/// Writes the fields of one message or raw block. A value that does not fit its field throws a CodecError
/// before any of it is written.
class BitWriter {
public:
    /// `room` is how many bytes can be written without allocating.
    explicit BitWriter(std::size_t room = 0) { bytes_.reserve(room); }

    template <int Bits>
        requires(Bits >= 1 && Bits <= maxBits)
    void writeBit(Integer number) {
        writeBit(Bits, number);
    }
    template <int Bits>
        requires(Bits >= 1 && Bits <= maxBits)
    void writeSbit(Integer number) {
        writeSbit(Bits, number);
    }
    void writeBit(int bits, Integer number);
    void writeSbit(int bits, Integer number);

    /// Refuses a text with a 0 byte: the reader would end it there, and take the rest for the next fields.
    void writeChar(std::string_view text);
    /// A raw block, with its length before it.
    void writeSpchar(ByteView block);

    const ByteBuffer& bytes() const { return bytes_; }
    /// Starts over, in the same memory.
    void clear();

private:
    void writeUnsigned(int bits, std::uint64_t value);
    void append(int bits, std::uint64_t value);

    ByteBuffer bytes_;
    int freeBits_ = 0; ///< Of the last byte.
};

} // namespace jade::wire
