#include "engine/text/TextLayout.h"

#include "engine/core/SpareRoom.h"
#include "engine/text/Font.h"

#include <algorithm>

namespace jade {
namespace {

constexpr std::u32string_view neverFirst = U"，。、；：！？）》〉】〕」』］｝”’…—～·％℃．,.;:!?)]}%";
constexpr std::u32string_view neverLast = U"（《〈【〔「『［｛“‘￥([{$";

bool isAmong(char32_t character, std::u32string_view set) {
    return set.find(character) != std::u32string_view::npos;
}

/// Chinese, Japanese and Korean characters and their punctuation, which need no blank to break at.
bool isIdeographic(char32_t character) {
    return character >= 0x2e80;
}

bool isDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

/// A count such as "x1" or "×20" begins at the letter; it belongs to the item before it and never starts a
/// line.
bool startsCount(std::span<const Letter> letters, std::size_t i) {
    return isAmong(letters[i].character, U"xX×") && i + 1 < letters.size() &&
           isDigit(letters[i + 1].character);
}

/// Whether a line may end before letter `i` (above 0).
bool mayBreakBefore(std::span<const Letter> letters, std::size_t i) {
    const char32_t before = letters[i - 1].character, after = letters[i].character;
    if (after == U' ' || isAmong(after, neverFirst) || isAmong(before, neverLast)) return false;
    if (startsCount(letters, i)) return false;
    return before == U' ' || isIdeographic(before) || isIdeographic(after) || isAmong(before, U"”…—");
}

/// The characters on the letters from `begin` to `end`, without the blanks and the punctuation that closes.
std::size_t charactersIn(std::span<const Letter> letters, std::size_t begin, std::size_t end) {
    std::size_t count = 0;
    for (std::size_t i = begin; i < end; ++i)
        if (letters[i].character != U' ' && !isAmong(letters[i].character, neverFirst)) ++count;
    return count;
}

} // namespace

void TextLayout::build(std::span<const Letter> letters, Font& font, float size, float wrapWidth, float column,
                       bool fillLines) {
    advances_.clear();
    for (const Letter& letter : letters) advances_.push_back(font.advance(letter.character, size));

    lines_.clear();
    width_ = 0;
    float hang = 0;
    for (std::size_t begin = 0;;) {
        const bool startsParagraph = begin == 0 || letters[begin - 1].character == U'\n';
        if (startsParagraph) hang = column > 0 ? setValueInColumn(letters, begin, column) : 0;
        // Where the label takes more than half the width, what the value wraps into goes under the label.
        const float indent = startsParagraph || hang > wrapWidth / 2 ? 0 : hang;
        const Line line = lines_.emplace_back(fillLine(letters, begin, wrapWidth, indent));
        const bool endsParagraph = line.end == letters.size() || letters[line.end].character == U'\n';
        if (endsParagraph && !startsParagraph && !fillLines) keepLastLineCompany(letters, wrapWidth);
        if (line.end == letters.size()) break;
        begin = letters[line.end].character == U'\n' ? line.end + 1 : line.end;
    }
    for (const Line& line : lines_) width_ = std::max(width_, line.width);
    releaseSpareRoom(advances_);
    releaseSpareRoom(lines_);
}

float TextLayout::setValueInColumn(std::span<const Letter> letters, std::size_t begin, float column) {
    float pen = 0;
    for (std::size_t i = begin; i < letters.size() && letters[i].character != U'\n'; ++i) {
        pen += advances_[i];
        if (letters[i].character != U'：') continue;
        if (i == begin || i + 1 == letters.size() || letters[i + 1].character == U'\n') return 0;
        advances_[i] += std::max(column - pen, 0.f);
        return std::max(column, pen);
    }
    return 0;
}

TextLayout::Line TextLayout::fillLine(std::span<const Letter> letters, std::size_t begin, float wrapWidth,
                                      float indent) const {
    std::optional<Line> upToLastBreak;
    float pen = indent, inked = indent;
    std::size_t i = begin;
    for (; i < letters.size() && letters[i].character != U'\n'; ++i) {
        const char32_t character = letters[i].character;
        if (i > begin && wrapWidth != unlimited) {
            if (mayBreakBefore(letters, i)) upToLastBreak = {begin, i, inked, indent};
            if (character != U' ' && pen + advances_[i] > wrapWidth + tolerance)
                return upToLastBreak.value_or(Line{begin, i, inked, indent});
        }
        pen += advances_[i];
        if (character != U' ') inked = pen;
    }
    return {begin, i, std::max(inked, std::min(pen, wrapWidth)), indent};
}

void TextLayout::keepLastLineCompany(std::span<const Letter> letters, float wrapWidth) {
    Line &before = lines_.end()[-2], &last = lines_.back();
    if (charactersIn(letters, last.begin, last.end) > 1) return;
    // Only the latest place to break at can help: from an earlier one, still more would have to move down.
    std::size_t at = last.begin - 1;
    while (at > before.begin && !mayBreakBefore(letters, at)) --at;
    if (at == before.begin || charactersIn(letters, before.begin, at) < 2) return;
    const Line moved = fillLine(letters, at, wrapWidth, last.indent);
    if (moved.end != last.end) return;

    float pen = before.indent, inked = before.indent;
    for (std::size_t i = before.begin; i < at; ++i) {
        pen += advances_[i];
        if (letters[i].character != U' ') inked = pen;
    }
    before = {before.begin, at, inked, before.indent};
    last = moved;
}

std::size_t TextLayout::lineOf(std::size_t letter) const {
    const auto after = std::ranges::upper_bound(lines_, letter, {}, &Line::begin);
    return static_cast<std::size_t>(after - lines_.begin()) - 1;
}

} // namespace jade
