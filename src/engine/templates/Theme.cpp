/*
 * Turns the shorthand of templates into plain elements. Definitions are first moved out of a
 * template, and out of what it imports, into three maps, which must be filled before anything that
 * uses them is expanded. Expansion then works from the top down: styles fill in attributes, a
 * piece gives way to its body, which is expanded again, colour names become values, and the
 * children follow, subject to their conditions and repetitions. A name that a theme lacks is
 * sought in its base.
 */
#include "engine/templates/Theme.h"

#include "engine/core/Failure.h"
#include "engine/templates/Xml.h"

#include <cctype>
#include <ranges>

namespace jade {
namespace {

constexpr int deepestExpansion = 96;
constexpr int mostRepetitions = 1000;

using Attribute = Element::Attribute;

/// Replaces "$name" and "${name}" in a text, for the names among `values`.
std::string substituted(std::string_view text, const Element& values) {
    // With n given as 5, "a${n}b" adds "a", reads the name between offsets 3 and 4, steps over the
    // brace and goes on with "b", which makes "a5b". An inserted value is not searched again, so a
    // dollar sign in it stays.
    std::string result;
    for (std::size_t dollar; (dollar = text.find('$')) != text.npos;) {
        result += text.substr(0, dollar);
        const bool braced = text.substr(dollar + 1).starts_with('{');
        const std::size_t start = dollar + 1 + braced;
        std::size_t end = start;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        const Attribute* value = values.find(text.substr(start, end - start));
        end = std::min(end + braced, text.size());
        // An unknown name stays as written, so "$i" in a piece outlasts the filling in of
        // parameters and is still there for a repetition to replace.
        result += value ? value->value : text.substr(dollar, end - dollar);
        text.remove_prefix(end);
    }
    return result += text;
}

/// An attribute that comes out empty is left out, so that the default of its element holds.
void substitute(Element& element, const Element& values) {
    std::erase_if(element.attributes, [&](Attribute& attribute) {
        if (attribute.value.find('$') == std::string::npos) return false;
        // A mistake in the value is then one of whoever gave it.
        if (const Attribute* given = values.find(std::string_view(attribute.value).substr(1)))
            attribute.place = given->place;
        attribute.value = substituted(attribute.value, values);
        // An empty `if` has to stay because it means no; without it the element would be kept. An
        // empty `unless` can go, since it excludes nothing.
        return attribute.value.empty() && attribute.name != "if";
    });
    for (Element& child : element.children) substitute(child, values);
}

bool holds(const Attribute& condition) {
    return !condition.value.empty() && condition.value != "false";
}

/// Whether the piece keeps an element, by its `if` and `unless`, once the parameters are in.
bool isKept(const Element& element) {
    const Attribute* condition = element.find("if");
    const Attribute* exception = element.find("unless");
    return (!condition || holds(*condition)) && (!exception || !holds(*exception));
}

/// Puts `content` in place of the first <Children/> that the piece keeps, so that a piece may offer two
/// forms of the element that holds them; a later place is left empty. Returns whether it found one.
bool placeChildren(Element& element, std::vector<Element>& content, bool placed = false) {
    auto& children = element.children;
    for (auto child = children.begin(); child != children.end();) {
        if (!isKept(*child)) {
            ++child;
        } else if (child->tag != "Children") {
            placed = placeChildren(*child++, content, placed);
        } else if (placed) {
            child = children.erase(child);
        } else {
            // Going on behind the content keeps a Children element within it from being taken for
            // a place of this piece. With two elements put in at index 1, the search resumes at
            // index 3.
            const std::size_t count = content.size();
            child = children.insert(children.erase(child), std::move_iterator(content.begin()),
                                    std::move_iterator(content.end())) +
                    static_cast<std::ptrdiff_t>(count);
            placed = true;
        }
    }
    return placed;
}

bool namesAColor(const Attribute& attribute) {
    return attribute.name == "color" || attribute.name == "outline" || attribute.name.ends_with("Color");
}

} // namespace

void Theme::define(Element& holder, int depth) {
    ensure(depth < deepestExpansion, "{}: an import leads back to itself", holder.place);
    std::erase_if(holder.children, [&](Element& child) {
        if (child.tag == "Import") {
            const std::optional<Attribute> from = child.take("from");
            ensure(from, "{}: <Import> needs the attribute from", child.place);
            Element imported = readXml(from->value + ".xml");
            // Imported definitions enter the same maps at this point of the order, so a later
            // definition of the same kind and name replaces them. Whatever else the imported file
            // holds is dropped.
            define(imported, depth + 1);
            return true;
        }
        Definitions* const kind = child.tag == "Color"   ? &colors_
                                  : child.tag == "Style" ? &styles_
                                  : child.tag == "Piece" ? &pieces_
                                                         : nullptr;
        if (!kind) return false;
        // The name is taken off because the attributes that remain are what a style hands out and
        // what a piece declares as parameters.
        const std::optional<Attribute> name = child.take("name");
        ensure(name, "{}: <{}> needs a name", child.place, child.tag);
        ensure(kind != &pieces_ || child.children.size() == 1, "{}: a piece holds exactly one element",
               child.place);
        (*kind)[name->value] = std::move(child);
        return true;
    });
}

// The member pointer picks the same kind of map in each theme along the chain, so a template's own
// definition hides one of that name in its base.
const Element* Theme::lookUp(Definitions Theme::*kind, std::string_view name) const {
    const auto found = (this->*kind).find(name);
    if (found != (this->*kind).end()) return &found->second;
    return base_ ? base_->lookUp(kind, name) : nullptr;
}

std::optional<Color> Theme::color(std::string_view name) const {
    const Element* definition = lookUp(&Theme::colors_, name);
    return definition ? Attributes(*definition).color("value") : std::nullopt;
}

Element Theme::expand(Element element) const {
    // One element goes in and one comes out, so `if`, `unless` and `repeat` on the root are not
    // acted on; expandInto() handles them for children.
    return expandOne(std::move(element), 0);
}

void Theme::expandInto(std::vector<Element>& siblings, Element element, int depth) const {
    if (const auto condition = element.take("if"); condition && !holds(*condition)) return;
    if (const auto condition = element.take("unless"); condition && holds(*condition)) return;
    const std::optional<int> repeat = Attributes(element).whole("repeat");
    if (!repeat) return siblings.push_back(expandOne(std::move(element), depth));

    ensure(*repeat <= mostRepetitions, "{}: repeated too often", element.place);
    element.take("repeat");
    // Zero or less yields no element. With a repeat of 3, "row$i" becomes row1, row2 and row3. The
    // number reaches all descendants before they are expanded, so "$i" in a repetition written
    // inside this one gets the outer number.
    for (int i = 1; i <= *repeat; ++i) {
        Element copy = element;
        substitute(copy, {.attributes = {{"i", std::to_string(i), element.place}}});
        siblings.push_back(expandOne(std::move(copy), depth));
    }
}

Element Theme::expandOne(Element element, int depth) const {
    ensure(depth < deepestExpansion, "{}: <{}> contains itself", element.place, element.tag);
    // This comes before the search for a piece, so that a style can supply the piece's parameters.
    applyStyles(element);
    if (const Element* piece = lookUp(&Theme::pieces_, element.tag))
        return expandOne(usePiece(*piece, std::move(element)), depth + 1);

    for (Attribute& attribute : element.attributes | std::views::filter(namesAColor))
        if (const Element* named = lookUp(&Theme::colors_, attribute.value); named && named->find("value"))
            attribute.value = named->find("value")->value;
    // The old children are moved out first, because expandInto() appends to the very vector they
    // came from.
    for (Element& child : std::exchange(element.children, {}))
        expandInto(element.children, std::move(child), depth + 1);
    return element;
}

// What the element says itself wins, then its styles from the last to the first, then the style of its tag.
void Theme::applyStyles(Element& element) const {
    const auto fillFrom = [&](const Element& style) {
        for (const Attribute& attribute : style.attributes)
            if (!element.find(attribute.name)) element.set({attribute.name, attribute.value, element.place});
    };
    if (const std::optional<Attribute> names = element.take("style")) {
        for (std::string_view rest = names->value; !rest.empty();) {
            // "a b" gives b, then a. Without a space rfind() returns npos, and npos + 1 wraps to
            // 0, which takes the whole rest as the name.
            const std::size_t space = rest.rfind(' ');
            const std::string_view name = rest.substr(space + 1);
            const Element* style = lookUp(&Theme::styles_, name);
            ensure(style, "{}: unknown style {}", names->place, name);
            fillFrom(*style);
            rest = rest.substr(0, space == rest.npos ? 0 : space);
        }
    }
    if (const Element* style = lookUp(&Theme::styles_, element.tag)) fillFrom(*style);
}

Element Theme::usePiece(const Element& piece, Element use) {
    Element parameters{.attributes = piece.attributes};
    for (Attribute& parameter : parameters.attributes)
        if (std::optional<Attribute> given = use.take(parameter.name)) parameter = std::move(*given);

    Element result = piece.children.front();
    // Done before the content is put in, so that the caller's own dollar signs are not filled from
    // this piece, and so that placeChildren() sees conditions with their values.
    substitute(result, parameters);
    result.place = use.place;
    // What the piece does not declare goes onto its element and overrides what stands there. If
    // only label is declared, a given label fills "$label", while a given width is set on the
    // element itself.
    for (Attribute& attribute : use.attributes) result.set(std::move(attribute));

    std::vector<Element> content;
    for (Element& child : use.children)
        (child.isNode() ? content : result.children).push_back(std::move(child));
    if (!placeChildren(result, content)) std::ranges::move(content, std::back_inserter(result.children));
    return result;
}

} // namespace jade
