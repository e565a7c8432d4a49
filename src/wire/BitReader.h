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
    explicit BitReader(ByteView bytes)
        : start_(bytes.data()), next_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    /// Starts over, on other bytes.
    void setBin(ByteView bytes) { *this = BitReader(bytes); }
    /// Throws unless the last field ended in the last byte. The bits above that field are not looked at.
    void checkFinish() const;

    template <int Bits>
        requires(Bits >= 1 && Bits <= maxBits)
    [[gnu::always_inline]] Value<Bits> readBit() {
        return static_cast<Value<Bits>>(readNumber(Bits));
    }
    template <int Bits>
        requires(Bits >= 1 && Bits <= maxBits)
    [[gnu::always_inline]] Value<Bits> readSbit() {
        return static_cast<Value<Bits>>(readNumber(Bits, true));
    }
    std::int64_t readBit(int bits) { return readNumber(bits); }
    std::int64_t readSbit(int bits) { return readNumber(bits, true); }

    /// The next string. Like a raw block, it points into the bytes being read.
    std::string_view readChar();
    /// The next raw block, with the length that precedes it.
    ByteView readSpchar();

private:
    /// Everything up to the first unit without its flag, or the whole field once the last unit still has it.
    static constexpr int longestCode(int bits) {
        if (bits <= maxPlainBits) return bits;
        const int units = (bits - 2) / groupBits;
        return units * unitBits + bits - units * groupBits;
    }
    static constexpr std::uint64_t everyFlag = 0x8888'8888'8888'8888;
    static constexpr std::uint64_t everyGroup = 0x7777'7777'7777'7777;
    [[gnu::always_inline]] static std::int64_t unfold(std::int64_t folded) {
        return (folded >> 1) ^ -(folded & 1);
    }

    // With a constant width, as in the generated readers, all of this folds into a few instructions, and the
    // reader's state stays in registers from one field to the next.
    [[gnu::always_inline]] std::int64_t readNumber(int bits, bool folded = false) {
        if (buffered_ < longestCode(bits)) [[unlikely]]
            if (!refill()) {
                // On a copy, so that the state of this one never has an address that escapes.
                BitReader copy = *this;
                const std::int64_t value = copy.readNearEnd(bits, folded);
                *this = copy;
                return value;
            }
        return decode(bits, folded);
    }
    /// Decodes a field that may run past what is buffered. Beyond the end the window holds zeros, so one
    /// test after the whole field is enough.
    std::int64_t readNearEnd(int bits, bool folded);

    [[gnu::always_inline]] std::int64_t decode(int bits, bool folded) {
        if (bits <= maxPlainBits) {
            const auto value = static_cast<std::int64_t>(take(bits));
            return folded ? unfold(value) : value;
        }
        const std::uint64_t window = window_;
        // Most numbers are small.
        if (!(window & moreFlag)) [[likely]] {
            skip(unitBits);
            static constexpr std::int8_t unfolded[] = {0, -1, 1, -2, 2, -3, 3, -4};
            const std::uint64_t group = window & (moreFlag - 1);
            return folded ? unfolded[group] : static_cast<std::int64_t>(group);
        }
        const auto value = static_cast<std::int64_t>(decodeUnits(bits, window));
        return folded ? unfold(value) : value;
    }
    [[gnu::always_inline]] std::uint64_t decodeUnits(int bits, std::uint64_t window) {
        // The code ends at the first flag that is clear, or after the plain rest if every unit has its flag.
        const int units = (bits - 2) / groupBits;
        const int unitsEnd = units * unitBits;
        const int longest = longestCode(bits);
        const std::uint64_t ends =
            (~window & lowBits(everyFlag, unitsEnd)) | (std::uint64_t{1} << (longest - 1));
        const int length = std::countr_zero(ends) + 1;
        skip(length);
        const std::uint64_t code = lowBits(window, length);
        const std::uint64_t rest = code >> unitsEnd << units * groupBits;
        return gatherGroups(code & lowBits(everyGroup, unitsEnd), units) | rest;
    }
    /// Packs the 3-bit groups of up to 16 units together, lowest first.
    [[gnu::always_inline]] static std::uint64_t gatherGroups(std::uint64_t groups, int units) {
        if (units > 1) groups = (groups & 0x0707'0707'0707'0707) | (groups >> 1 & 0x3838'3838'3838'3838);
        if (units > 2) groups = (groups & 0x003f'003f'003f'003f) | (groups >> 2 & 0x0fc0'0fc0'0fc0'0fc0);
        if (units > 4) groups = (groups & 0x0000'0fff'0000'0fff) | (groups >> 4 & 0x00ff'f000'00ff'f000);
        if (units > 8) groups = (groups & 0x0000'0000'00ff'ffff) | (groups >> 8 & 0x0000'ffff'ff00'0000);
        return groups;
    }
    [[gnu::always_inline]] std::uint64_t take(int bits) {
        const std::uint64_t value = lowBits(window_, bits);
        skip(bits);
        return value;
    }
    [[gnu::always_inline]] void skip(int bits) {
        window_ >>= bits;
        buffered_ -= bits;
    }

    /// Tops the window up with whole bytes, to 56 bits or more. Refuses where fewer than 8 bytes are left.
    [[gnu::always_inline]] bool refill() {
        static_assert(std::endian::native == std::endian::little);
        if (end_ - next_ < 8) return false;
        std::uint64_t word = 0;
        std::memcpy(&word, next_, sizeof word);
        // The word may bring more bits than are counted. They are the right ones, and come again next time.
        window_ |= word << buffered_;
        next_ += (63 - buffered_) / 8;
        buffered_ |= 56;
        return true;
    }
    /// Drops the rest of the byte being read, for a field that starts on a whole byte.
    void align();

    const std::uint8_t* start_ = nullptr;
    const std::uint8_t* next_ = nullptr; ///< The first byte that has not gone into the window,
    const std::uint8_t* end_ = nullptr;
    std::uint64_t window_ = 0; ///< the next bits of the stream, lowest first,
    int buffered_ = 0;         ///< and how many of them count.
};

} // namespace jade::wire
