#pragma once

#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"

#include <concepts>

namespace jade {

/// Shows a text, with colour markup, in its node's rectangle. What does not fit is drawn all the same, unless
/// the style lets it shrink or be cut. Put what another player typed through `literal()` first.
class Text final : public Graphic {
public:
    /// On a new node.
    static Text& create();

    const std::string& text() const { return block_.text(); }
    /// Setting the text that is already there costs nothing.
    void setText(std::string_view text);
    template <std::integral Number>
    void setText(Number number) {
        const fmt::format_int digits(number);
        setText({digits.data(), digits.size()});
    }

    const TextStyle& style() const { return block_.style(); }
    void setStyle(const TextStyle& style);
    Font& font() const { return block_.font(); }
    void setFont(Font& font) { restyle(&TextStyle::font, font); }
    /// "body", "title", or the path of a bitmap font.
    void setFont(std::string_view name);
    float fontSize() const { return block_.fontSize(); }
    void setFontSize(float size) { restyle(&TextStyle::size, size); }
    /// In fractions from the bottom left.
    void setAlignment(Vec2 alignment) { restyle(&TextStyle::align, alignment); }
    void setWrap(bool wrap) { restyle(&TextStyle::wrap, wrap); }
    void setMarkup(bool markup) { restyle(&TextStyle::markup, markup); }
    /// A width of 0 takes the outline away.
    void setOutline(float width, Color color);
    Color outlineColor() const { return outlineColor_; }

    /// Of the longest line, were it neither wrapped nor shrunk.
    float preferredWidth() const { return block_.preferredWidth(); }
    /// At the node's present width. An empty text has no height.
    float preferredHeight() const { return block_.preferredHeight(getSize().x); }
    /// True when the text, shrunk and cut as far as its style allows, sticks out of the rectangle.
    bool overflows() const { return block().overflows(); }
    /// The text as it is set in the rectangle, for those who need the place of a letter.
    TextBlock& block() const;

    std::optional<float> preferredSize(Axis axis) const override;
    bool isText() const override { return true; }

private:
    template <class Member, class Value>
    void restyle(Member TextStyle::*member, Value&& value) {
        TextStyle changed = style();
        changed.*member = value;
        setStyle(changed);
    }
    void changed();

    void beforeDraw() override;
    void buildMesh(std::vector<Quad>& mesh, float pixelsPerUnit) override;
    /// The colour itself is in the mesh, since a span replaces it. Only its alpha applies to everything.
    Color tint() const override { return Color().withAlpha(getColor().a); }
    void colorChanged(Color before) override;

    mutable TextBlock block_;
    Color outlineColor_ = Color::rgb(0x140c08);
    int fontRevision_ = 0;
    float lastScale_ = 0;   ///< The node's scale on the canvas when it was last drawn; 0 before that.
    float rasterScale_ = 1; ///< The scale that the glyphs are rasterised for.
};

} // namespace jade
