#include "wire/BitReader.h"

#include "engine/net/Framing.h"

namespace jade::wire {

void BitReader::setBin(ByteView bytes) {
    if (bytes.size() > maxMessageSize) throw CodecError("longer than any message");
    bytes_ = bytes;
    position_ = 0;
    end_ = static_cast<std::uint32_t>(bytes.size() * 8);
}

void BitReader::checkFinish() const {
    if (const auto unread = (end_ - position_) / 8)
        throw CodecError(fmt::format("{} of {} bytes left after the last field", unread, bytes_.size()));
}

std::string_view BitReader::readChar() {
    const ByteView rest = align();
    const std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());
    const std::size_t length = text.find('\0');
    if (length == text.npos) throwEnd();
    skip(static_cast<std::uint32_t>(length + 1) * 8);
    return text.substr(0, length);
}

ByteView BitReader::readSpchar() {
    const auto length = static_cast<std::uint32_t>(readBit(rawLengthBits));
    const ByteView rest = align();
    skip(length * 8);
    return rest.first(length);
}

std::uint64_t BitReader::peekAtEnd() const {
    std::uint64_t word = 0;
    for (std::size_t i = bytes_.size(); i > position_ / 8; --i) word = word << 8 | bytes_[i - 1];
    return word >> position_ % 8;
}

std::int64_t BitReader::takeUnits(std::uint64_t ahead, int bits) {
    const int units = unitsOf(bits);
    std::uint64_t value = 0;
    for (int unit = 0; unit < units; ++unit, ahead >>= unitBits) {
        value |= lowBits(ahead, groupBits) << unit * groupBits;
        if (ahead & moreFlag) continue;
        skip(static_cast<std::uint32_t>((unit + 1) * unitBits));
        return static_cast<std::int64_t>(value);
    }
    skip(static_cast<std::uint32_t>(units * unitBits));
    const int grouped = units * groupBits;
    return static_cast<std::int64_t>(value) | take(ahead, bits - grouped) << grouped;
}

ByteView BitReader::align() {
    position_ = (position_ + 7) / 8 * 8;
    return bytes_.subspan(position_ / 8);
}

void BitReader::throwEnd() {
    throw CodecError("ends before its last field");
}

} // namespace jade::wire
