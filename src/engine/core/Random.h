#pragma once

#include "engine/core/Context.h"

#include <cstdint>

namespace jade {

/// A seeded stream of random numbers that is the same on every platform. The client's own is `instance()`.
class Random : public Singleton<Random> {
public:
    explicit Random(std::uint64_t start = 1) : state_(start) {}

    void seed(std::uint64_t start) { state_ = start; }
    /// A whole number from `low` to `high`, both included. Throws when there is none.
    std::int64_t between(std::int64_t low, std::int64_t high);
    /// A real number from 0 up to, but not including, 1.
    double fraction();
    std::uint64_t next();

private:
    std::uint64_t state_;
};

} // namespace jade
