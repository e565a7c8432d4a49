#include "wire/BitReader.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace jade::wire {
namespace {

[[noreturn]] void throwEnd() {
    throw CodecError("ends before its last field");
}

} // namespace

void BitReader::checkFinish() const {
    if (const std::size_t unread = bytes_.size() - nextWholeByte())
        throw CodecError(fmt::format("{} of {} bytes left after the last field", unread, bytes_.size()));
}

std::string_view BitReader::readChar() {
    const ByteView rest = align();
    const std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());
    const std::size_t length = text.find('\0');
    if (length == text.npos) throwEnd();
    loaded_ += length + 1;
    return text.substr(0, length);
}

ByteView BitReader::readSpchar() {
    const auto length = static_cast<std::size_t>(readBit(rawLengthBits));
    const ByteView rest = align();
    if (length > rest.size()) throwEnd();
    loaded_ += length;
    return rest.first(length);
}

std::int64_t BitReader::readAfterRefill(int bits) {
    refill();
    // Beyond the end the window holds zeros, so one test after the whole field is enough.
    std::int64_t value = 0;
    int shift = 0;
    bool more = true;
    for (; more && bits - shift > maxPlainBits; shift += groupBits) {
        const std::int64_t unit = take(unitBits);
        value |= (unit & (moreFlag - 1)) << shift;
        more = unit & moreFlag;
    }
    if (more) value |= take(bits - shift) << shift;
    if (buffered_ >= 0) return value;
    buffered_ = 0;
    throwEnd();
}

inline void BitReader::refill() {
    static_assert(std::endian::native == std::endian::little);
    std::uint64_t word = 0;
    const std::size_t count =
        std::min((63 - static_cast<std::size_t>(buffered_)) / 8, bytes_.size() - loaded_);
    if (bytes_.size() - loaded_ >= sizeof word)
        std::memcpy(&word, &bytes_[loaded_], sizeof word);
    else if (count > 0)
        std::memcpy(&word, &bytes_[loaded_], count);
    // The word may bring more bits than are counted. They are the right ones, and come again next time.
    window_ |= word << buffered_;
    buffered_ += static_cast<int>(count * 8);
    loaded_ += count;
}

ByteView BitReader::align() {
    loaded_ = nextWholeByte();
    window_ = 0;
    buffered_ = 0;
    return bytes_.subspan(loaded_);
}

} // namespace jade::wire
