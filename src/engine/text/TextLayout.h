#pragma once

#include "engine/text/Markup.h"

#include <limits>
#include <span>
#include <vector>

namespace jade {

class Font;

/// Letters measured and broken into lines. Chinese breaks between any two characters, except that closing
/// punctuation never starts a line and opening punctuation never ends one. Words and numbers stay whole
/// unless they are wider than a line, and a count such as "x1" or "×20" stays with the word before it. A
/// paragraph's last line never holds a single character, with or without its stop, where the line before can
/// spare it one more and it has the room: unless `fillLines`, for a text being typed, whose letters must not
/// jump from line to line as it grows.
///
/// With a `column`, a line that starts with a label ending in a full-width colon sets what follows the colon
/// that far in from its start, or straight after the label where the label is wider, and the lines into which
/// it wraps start there too: so a label and its value, written in one text, read as a field.
class TextLayout {
public:
    static constexpr float unlimited = std::numeric_limits<float>::infinity();
    /// Rounding must not push the last letter off a line that was sized to fit it.
    static constexpr float tolerance = 0.01f;

    struct Line {
        std::size_t begin, end; ///< Letter indexes; a line feed belongs to neither line.
        float width;            ///< Without the blanks at which the line was wrapped; with the indent.
        float indent = 0;       ///< Where its first letter stands.
    };

    void build(std::span<const Letter> letters, Font& font, float size, float wrapWidth = unlimited,
               float column = 0, bool fillLines = false);

    /// Never empty: an empty text has one empty line.
    std::span<const Line> lines() const { return lines_; }
    /// Of the widest line.
    float width() const { return width_; }
    float advance(std::size_t letter) const { return advances_.at(letter); }
    /// The line on which a caret before the given letter stands.
    std::size_t lineOf(std::size_t letter) const;

private:
    Line fillLine(std::span<const Letter> letters, std::size_t begin, float wrapWidth, float indent) const;
    /// Carries the last letters of the line before down to a paragraph's last line, where that holds one
    /// character alone.
    void keepLastLineCompany(std::span<const Letter> letters, float wrapWidth);
    /// Widens the colon after a paragraph's label to reach the column; gives where the value starts, or 0.
    float setValueInColumn(std::span<const Letter> letters, std::size_t begin, float column);

    std::vector<float> advances_;
    std::vector<Line> lines_{{0, 0, 0}};
    float width_ = 0;
};

} // namespace jade
