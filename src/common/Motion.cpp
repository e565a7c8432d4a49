#include "common/Motion.h"

#include "engine/core/Context.h"
#include "utils/DefineTables.h"
#include "utils/Text.h"

#include <cmath>
#include <numbers>

namespace jade {
namespace {

constexpr int wayCount = 8;

/// Read once: every running figure asks for them in every frame.
struct RunRates : Singleton<RunRates> {
    double across = Define::roleXzRate();
    double diagonal = Define::diagonalRate();
};

} // namespace

Tick tickAt(double seconds) {
    return floored(seconds * frameRate);
}

Way wayOf(double vx, double vz) {
    // These are the server's roundings of 29π/8 and π/4. With exact ones the two ends would disagree about
    // a vector on the edge of a sector.
    constexpr double offset = 11.388, sector = 0.7854;
    const double angle = std::atan2(vz, vx) - std::numbers::pi / 2;
    return wayOfArgument((angle + offset) / sector + 4);
}

Way wayOfArgument(double argument) {
    return static_cast<Way>((floored(argument) % wayCount + wayCount) % wayCount);
}

double runSeconds(double dx, double dz, int speed) {
    if (dx == 0 && dz == 0) return 0;
    if (speed <= 0) return std::numeric_limits<double>::infinity();
    const RunRates& rates = RunRates::instance();
    const double inc = isDiagonal(wayOf(dx, dz)) ? rates.diagonal : 1;
    const double timeX = dx / speed * rates.across / inc, timeZ = dz / speed / inc;
    return std::sqrt(timeX * timeX + timeZ * timeZ);
}

} // namespace jade
