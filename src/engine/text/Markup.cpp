#include "engine/text/Markup.h"

#include "engine/core/Utf8.h"

#include <algorithm>

namespace jade {
namespace {

constexpr std::string_view openingTag = "<color=";
constexpr std::string_view closingTag = "</color>";
constexpr std::size_t longestColor = 16;

/// The word joiner, which literal() uses to break up tags. It is invisible even where markup is off.
constexpr char32_t tagBreaker = U'\u2060';
constexpr std::string_view tagBreakerUtf8 = "\u2060";

std::optional<Color> readColor(std::string_view value) {
    const bool quoted =
        value.size() >= 2 && (value[0] == '\'' || value[0] == '"') && value.back() == value[0];
    std::string name(quoted ? value.substr(1, value.size() - 2) : value);
    for (char& each : name)
        if (each >= 'A' && each <= 'Z') each += 'a' - 'A';
    const std::optional<Color> color = Color::parse(name);
    return color ? color : Color::parse('#' + name);
}

/// Takes an opening tag off the front of `markup`, and gives what stood after its equals sign.
std::optional<std::string_view> takeOpeningTag(std::string_view& markup) {
    if (!markup.starts_with(openingTag)) return std::nullopt;
    const std::string_view value = markup.substr(openingTag.size(), longestColor + 1);
    const std::size_t end = value.find_first_of("<>");
    if (end == std::string_view::npos || value[end] != '>') return std::nullopt;
    markup.remove_prefix(openingTag.size() + end + 1);
    return value.substr(0, end);
}

} // namespace

void parseMarkup(std::string_view markup, std::vector<Letter>& letters) {
    letters.clear();
    std::optional<Color> color;
    std::vector<std::optional<Color>> outerColors;
    while (!markup.empty()) {
        if (const std::optional<std::string_view> value = takeOpeningTag(markup)) {
            outerColors.push_back(color);
            if (const std::optional<Color> inner = readColor(*value)) color = inner;
        } else if (markup.starts_with(closingTag)) {
            markup.remove_prefix(closingTag.size());
            if (outerColors.empty()) continue;
            color = outerColors.back();
            outerColors.pop_back();
        } else if (const char32_t character = unicode::takeCharacter(markup); character != tagBreaker) {
            letters.push_back({character, color});
        }
    }
}

std::string literal(std::string_view text) {
    std::string safe;
    // The text may follow an angle bracket of the surrounding markup, as a guild's name does in "<%s>".
    if (text.starts_with(openingTag.substr(1)) || text.starts_with("/color")) safe = tagBreakerUtf8;
    for (const char byte : text) {
        safe += byte;
        if (byte == '<') safe += tagBreakerUtf8;
    }
    return safe;
}

std::string plainText(std::string_view markup) {
    std::vector<Letter> letters;
    parseMarkup(markup, letters);
    std::u32string characters(letters.size(), 0);
    std::ranges::transform(letters, characters.begin(), &Letter::character);
    return unicode::encode(characters);
}

} // namespace jade
