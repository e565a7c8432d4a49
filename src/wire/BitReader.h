#pragma once

#include "engine/net/Bytes.h"
#include "wire/Forms.h"

#include <string_view>

namespace jade::wire {

/// Reads the fields of one message or raw block, in place. A read past the end throws a CodecError.
class BitReader {
public:
    BitReader() = default;
    explicit BitReader(ByteView bytes) : bytes_(bytes) {}

    /// Starts over, on other bytes.
    void setBin(ByteView bytes) { *this = BitReader(bytes); }
    /// Throws unless the last field ended in the last byte. The bits above that field are not looked at.
    void checkFinish() const;

    template <int Bits>
        requires(Bits >= 1 && Bits <= maxBits)
    Value<Bits> readBit() {
        return static_cast<Value<Bits>>(readBit(Bits));
    }
    template <int Bits>
        requires(Bits >= 1 && Bits <= maxBits)
    Value<Bits> readSbit() {
        return static_cast<Value<Bits>>(readSbit(Bits));
    }

    std::int64_t readBit(int bits) {
        // Most fields are plain, or small enough for one unit: this is the path that has to be quick.
        const bool plain = bits <= maxPlainBits;
        const int length = plain ? bits : unitBits;
        const bool continues = !plain && (window_ & moreFlag);
        if (length <= buffered_ && !continues) [[likely]]
            return take(length);
        return readAfterRefill(bits);
    }
    std::int64_t readSbit(int bits) {
        const std::int64_t folded = readBit(bits);
        return (folded >> 1) ^ -(folded & 1);
    }

    /// The next string. Like a raw block, it points into the bytes being read.
    std::string_view readChar();
    /// The next raw block, with the length that precedes it.
    ByteView readSpchar();

private:
    std::int64_t take(int bits) {
        const std::uint64_t value = lowBits(window_, bits);
        window_ >>= bits;
        buffered_ -= bits;
        return static_cast<std::int64_t>(value);
    }
    std::int64_t readAfterRefill(int bits);
    /// Fills the window with enough bits for the longest field, or with all that are left.
    void refill();
    /// Moves to the next whole byte, and gives everything from there on.
    ByteView align();
    /// The first byte of which no bit was read yet.
    std::size_t nextWholeByte() const { return loaded_ - static_cast<std::size_t>(buffered_ / 8); }

    ByteView bytes_;
    std::size_t loaded_ = 0;   ///< How many bytes have gone into the window or past it.
    std::uint64_t window_ = 0; ///< The next bits of the stream, lowest first,
    int buffered_ = 0;         ///< and how many of them count.
};

} // namespace jade::wire
