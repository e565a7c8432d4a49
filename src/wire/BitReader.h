#pragma once

#include "engine/net/Bytes.h"
#include "wire/Forms.h"

#include <bit>
#include <cstring>
#include <string_view>

namespace jade::wire {

/// Reads the fields of one message or raw block, in place. A read past the end throws a CodecError.
class BitReader {
public:
    BitReader() = default;
    explicit BitReader(ByteView bytes) { setBin(bytes); }

    /// Starts over, on other bytes.
    void setBin(ByteView bytes);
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
        const std::uint64_t ahead = peek();
        if (bits <= maxPlainBits) return take(ahead, bits);
        if (ahead & moreFlag) return takeUnits(ahead, bits);
        return take(ahead, unitBits); // Most values are small: this is the path that has to be quick.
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
    /// The stream from the position on, enough for the longest field. Zeros stand in beyond the end.
    std::uint64_t peek() const {
        static_assert(std::endian::native == std::endian::little);
        std::uint64_t word;
        if (position_ / 8 + sizeof word > bytes_.size()) [[unlikely]]
            return peekAtEnd();
        std::memcpy(&word, bytes_.data() + position_ / 8, sizeof word);
        return word >> position_ % 8;
    }
    std::int64_t take(std::uint64_t ahead, int bits) {
        skip(static_cast<std::uint32_t>(bits));
        return static_cast<std::int64_t>(lowBits(ahead, bits));
    }
    void skip(std::uint32_t bits) {
        if (position_ + bits > end_) [[unlikely]]
            throwEnd();
        position_ += bits;
    }

    std::uint64_t peekAtEnd() const;
    std::int64_t takeUnits(std::uint64_t ahead, int bits);
    /// Moves to the next whole byte, and gives everything from there on.
    ByteView align();
    [[noreturn]] static void throwEnd();

    ByteView bytes_;
    std::uint32_t position_ = 0; ///< In bits, like the end.
    std::uint32_t end_ = 0;
};

} // namespace jade::wire
