#pragma once

namespace jade {

/// The value after `t` of `d` seconds, on the way from `b` to `b + c`.
using Easing = double (*)(double t, double b, double c, double d);

/// The classic easing curves. The back and elastic families overshoot.
struct Easings {
    using Curve = double(double t, double b, double c, double d);

    static Curve LINEAR;
    static Curve QUAD_EASE_IN, QUAD_EASE_OUT, QUAD_EASE_IN_OUT;
    static Curve CUBIC_EASE_IN, CUBIC_EASE_OUT, CUBIC_EASE_IN_EASE_OUT;
    static Curve QUART_EASE_IN, QUART_EASE_OUT, QUART_EASE_IN_OUT;
    static Curve QUINT_EASE_IN, QUINT_EASE_OUT, QUINT_EASE_IN_OUT;
    static Curve SINE_EASE_IN, SINE_EASE_OUT, SINE_EASE_IN_OUT;
    static Curve EXPO_EASE_IN, EXPO_EASE_OUT, EXPO_EASE_IN_OUT;
    static Curve CIRC_EASE_IN, CIRC_EASE_OUT, CIRC_EASE_IN_OUT;
    static Curve ELASTIC_EASE_IN, ELASTIC_EASE_OUT, ELASTIC_EASE_IN_OUT;
    static Curve BACK_EASE_IN, BACK_EASE_OUT, BACK_EASE_IN_OUT;
    static Curve BOUNCE_EASE_IN, BOUNCE_EASE_OUT, BOUNCE_EASE_IN_OUT;
};

} // namespace jade
