#pragma once

#include "engine/core/StringMap.h"
#include "engine/templates/Element.h"

namespace jade {

/// Named colours, styles and pieces, and their use. UI/theme.xml defines those of the whole game; a template
/// may add its own. docs/templates.md describes the notation.
class Theme {
public:
    explicit Theme(const Theme* base = nullptr) : base_(base) {}

    /// Takes the definitions out of an element's children.
    void define(Element& holder, int depth = 0);
    /// Replaces every piece, style, repetition and colour name, leaving only what the builders know.
    Element expand(Element element) const;

    std::optional<Color> color(std::string_view name) const;

private:
    using Definitions = StringMap<Element>;

    const Element* lookUp(Definitions Theme::*kind, std::string_view name) const;
    void expandInto(std::vector<Element>& siblings, Element element, int depth) const;
    Element expandOne(Element element, int depth) const;
    void applyStyles(Element& element) const;
    static Element usePiece(const Element& piece, Element use);

    const Theme* base_;
    Definitions colors_, styles_, pieces_;
};

} // namespace jade
