#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace jade {

/// Components run from 0 to 1; the alpha is not multiplied in.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
        const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// Reads "#RRGGBB", "#RRGGBBAA" or a common name such as "red".
    static std::optional<Color> parse(std::string_view text);

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& tint) const {
        return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
    }
    /// The grey of the same brightness.
    constexpr Color grey() const {
        const float brightness = 0.299f * r + 0.587f * g + 0.114f * b;
        return {brightness, brightness, brightness, a};
    }
    bool operator==(const Color&) const = default;
};

} // namespace jade
