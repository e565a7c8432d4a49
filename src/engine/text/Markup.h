#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jade {

/// One character to draw.
struct Letter {
    char32_t character;
    std::optional<Color> color; ///< That of the innermost span around it.
};

/// Reads a text with colour spans, which nest: `<color=#ff8800>`, `<color='#ff880080'>` or `<color=Green>`,
/// up to `</color>`. Nothing is an error: a span that is never closed runs to the end, one of an unknown
/// colour changes none, a stray closing tag is dropped, and whatever else looks like a tag is ordinary text.
/// Replaces the contents of `letters`, so that one buffer serves again and again.
void parseMarkup(std::string_view markup, std::vector<Letter>& letters);

/// Makes what a player typed draw exactly as typed, wherever in a markup text it is put.
std::string literal(std::string_view text);

/// The characters that a markup text draws.
std::string plainText(std::string_view markup);

} // namespace jade
