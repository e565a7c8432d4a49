#pragma once

#include <cstdint>

namespace jade::art {

/// All chance in the art comes from hashing, so a recipe gives the same picture on every machine.
constexpr uint32_t scramble(uint32_t value) {
    value = (value ^ (value >> 16) ^ 0x9e3779b9u) * 0x7feb352du;
    value = (value ^ (value >> 15)) * 0x846ca68bu;
    return value ^ (value >> 16);
}

/// From 0 up to, but never reaching, 1.
constexpr double unitRandom(uint32_t key) {
    return scramble(key) / 4294967296.0;
}

/// Smooth fractal noise between 0 and 1, whose largest features are one unit across.
struct Noise {
    uint32_t seed = 0;
    int octaves = 4;
    /// The noise repeats after so many units; 0 for never.
    int periodX = 0, periodY = 0;

    double at(double x, double y) const;
};

} // namespace jade::art
