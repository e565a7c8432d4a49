#include "wire/BitWriter.h"

namespace jade::wire {
namespace {

[[noreturn]] void throwRange(const auto value, int bits) {
    throw CodecError(fmt::format("{} does not fit a field of {} bits", value, bits));
}

} // namespace

void BitWriter::writeBit(int bits, Integer number) {
    if (number.value < 0) throwRange(number.value, bits);
    writeUnsigned(bits, static_cast<std::uint64_t>(number.value));
}

void BitWriter::writeSbit(int bits, Integer number) {
    // 0, -1, 1, -2 ... become 0, 1, 2, 3 ..., so that a small value of either sign stays short.
    const std::uint64_t doubled = static_cast<std::uint64_t>(number.value) << 1;
    writeUnsigned(bits, number.value < 0 ? ~doubled : doubled);
}

void BitWriter::writeChar(std::string_view text) {
    if (text.find('\0') != text.npos) throw CodecError("a text cannot hold a 0 byte");
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.push_back(0);
    freeBits_ = 0;
}

void BitWriter::writeSpchar(ByteView block) {
    writeBit(rawLengthBits, block.size());
    bytes_.insert(bytes_.end(), block.begin(), block.end());
    freeBits_ = 0;
}

void BitWriter::clear() {
    bytes_.clear();
    freeBits_ = 0;
}

void BitWriter::writeUnsigned(int bits, std::uint64_t value) {
    if (value >> bits) throwRange(value, bits);
    for (; bits > maxPlainBits; bits -= groupBits) {
        const std::uint64_t group = lowBits(value, groupBits);
        value >>= groupBits;
        if (value == 0) return append(unitBits, group);
        append(unitBits, group | moreFlag);
    }
    append(bits, value);
}

/// At most four bits, so they reach into one new byte at most.
void BitWriter::append(int bits, std::uint64_t value) {
    if (freeBits_ > 0) bytes_.back() |= static_cast<std::uint8_t>(value << (8 - freeBits_));
    if (bits > freeBits_) {
        bytes_.push_back(static_cast<std::uint8_t>(value >> freeBits_));
        freeBits_ += 8;
    }
    freeBits_ -= bits;
}

} // namespace jade::wire
