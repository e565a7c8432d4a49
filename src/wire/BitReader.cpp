#include "wire/BitReader.h"

#include <algorithm>

namespace jade::wire {

void BitReader::throwEnd() {
    throw CodecError("ends before its last field");
}

void BitReader::throwUnread(std::size_t unread, std::size_t size) {
    throw CodecError(fmt::format("{} of {} bytes left after the last field", unread, size));
}

std::string BitReader::textAt(const std::uint8_t* next, std::size_t left) {
    // Most texts are short: a key, a name. Where two words are left, their first 0 byte is found at once, and
    // a short text is copied as 15 bytes that its string then drops the end of, which needs no call.
    constexpr std::size_t shortest = 2 * sizeof(std::uint64_t);
    if (left >= shortest) {
        std::uint64_t words[2];
        std::memcpy(words, next, sizeof words);
        // The lowest high bit marks the first 0 byte; those above it may be wrong.
        constexpr std::uint64_t ones = 0x0101'0101'0101'0101, highs = 0x8080'8080'8080'8080;
        const std::uint64_t zeros[] = {(words[0] - ones) & ~words[0] & highs,
                                       (words[1] - ones) & ~words[1] & highs};
        const auto length = static_cast<std::size_t>(zeros[0] ? std::countr_zero(zeros[0]) / 8
                                                              : 8 + std::countr_zero(zeros[1]) / 8);
        if (length < shortest - 1) {
            std::string text(reinterpret_cast<const char*>(next), shortest - 1);
            text.resize(length);
            return text;
        }
    }
    return longTextAt(next, left);
}

std::string BitReader::longTextAt(const std::uint8_t* next, std::size_t left) {
    const void* zero = left > 0 ? std::memchr(next, 0, left) : nullptr;
    if (!zero) throwEnd();
    return {reinterpret_cast<const char*>(next),
            static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - next)};
}

std::int64_t BitReader::readNearEnd(int bits, bool folded) {
    const auto count =
        std::min(static_cast<std::size_t>(63 - buffered_) / 8, static_cast<std::size_t>(end_ - next_));
    std::uint64_t word = 0;
    if (count > 0) std::memcpy(&word, next_, count);
    window_ |= word << buffered_;
    buffered_ += static_cast<int>(count * 8);
    next_ += count;
    const std::int64_t value = decode(bits, folded);
    if (buffered_ >= 0) return value;
    buffered_ = 0;
    throwEnd();
}

} // namespace jade::wire
