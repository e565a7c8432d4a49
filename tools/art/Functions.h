#pragma once

#include "art/Value.h"

#include <numbers>
#include <span>

namespace jade::art {

/// Runs one of the functions that expressions may call.
Value callFunction(std::string_view name, std::span<const Value> arguments);

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// The remainder with the sign of `period`, so that cycles continue below zero.
double wrap(double value, double period);

/// The value at `position` (0 to 1) along straight lines through evenly spaced keys.
double interpolateKeys(std::span<const double> keys, double position);

} // namespace jade::art
