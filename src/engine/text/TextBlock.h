#pragma once

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

#include <string>

namespace jade {

/// Everything but colours that decides how a text is set.
struct TextStyle {
    Ref<Font> font;        ///< The body face when null.
    float size = 0;        ///< The font's natural size when 0.
    Vec2 align{0, 0.5f};   ///< Where the text sits in its box, in fractions from the bottom left.
    float lineSpacing = 1; ///< From line to line, in line heights.
    float outline = 0;     ///< Its width, in units.
    float minSize = 0;     ///< Above 0, a text that is too large for its box shrinks, down to this size.
    float column = 0;      ///< Above 0, where the value after a line's label starts (`TextLayout`).
    bool wrap = false;
    bool fillLines = false; ///< A wrapped line takes all it can, though it leave one alone (`TextLayout`).
    bool ellipsis = false;  ///< What still does not fit is cut off with "…".
    bool markup = true;

    bool operator==(const TextStyle&) const = default;
};

/// A text set in a box. It works lazily and keeps its results, so asking again costs nothing. Positions are
/// in units from the box's top left corner, y up.
class TextBlock {
public:
    struct Quad {
        Glyph glyph;                ///< With its bounds in units, in place.
        std::optional<Color> color; ///< From the markup.
        bool isOutline;
    };

    /// Both answer whether anything changed.
    bool setText(std::string_view text);
    bool setStyle(const TextStyle& style);
    void setBox(Vec2 size);
    const std::string& text() const { return text_; }
    const TextStyle& style() const { return style_; }
    Font& font() const;
    float fontSize() const { return style_.size > 0 ? style_.size : font().naturalSize(); }

    /// Of the longest line, without wrapping or shrinking.
    float preferredWidth();
    /// In a box of the given width, without shrinking. An empty text has no height.
    float preferredHeight(float boxWidth);
    /// True when the text, shrunk and cut as far as its style allows, is larger than its box.
    bool overflows();

    /// What to draw at so many pixels to the unit, outlines first. The glyphs lie on whole pixels as long as
    /// the box's corner does.
    std::span<const Quad> quads(float pixelScale);

    /// The lines as drawn.
    const TextLayout& layout();
    /// The letters as drawn, after cutting, which the layout's lines count.
    std::span<const Letter> letters() {
        fit();
        return shown_;
    }
    float linePitch() const { return size_ * Font::lineHeight * style_.lineSpacing; }
    /// The upright line, of no width, before the given letter.
    Rect caretAt(std::size_t letter);
    /// The letter before which a click at `point` puts the caret.
    std::size_t letterAt(Vec2 point);

private:
    void invalidate();
    void readLetters();
    void fit();
    bool fitsBox() const;
    void cutWithEllipsis();
    void layOut();
    void addQuads(float pixelScale, float outline);

    float heightOf(std::size_t lineCount, float size) const;
    /// The top left corner of a line as drawn.
    Vec2 startOf(std::size_t line) const;

    std::string text_;
    TextStyle style_;
    Vec2 box_{0};
    int fontRevision_ = 0;

    bool lettersRead_ = false;
    std::vector<Letter> letters_;
    TextLayout measured_; ///< Scratch space for the preferred sizes.
    std::optional<float> preferredWidth_;
    std::optional<Vec2> preferredBox_; ///< The width last asked about, and the height for it.

    bool fitted_ = false;
    float size_ = 0;            ///< After shrinking.
    std::vector<Letter> shown_; ///< After cutting.
    TextLayout layout_;

    float quadScale_ = 0; ///< The pixel scale that the quads were made for; 0 when they are out of date.
    std::vector<Quad> quads_;
};

} // namespace jade
