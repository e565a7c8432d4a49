/*
 * Converts between numbers and text and fills printf-like formats without trusting them to be well
 * formed. A format is consumed from the left: each slot is parsed, its value is converted
 * according to the slot's letter, and the result is padded. Number parsing, truncation and number
 * display are shared between the formatter and the public functions, so a text value in a numeric
 * slot follows the same rules as toNumber and toInteger.
 */
#include "utils/Text.h"

#include "engine/core/Utf8.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace jade {
namespace {

// This is 2 to the power 63, one more than the largest 64-bit integer. That integer has no exact
// double, so range checks compare against this bound and exclude it.
constexpr double firstBeyondIntegers = 0x1p63;
constexpr int defaultDecimals = 6;

bool take(std::string_view& text, char c) {
    if (!text.starts_with(c)) return false;
    text.remove_prefix(1);
    return true;
}

template <class Number, class... Options>
std::optional<Number> readWhole(std::string_view text, Options... options) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, options...);
    // The end must be reached as well: "12a" parses as 12 but leaves a letter, and so gives
    // nothing. Empty and out-of-range texts fail through the error code.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// 0.35f as 0.35, where a plain conversion gives 0.3499999940395355.
double widened(float value) {
    // Goes through the shortest text that identifies the float, then reads that as a double.
    return readWhole<double>(fmt::to_string(value)).value_or(value);
}

/// What stands between a '%' and its letter, and the letter.
struct Slot {
    bool alignsLeft = false;
    bool padsWithZeros = false;
    std::size_t width = 0;
    std::optional<int> precision;
    char letter = 's';
};

/// Takes at most two digits, so that no format can ask for a huge text.
int takeCount(std::string_view& text) {
    int count = 0;
    // In "%123d" this takes 12, the 3 left over is no slot letter, and so the whole stays plain
    // text.
    for (int digits = 0; digits < 2 && !text.empty() && text[0] >= '0' && text[0] <= '9'; ++digits) {
        count = count * 10 + (text[0] - '0');
        text.remove_prefix(1);
    }
    return count;
}

/// Takes a slot off the text that follows a '%', when one begins there.
std::optional<Slot> takeSlot(std::string_view& format) {
    // Works on a copy, so that a failed attempt leaves the format untouched and its characters are
    // shown.
    std::string_view rest = format;
    Slot slot;
    slot.alignsLeft = take(rest, '-');
    // Must come before the width: "%05d" means zeros and width 5.
    slot.padsWithZeros = take(rest, '0');
    slot.width = static_cast<std::size_t>(takeCount(rest));
    // A point without digits counts as precision 0, so "%.f" shows no decimals.
    if (take(rest, '.')) slot.precision = takeCount(rest);
    if (rest.empty() || std::string_view("sdfx").find(rest[0]) == rest.npos) return std::nullopt;
    slot.letter = rest[0];
    format = rest.substr(1);
    return slot;
}

std::string slotText(const Slot& slot, std::int64_t number) {
    if (slot.letter == 'f')
        return fmt::format("{:.{}f}", static_cast<double>(number), slot.precision.value_or(defaultDecimals));
    return slot.letter == 'x' ? fmt::format("{:x}", number) : numberText(number);
}

std::string slotText(const Slot& slot, double number) {
    if (slot.letter == 'f') return fmt::format("{:.{}f}", number, slot.precision.value_or(defaultDecimals));
    // For %d and %x the fraction goes first: 2.9 becomes 2.
    return slot.letter == 's' ? numberText(number) : slotText(slot, truncated(number));
}

std::string slotText(const Slot& slot, std::string_view text) {
    if (slot.letter == 's') return std::string(text);
    // Integers are tried first because a double would lose digits of large ones. "1.5" in a %d
    // slot fails here, passes as a number below and gives 1; a text that is no number is shown as
    // it is.
    if (const auto whole = toInteger(text)) return slotText(slot, *whole);
    if (const auto real = toNumber(text)) return slotText(slot, *real);
    return std::string(text);
}

std::string padded(const Slot& slot, std::string text) {
    // Counts characters, not bytes, and the min keeps the unsigned subtraction from wrapping when
    // the text is wider than the slot.
    const std::size_t missing = slot.width - std::min(slot.width, unicode::characterCount(text));
    if (slot.alignsLeft) return text.append(missing, ' ');
    // Zeros go behind the sign: -42 in "%05d" gives "-0042". Left alignment is tested first and
    // wins over zeros.
    if (slot.padsWithZeros) return text.insert(text.starts_with('-') ? 1 : 0, missing, '0');
    return text.insert(0, missing, ' ');
}

} // namespace

