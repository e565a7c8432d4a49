/*
 * Computes eased values from the time t, the start b, the change c and the duration d. Each method
 * turns t / d into a progress x, bends it with a shape from the anonymous namespace and scales the
 * result to b + c * shape. The shapes are written once as ease-in curves, and out and inOut derive
 * the other two forms. Nothing clamps x, so t is expected to run from 0 to d.
 */
#include "utils/Easing.h"

#include <cmath>
#include <numbers>

namespace jade {
namespace {

using std::numbers::pi;

// Each family is one shape that starts slowly and runs from (0, 0) to (1, 1). Its other members mirror it.
using Shape = double (*)(double);

double out(Shape in, double x) {
    // The curve is turned half round about its middle: for a square at 0.25 this gives 1 - 0.75 *
    // 0.75 = 0.4375.
    return 1 - in(1 - x);
}

double inOut(Shape in, double x) {
    // Each half runs the whole shape at double speed and half height. A square gives 0.125 at 0.25
    // and 0.875 at 0.75, and the halves meet at 0.5.
    return x < 0.5 ? in(2 * x) / 2 : 1 - in(2 - 2 * x) / 2;
}

template <int Exponent>
double power(double x) {
    return std::pow(x, Exponent);
}

double sine(double x) {
    return 1 - std::cos(x * pi / 2);
}

double exponential(double x) {
    // At 0 the power would still be 1/1024, so the start is set to exactly 0.
    return x == 0 ? 0 : std::exp2(10 * (x - 1));
}

double circular(double x) {
    // x must not exceed 1, where the root's argument turns negative and the result is NaN.
    return 1 - std::sqrt(1 - x * x);
}

double elasticOfPeriod(double x, double period) {
    // The ends are returned as they are, free of rounding from the sine. The quarter period in the
    // phase puts the wave at its full height at x = 1.
    if (x == 0 || x == 1) return x;
    return -exponential(x) * std::sin((x - 1 - period / 4) * 2 * pi / period);
}

double elastic(double x) {
    return elasticOfPeriod(x, 0.3);
}

double elasticHalf(double x) {
    // inOut plays this in half the time, where the period 0.45 shrinks to 0.225 of the whole.
    return elasticOfPeriod(x, 0.45);
}

constexpr double tenPercentOvershoot = 1.70158;

double backBy(double x, double overshoot) {
    // The curve dips below 0 before it rises: with 1.70158 it is lowest near x = 0.42, at about
    // -0.1.
    return x * x * ((overshoot + 1) * x - overshoot);
}

double back(double x) {
    return backBy(x, tenPercentOvershoot);
}

/// Squeezed into half the range, the curve needs a stronger pull to overshoot as far.
double backHalf(double x) {
    // The dip is now about -0.2, which inOut halves to -0.1.
    return backBy(x, tenPercentOvershoot * 1.525);
}

/// A ball dropped at 0 that comes to rest at 1, after three rebounds.
double falling(double x) {
    // In units of 1 / 2.75, 7.5625 is 2.75 squared, so each arc is a plain square plus its offset.
    // The arcs meet at 1: at 2 / 2.75 the second gives 0.5 * 0.5 + 0.75 and the third the same
    // with 0.25 and 0.9375 replaced by its own start, 0.0625 + 0.9375.
    const auto arc = [x](double apex, double offset) { return 7.5625 * power<2>(x - apex / 2.75) + offset; };
    if (x < 1 / 2.75) return arc(0, 0);
    if (x < 2 / 2.75) return arc(1.5, 0.75);
    if (x < 2.5 / 2.75) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

double bounce(double x) {
    return out(falling, x);
}

} // namespace

// clang-format off
double Easings::LINEAR(double t, double b, double c, double d) { return b + c * t / d; }

// Halfway through a change of 100 from 10, the three forms give 35, 85 and 60.
double Easings::QUAD_EASE_IN(double t, double b, double c, double d) { return b + c * power<2>(t / d); }
double Easings::QUAD_EASE_OUT(double t, double b, double c, double d) { return b + c * out(power<2>, t / d); }
double Easings::QUAD_EASE_IN_OUT(double t, double b, double c, double d) { return b + c * inOut(power<2>, t / d); }

double Easings::CUBIC_EASE_IN(double t, double b, double c, double d) { return b + c * power<3>(t / d); }
double Easings::CUBIC_EASE_OUT(double t, double b, double c, double d) { return b + c * out(power<3>, t / d); }
double Easings::CUBIC_EASE_IN_EASE_OUT(double t, double b, double c, double d) { return b + c * inOut(power<3>, t / d); }

double Easings::QUART_EASE_IN(double t, double b, double c, double d) { return b + c * power<4>(t / d); }
double Easings::QUART_EASE_OUT(double t, double b, double c, double d) { return b + c * out(power<4>, t / d); }
double Easings::QUART_EASE_IN_OUT(double t, double b, double c, double d) { return b + c * inOut(power<4>, t / d); }

double Easings::QUINT_EASE_IN(double t, double b, double c, double d) { return b + c * power<5>(t / d); }
double Easings::QUINT_EASE_OUT(double t, double b, double c, double d) { return b + c * out(power<5>, t / d); }
double Easings::QUINT_EASE_IN_OUT(double t, double b, double c, double d) { return b + c * inOut(power<5>, t / d); }

double Easings::SINE_EASE_IN(double t, double b, double c, double d) { return b + c * sine(t / d); }
double Easings::SINE_EASE_OUT(double t, double b, double c, double d) { return b + c * out(sine, t / d); }
double Easings::SINE_EASE_IN_OUT(double t, double b, double c, double d) { return b + c * inOut(sine, t / d); }

double Easings::EXPO_EASE_IN(double t, double b, double c, double d) { return b + c * exponential(t / d); }
double Easings::EXPO_EASE_OUT(double t, double b, double c, double d) { return b + c * out(exponential, t / d); }
double Easings::EXPO_EASE_IN_OUT(double t, double b, double c, double d) { return b + c * inOut(exponential, t / d); }

double Easings::CIRC_EASE_IN(double t, double b, double c, double d) { return b + c * circular(t / d); }
double Easings::CIRC_EASE_OUT(double t, double b, double c, double d) { return b + c * out(circular, t / d); }
double Easings::CIRC_EASE_IN_OUT(double t, double b, double c, double d) { return b + c * inOut(circular, t / d); }

double Easings::ELASTIC_EASE_IN(double t, double b, double c, double d) { return b + c * elastic(t / d); }
double Easings::ELASTIC_EASE_OUT(double t, double b, double c, double d) { return b + c * out(elastic, t / d); }
double Easings::ELASTIC_EASE_IN_OUT(double t, double b, double c, double d) { return b + c * inOut(elasticHalf, t / d); }

double Easings::BACK_EASE_IN(double t, double b, double c, double d) { return b + c * back(t / d); }
double Easings::BACK_EASE_OUT(double t, double b, double c, double d) { return b + c * out(back, t / d); }
double Easings::BACK_EASE_IN_OUT(double t, double b, double c, double d) { return b + c * inOut(backHalf, t / d); }

double Easings::BOUNCE_EASE_IN(double t, double b, double c, double d) { return b + c * bounce(t / d); }
// bounce is itself falling mirrored, so mirroring it again gives back falling.
double Easings::BOUNCE_EASE_OUT(double t, double b, double c, double d) { return b + c * out(bounce, t / d); }
double Easings::BOUNCE_EASE_IN_OUT(double t, double b, double c, double d) { return b + c * inOut(bounce, t / d); }
// clang-format on

} // namespace jade
