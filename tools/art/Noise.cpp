#include "art/Noise.h"

#include <algorithm>
#include <cmath>

namespace jade::art {
namespace {

constexpr int mostOctaves = 10;

/// The two lattice lines around a coordinate, and the eased share of the way between them.
struct Span {
    Span(double position, int period) {
        int cell = int(position);
        cell -= position < cell;
        const double part = position - cell;
        share = part * part * (3 - 2 * part);
        low = period ? (cell % period + period) % period : cell;
        high = period && int(low) + 1 == period ? 0 : low + 1;
    }
    uint32_t low, high;
    double share;
};

} // namespace

double Noise::at(double x, double y) const {
    double sum = 0, total = 0, weight = 1;
    for (int octave = 0; octave < std::clamp(octaves, 1, mostOctaves); ++octave, weight /= 2) {
        // Shifting each octave keeps their lattices from lining up into a visible grid.
        const int frequency = 1 << octave;
        const Span across(x * frequency + octave * 0.37, periodX * frequency);
        const Span down(y * frequency + octave * 0.61, periodY * frequency);
        const auto along = [&](uint32_t row) {
            const uint32_t key = (seed * mostOctaves + octave) * 0x632be5abu + row * 0x85157af5u;
            const double left = unitRandom(key + across.low);
            return left + (unitRandom(key + across.high) - left) * across.share;
        };
        const double top = along(down.low);
        sum += weight * (top + (along(down.high) - top) * down.share);
        total += weight;
    }
    return sum / total;
}

} // namespace jade::art
