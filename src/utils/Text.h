#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace jade {

/// A number as it is shown: "3", "1.5", "0.3" for 0.1 + 0.2. Whole numbers are written in full, and the
/// others to 14 digits.
std::string numberText(double value);
std::string numberText(float value);
template <std::integral Integer>
std::string numberText(Integer value) {
    return std::to_string(value);
}

/// A value for a slot of `fillFormat`. It does not own a text.
struct FormatArg {
    template <std::integral Integer>
    FormatArg(Integer number) : value(static_cast<std::int64_t>(number)) {}
    FormatArg(double number) : value(number) {}
    FormatArg(float number);
    FormatArg(std::string_view text) : value(text) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}
    FormatArg(const char* text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, double, std::string_view> value;
};

/// Fills a format that comes from a table, a template or the server; formats in the code use fmt.
///
/// The slots are %s, %d, %f and %x, with a width and a precision as in "%02d" and "%.2f"; "%%" is a percent
/// sign. Any value suits any slot, and %d drops a fraction. No format can fail: a slot without a value stays
/// empty, spare values are ignored, and whatever is no slot stays as it is.
std::string fillFormatFrom(std::string_view format, std::span<const FormatArg> values);
std::string fillFormatFrom(std::string_view format, std::span<const std::string> values);
template <class... Values>
std::string fillFormat(std::string_view format, const Values&... values) {
    const std::initializer_list<FormatArg> list{FormatArg(values)...};
    return fillFormatFrom(format, std::span(list));
}

/// "<color=#ff0000>text</color>". The colour is "RRGGBB" or "RRGGBBAA", with or without its "#".
std::string colored(std::string_view text, std::string_view hex);
template <class Number>
    requires std::is_arithmetic_v<Number>
std::string colored(Number number, std::string_view hex) {
    return colored(numberText(number), hex);
}

/// Turns each written backslash-n, as the text tables have them, into a line break.
std::string unescapeLineBreaks(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces: "a,,b" has three, and an empty text has one.
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// Without the blanks, tabs and line breaks at either end.
std::string trim(std::string_view text);

/// The finite number that the whole text is, blanks around it aside: "12", "-1.5e3", "0x1f".
std::optional<double> toNumber(std::string_view text);
/// The same for a whole number that fits 64 bits.
std::optional<std::int64_t> toInteger(std::string_view text);
/// Drops the fraction. Unlike a cast it is defined for every value: it stops at the limits, and NaN gives 0.
std::int64_t truncated(double value);
/// The same, but rounding down.
std::int64_t floored(double value);

} // namespace jade
