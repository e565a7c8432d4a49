#pragma once

#include "engine/net/Bytes.h"
#include "wire/Forms.h"

#include <array>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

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
    void checkFinish() const {
        // Whole bytes in the window are not read yet; a byte of which some bits were read is.
        if (next_ != end_ || buffered_ >= 8) [[unlikely]]
            throwUnread(static_cast<std::size_t>(end_ - next_) + static_cast<std::size_t>(buffered_ / 8),
                        static_cast<std::size_t>(end_ - start_));
    }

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

    // Texts and blocks are read in line too, so that the generated readers never hand this reader's address
    // to a function: its state could not stay in registers then.

    /// The next string. Like a raw block, it points into the bytes being read.
    [[gnu::always_inline]] std::string_view readChar() {
        align();
        const auto left = static_cast<std::size_t>(end_ - next_);
        const void* zero = left > 0 ? std::memchr(next_, 0, left) : nullptr;
        if (!zero) [[unlikely]]
            throwEnd();
        const std::string_view text(reinterpret_cast<const char*>(next_),
                                    static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - next_));
        next_ += text.size() + 1;
        return text;
    }
    /// The next string, as a string of its own: for a new one, that costs less than a copy of readChar's.
    [[gnu::always_inline]] std::string readText() {
        align();
        std::string text = textAt(next_, static_cast<std::size_t>(end_ - next_));
        next_ += text.size() + 1;
        return text;
    }
    /// The next raw block, with the length that precedes it.
    [[gnu::always_inline]] ByteView readSpchar() {
        const auto length = static_cast<std::size_t>(readBit<rawLengthBits>());
        align();
        if (length > static_cast<std::size_t>(end_ - next_)) [[unlikely]]
            throwEnd();
        const ByteView block(next_, length);
        next_ += length;
        return block;
    }

private:
    [[noreturn]] static void throwEnd();
    /// The text that starts at `next`, before the first of the `left` bytes that is 0.
    static std::string textAt(const std::uint8_t* next, std::size_t left);
    /// The same for a text that is not short or near the end: apart, so that a short text costs little more
    /// than its copy.
    [[gnu::noinline]] static std::string longTextAt(const std::uint8_t* next, std::size_t left);
    [[noreturn]] static void throwUnread(std::size_t unread, std::size_t size);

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
    // reader's state stays in registers from one field to the next. What is rare is out of line, and hands
    // its results back in registers, so that the code at each field stays short.
    [[gnu::always_inline]] std::int64_t readNumber(int bits, bool folded = false) {
        // Most numbers are small: a single unit, which needs no more than itself in the window. So the window
        // is topped up only once it runs short of a unit, or for a longer number.
        if (bits > maxPlainBits && buffered_ >= unitBits && !(window_ & moreFlag)) [[likely]]
            return decodeUnit(folded);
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
        if (!(window_ & moreFlag)) [[likely]]
            return decodeUnit(folded);
        const Code code = unitCodes[bits - maxPlainBits - 1](window_);
        skip(code.length);
        const auto value = static_cast<std::int64_t>(code.value);
        return folded ? unfold(value) : value;
    }
    /// A number of one unit, whose flag is clear.
    [[gnu::always_inline]] std::int64_t decodeUnit(bool folded) {
        static constexpr std::int8_t unfolded[] = {0, -1, 1, -2, 2, -3, 3, -4};
        const std::uint64_t group = window_ & (moreFlag - 1);
        skip(unitBits);
        return folded ? unfolded[group] : static_cast<std::int64_t>(group);
    }

    /// A code at the start of the window: its value, and its length in bits.
    struct Code {
        std::uint64_t value;
        int length;
    };
    /// A code of more than one unit, of a field of the given width.
    template <int Bits>
    [[gnu::noinline]] static Code decodeUnits(std::uint64_t window) {
        // The code ends at the first flag that is clear, or after the plain rest if every unit has its flag.
        constexpr int units = (Bits - 2) / groupBits;
        constexpr int unitsEnd = units * unitBits;
        const std::uint64_t ends =
            (~window & lowBits(everyFlag, unitsEnd)) | (std::uint64_t{1} << (longestCode(Bits) - 1));
        const int length = std::countr_zero(ends) + 1;
        const std::uint64_t code = lowBits(window, length);
        const std::uint64_t rest = code >> unitsEnd << units * groupBits;
        return {gatherGroups(code & lowBits(everyGroup, unitsEnd), units) | rest, length};
    }
    /// decodeUnits for each width that has units, from the narrowest, so that a width known only at run time
    /// finds its own.
    static constexpr auto unitCodes = []<int... Widths>(std::integer_sequence<int, Widths...>) {
        return std::array{&decodeUnits<maxPlainBits + 1 + Widths>...};
    }(std::make_integer_sequence<int, maxBits - maxPlainBits>());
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
    [[gnu::always_inline]] void align() {
        next_ -= buffered_ / 8;
        window_ = 0;
        buffered_ = 0;
    }

    const std::uint8_t* start_ = nullptr;
    const std::uint8_t* next_ = nullptr; ///< The first byte that has not gone into the window,
    const std::uint8_t* end_ = nullptr;
    std::uint64_t window_ = 0; ///< the next bits of the stream, lowest first,
    int buffered_ = 0;         ///< and how many of them count.
};

} // namespace jade::wire
