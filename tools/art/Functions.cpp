/*
 * Holds the functions that expressions can call, in one table of names, least argument counts and
 * function pointers. callFunction() finds the entry, checks the count, runs it and refuses a
 * number that is not finite. Because of that count the entries index their required arguments
 * unchecked and fetch the others through optional(). wrap() and interpolateKeys() do arithmetic
 * that callers elsewhere can share.
 */
#include "art/Functions.h"

#include "art/Expression.h"
#include "art/Noise.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace jade::art {
namespace {

using Arguments = std::span<const Value>;

std::vector<double> numbers(Arguments arguments) {
    std::vector<double> result;
    for (const Value& argument : arguments) result.push_back(argument.number());
    return result;
}

double optional(Arguments arguments, size_t index, double fallback) {
    return index < arguments.size() ? arguments[index].number() : fallback;
}

/// Colours are spread evenly; a number before a colour gives its offset instead.
Value withStops(Gradient gradient, Arguments arguments) {
    // Everything that is not a number is counted as a colour, before the loop, because the even
    // spacing depends on the total.
    const auto count =
        std::ranges::count_if(arguments, [](const Value& value) { return !value.as<double>(); });
    std::optional<double> offset;
    for (const Value& argument : arguments) {
        if (argument.as<double>()) {
            offset = argument.number();
            continue;
        }
        // Three colours land at 0, 0.5 and 1. With 0.3 before the second they land at 0, 0.3 and
        // 1, since an offset serves one colour and the others keep their even places. The max
        // avoids 0 / 0 for a single colour.
        const double even = double(gradient.stops.size()) / std::max(1.0, count - 1.0);
        gradient.stops.push_back({offset.value_or(even), argument.color()});
        offset.reset();
    }
    return gradient;
}

Color withAlpha(Color color, double alpha) {
    color.a = std::clamp(alpha, 0.0, 1.0);
    return color;
}

/// Highlights lean to warm and shadows to cool, as a painter's would.
Value lighten(Arguments a) {
    // The target carries the colour's own alpha, so that mixing has no difference in alpha to
    // blend.
    return mix(a[0].color(), {1, 0.99, 0.94, a[0].color().a}, a[1].number());
}
Value darken(Arguments a) {
    return mix(a[0].color(), {0.03, 0.01, 0.05, a[0].color().a}, a[1].number());
}

Value blend(Arguments a) {
    // The first argument decides between colours and numbers. Numbers are not held to the range: a
    // share of 1.5 between 0 and 10 gives 15.
    if (a[0].as<Color>()) return mix(a[0].color(), a[1].color(), a[2].number());
    return std::lerp(a[0].number(), a[1].number(), a[2].number());
}

Value randomOf(Arguments a) {
    uint32_t state = 0;
    // Each argument is folded into the state in turn. Scaling by 1024 before rounding lets
    // fractions count, so 1.5 enters as 1536, but values closer than about a thousandth can
    // coincide.
    for (const Value& value : a) state = scramble(state + uint32_t(std::llround(value.number() * 1024)));
    return unitRandom(state);
}

Value smoothStep(Arguments a) {
    const double from = a[0].number(), to = a[1].number(), x = a[2].number();
    // Equal edges make a hard step instead of a division by zero. From 0 to 10, x = 2.5 gives a
    // share of 0.25 and a result of 0.15625.
    const double share = from == to ? x >= to : std::clamp((x - from) / (to - from), 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

Value characterAt(Arguments a) {
    const auto all = characters(a[0].text());
    // The index runs round in both directions, so -1 is the last character. An empty text is
    // handled first, because wrap() cannot take a period of 0.
    return all.empty() ? "" : all.at(size_t(wrap(std::floor(a[1].number()), double(all.size()))));
}

struct Function {
    std::string_view name;
    // Must cover each argument that `run` reads without a check of its own. Extra arguments are
    // not an error.
    size_t leastArguments;
    Value (*run)(Arguments);
};

// clang-format off
constexpr Function functions[] = {
    {"sin", 1, [](Arguments a) -> Value { return std::sin(radians(a[0].number())); }},
    {"cos", 1, [](Arguments a) -> Value { return std::cos(radians(a[0].number())); }},
    {"atan2", 2, [](Arguments a) -> Value { return std::atan2(a[0].number(), a[1].number()) / radians(1); }},
    {"wave", 1, [](Arguments a) -> Value { return std::sin(radians(360 * a[0].number())); }},
    {"abs", 1, [](Arguments a) -> Value { return std::abs(a[0].number()); }},
    {"floor", 1, [](Arguments a) -> Value { return std::floor(a[0].number()); }},
    {"round", 1, [](Arguments a) -> Value { return std::round(a[0].number()); }},
    {"sqrt", 1, [](Arguments a) -> Value { return std::sqrt(std::max(0.0, a[0].number())); }},
    {"pow", 2, [](Arguments a) -> Value { return std::pow(a[0].number(), a[1].number()); }},
    {"min", 1, [](Arguments a) -> Value { return std::ranges::min(numbers(a)); }},
    {"max", 1, [](Arguments a) -> Value { return std::ranges::max(numbers(a)); }},
    {"clamp", 1, [](Arguments a) -> Value {
         // Unlike std::clamp, this is defined when the lower limit exceeds the upper one: the
         // upper limit wins.
         return std::min(std::max(a[0].number(), optional(a, 1, 0)), optional(a, 2, 1)); }},
    {"smooth", 3, smoothStep},
    {"keys", 2, [](Arguments a) -> Value { return interpolateKeys(numbers(a.subspan(1)), a[0].number()); }},
    {"pick", 2, [](Arguments a) { return a[1 + size_t(wrap(std::floor(a[0].number()), a.size() - 1.0))]; }},
    {"rand", 1, randomOf},
    {"noise", 1, [](Arguments a) -> Value {
         return Noise{.octaves = int(optional(a, 2, 4))}.at(a[0].number(), optional(a, 1, 0)); }},
    {"len", 1, [](Arguments a) -> Value { return double(characters(a[0].text()).size()); }},
    {"letter", 2, characterAt},
    {"mix", 3, blend},
    {"light", 2, lighten},
    {"dark", 2, darken},
    {"alpha", 2, [](Arguments a) -> Value { return withAlpha(a[0].color(), a[0].color().a * a[1].number()); }},
    {"down", 2, [](Arguments a) { return withStops({.angle = 90}, a); }},
    {"across", 2, [](Arguments a) { return withStops({.angle = 0}, a); }},
    {"linear", 3, [](Arguments a) { return withStops({.angle = a[0].number()}, a.subspan(1)); }},
    {"radial", 2, [](Arguments a) { return withStops({.radial = true}, a); }},
    {"ball", 2, [](Arguments a) { return withStops({.radial = true, .focusX = 0.36, .focusY = 0.28}, a); }},
};
// clang-format on

} // namespace

Value callFunction(std::string_view name, std::span<const Value> arguments) {
    const auto function = std::ranges::find(functions, name, &Function::name);
    if (function == std::end(functions)) throw Error(fmt::format("unknown function '{}'", name));
    if (arguments.size() < function->leastArguments)
        throw Error(fmt::format("'{}' needs {} arguments", name, function->leastArguments));
    Value result = function->run(arguments);
    // Stops infinities and NaN here, such as pow(0, -1), before they spread through an expression.
    if (result.as<double>() && !std::isfinite(result.number()))
        throw Error(fmt::format("'{}' has no finite result", name));
    return result;
}

// `period` must not be 0. For -1 and 12 the floor is -1, which gives 11.
double wrap(double value, double period) {
    return value - period * std::floor(value / period);
}

// `keys` must not be empty, or size() - 1 would wrap round to a huge number.
double interpolateKeys(std::span<const double> keys, double position) {
    const double scaled = std::clamp(position, 0.0, 1.0) * double(keys.size() - 1);
    const auto index = size_t(scaled);
    // For keys 0, 10, 40 at 0.75, scaled is 1.5, so the result lies halfway from 10 to 40, at 25.
    // At position 1 the index is already the last key, and the min keeps its neighbour in range.
    return std::lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], scaled - double(index));
}

} // namespace jade::art
