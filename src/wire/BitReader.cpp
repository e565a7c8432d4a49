#include "wire/BitReader.h"

#include <algorithm>

namespace jade::wire {

void BitReader::throwEnd() {
    throw CodecError("ends before its last field");
}

void BitReader::throwUnread(std::size_t unread, std::size_t size) {
    throw CodecError(fmt::format("{} of {} bytes left after the last field", unread, size));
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
