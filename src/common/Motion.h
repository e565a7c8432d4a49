#pragma once

#include "wire/AoiRecord.h"

/// The rules of time and movement, which the client and its server must reckon alike.
namespace jade {

/// A point of the map in world units: x to the right, z up the screen.
struct GroundPoint {
    double x = 0, z = 0;

    bool operator==(const GroundPoint&) const = default;
};

/// Ticks to a second.
inline constexpr int frameRate = 20;

constexpr double secondsOf(Tick tick) {
    return static_cast<double>(tick) / frameRate;
}
/// The tick that a moment falls in.
Tick tickAt(double seconds);

/// In world units a second.
inline constexpr double hitBackSpeed = 350, dashSpeed = 2000;

/// The way nearest to a vector; that of no vector at all is Right.
Way wayOf(double vx, double vz);
/// The way that an action's argument names. A number outside 0 to 7 goes round.
Way wayOfArgument(double argument);

constexpr bool isDiagonal(Way way) {
    return static_cast<int>(way) % 2 == 1;
}
/// Seen from behind.
constexpr bool facesAway(Way way) {
    return way >= Way::UpRight && way <= Way::UpLeft;
}

/// How long a run over (dx, dz) takes. The map is seen at a slant, so a step across is quicker than a step
/// up. At speed 0 it takes for ever.
double runSeconds(double dx, double dz, int speed);

} // namespace jade