std::string numberText(double value) {
    // The bound keeps truncated() from clamping, which would show a wrong number. Infinities and
    // NaN fail the test and are formatted below.
    if (value == std::trunc(value) && std::abs(value) < firstBeyondIntegers)
        return numberText(truncated(value));
    return fmt::format("{:.14g}", value);
}

std::string numberText(float value) {
    return numberText(widened(value));
}

FormatArg::FormatArg(float number) : value(widened(number)) {}

std::string fillFormatFrom(std::string_view format, std::span<const FormatArg> values) {
    std::string result;
    for (auto percent = format.find('%'); percent != format.npos; percent = format.find('%')) {
        result += format.substr(0, percent);
        // Drops the percent sign too, so each round shortens the format and the loop ends.
        // Inserted values go only to the result and are not searched for slots.
        format.remove_prefix(percent + 1);
        const auto slot = take(format, '%') ? std::nullopt : takeSlot(format);
        if (!slot) {
            // Serves both "%%", whose second sign is already taken, and a lone sign as in "50%
            // off".
            result += '%';
        } else if (!values.empty()) {
            const auto text = [&](auto value) { return slotText(*slot, value); };
            result += padded(*slot, std::visit(text, values.front().value));
            values = values.subspan(1);
        }
    }
    return result.append(format);
}

std::string fillFormatFrom(std::string_view format, std::span<const std::string> values) {
    // The arguments only view the strings, which the caller's span keeps alive during the call.
    return fillFormatFrom(format, std::vector<FormatArg>(values.begin(), values.end()));
}

std::string colored(std::string_view text, std::string_view hex) {
    // Removed here because the tag below writes its own "#".
    take(hex, '#');
    return fmt::format("<color=#{}>{}</color>", hex, text);
}

std::string unescapeLineBreaks(std::string_view text) {
    return replaceAll(text, "\\n", "\n");
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, so it leaves the text unchanged. Replacements
    // are not searched again, which lets `to` contain `from`.
    for (auto found = text.find(from); !from.empty() && found != text.npos; found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (auto found = text.find(separator); !separator.empty() && found != text.npos;
         found = text.find(separator)) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    // The rest is added even when empty, so "a," gives "a" and "". An empty separator gives the
    // whole text as one piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::optional<double> toNumber(std::string_view text) {
    const std::string trimmed = trim(text);
    std::string_view digits = trimmed;
    const bool negative = take(digits, '-');
    // from_chars accepts neither a plus sign nor a "0x" prefix, so both are taken off by hand.
    if (!negative) take(digits, '+');
    const bool hexadecimal = digits.starts_with("0x") || digits.starts_with("0X");
    if (hexadecimal) digits.remove_prefix(2);
    // from_chars would take a minus of its own, which would let "--5" and "0x-5" through.
    if (digits.starts_with('-')) return std::nullopt;

    const auto number =
        readWhole<double>(digits, hexadecimal ? std::chars_format::hex : std::chars_format::general);
    // The words "inf" and "nan" parse as numbers and are refused here.
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return negative ? -*number : *number;
}

std::optional<std::int64_t> toInteger(std::string_view text) {
    // The exact reading keeps 9007199254740993, which a double would turn into 9007199254740992.
    // Forms such as "1e3" and "0x1f" go on to toNumber.
    if (const auto exact = readWhole<std::int64_t>(trim(text))) return exact;
    const auto number = toNumber(text);
    if (!number || *number != std::trunc(*number) || std::abs(*number) >= firstBeyondIntegers)
        return std::nullopt;
    return truncated(*number);
}

std::int64_t truncated(double value) {
    if (std::isnan(value)) return 0;
    // Casting a double outside the range of the integer type is undefined, as is casting NaN, so
    // both are settled before the cast.
    if (std::abs(value) >= firstBeyondIntegers) return value > 0 ? INT64_MAX : INT64_MIN;
    return static_cast<std::int64_t>(value);
}

std::int64_t floored(double value) {
    // For -1.5 this gives -2, where truncated() alone gives -1.
    return truncated(std::floor(value));
}

} // namespace jade
