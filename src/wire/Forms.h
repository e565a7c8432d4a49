#pragma once

#include "engine/core/Failure.h"

#include <cstdint>
#include <type_traits>

/// What the reader and the writer agree on. docs/protocol.md describes the forms bit by bit.
namespace jade::wire {

/// Bytes that are not a message, or a value that no message can carry.
class CodecError : public Failure {
public:
    using Failure::Failure;
};

inline constexpr int maxBits = 36;
inline constexpr int messageIdBits = 9;
inline constexpr int rawLengthBits = 8;

/// A field is cut into units until no more than this is left of its width. That rest is written plain.
inline constexpr int maxPlainBits = 4;
/// A unit is a group of the value's bits, and above it a flag that says whether more follow.
inline constexpr int groupBits = 3;
inline constexpr int unitBits = groupBits + 1;
inline constexpr unsigned moreFlag = 1U << groupBits;

constexpr std::uint64_t lowBits(std::uint64_t value, int count) {
    return value & ((std::uint64_t{1} << count) - 1);
}

/// The type of a decoded field. It is signed and has room to spare, so that a sum or a difference of two
/// fields never wraps.
template <int Bits>
using Value = std::conditional_t<(Bits < 31), int, std::int64_t>;

} // namespace jade::wire
