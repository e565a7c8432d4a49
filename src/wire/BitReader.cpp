#include "wire/BitReader.h"

#include <algorithm>

namespace jade::wire {
namespace {

[[noreturn]] void throwEnd() {
    throw CodecError("ends before its last field");
}

} // namespace

void BitReader::checkFinish() const {
    // Whole bytes in the window are not read yet; a byte of which some bits were read is.
    if (const auto unread = static_cast<std::size_t>(end_ - next_) + static_cast<std::size_t>(buffered_ / 8))
        throw CodecError(fmt::format("{} of {} bytes left after the last field", unread, end_ - start_));
}

std::string_view BitReader::readChar() {
    align();
    const auto left = static_cast<std::size_t>(end_ - next_);
    const void* zero = left > 0 ? std::memchr(next_, 0, left) : nullptr;
    if (!zero) throwEnd();
    const std::string_view text(reinterpret_cast<const char*>(next_),
                                static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - next_));
    next_ += text.size() + 1;
    return text;
}

ByteView BitReader::readSpchar() {
    const auto length = static_cast<std::size_t>(readBit<rawLengthBits>());
    align();
    if (length > static_cast<std::size_t>(end_ - next_)) throwEnd();
    const ByteView block(next_, length);
    next_ += length;
    return block;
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

void BitReader::align() {
    next_ -= buffered_ / 8;
    window_ = 0;
    buffered_ = 0;
}

} // namespace jade::wire
