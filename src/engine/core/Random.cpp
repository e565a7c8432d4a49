/*
 * Draws numbers from a 64-bit state that next() advances, so equal seeds and equal calls give
 * equal results.
 */
#include "engine/core/Random.h"

#include "engine/core/Failure.h"

namespace jade {

std::int64_t Random::between(std::int64_t low, std::int64_t high) {
    ensure(low <= high, "no number lies between {} and {}", low, high);
    // Unsigned arithmetic wraps where signed could overflow: -2 to 3 gives 6 values.
    const std::uint64_t count = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
    const std::uint64_t offset = count == 0 ? next() : next() % count; // 0: the whole range of the type.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + offset);
}

double Random::fraction() {
    // Keeps 53 bits, which a double holds exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

// The SplitMix64 generator.
std::uint64_t Random::next() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

} // namespace jade
