/*
 * Converts values to the kind a caller needs and looks up variables. The accessors throw `Error`
 * on an unsuitable kind, while the truth test accepts every kind.
 */
#include "art/Value.h"

#include <cmath>
#include <fmt/core.h>

namespace jade::art {

// A share of 0 gives `from` and 1 gives `to`.
Color mix(const Color& from, const Color& to, double share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

double Value::number() const {
    if (auto* number = as<double>()) return *number;
    throw Error("a number is needed");
}

Color Value::color() const {
    if (auto* color = as<Color>()) return *color;
    throw Error("a colour is needed");
}

// Numbers are rounded to four decimals, so 0.30000000000000004 prints as 0.3. Colours and
// gradients fail in `number`.
std::string Value::text() const {
    if (auto* text = as<std::string>()) return *text;
    // Adding zero turns -0 into 0.
    return fmt::format("{}", std::round(number() * 1e4) / 1e4 + 0.0);
}

bool Value::truth() const {
    if (auto* number = as<double>()) return *number != 0;
    if (auto* text = as<std::string>()) return !text->empty();
    if (auto* color = as<Color>()) return color->a > 0;
    return true;
}

const Value& Scope::get(std::string_view name) const {
    // Searched from the newest, so an inner variable hides an outer one of the same name.
    for (auto variable = variables_.rbegin(); variable != variables_.rend(); ++variable)
        if (variable->first == name) return variable->second;
    throw Error(fmt::format("unknown name '{}'", name));
}

} // namespace jade::art
