#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace jade {

/// One element of a template. A tag that starts with a capital is a node; any other is a component of the
/// node around it.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
        std::string place; ///< "UI/Prefab/MainUI.xml:12"
    };

    bool isNode() const { return tag.front() >= 'A' && tag.front() <= 'Z'; }
    const Attribute* find(std::string_view name) const;
    /// Removes an attribute, and gives it if it was there.
    std::optional<Attribute> take(std::string_view name);
    void set(Attribute attribute);

    std::string tag;
    std::string place;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
};

/// Reads an element's attributes as typed values. A bad value throws, naming its file and line.
class Attributes {
public:
    explicit Attributes(const Element& element) : element_(element) {}

    std::optional<std::string_view> text(std::string_view name);
    std::optional<float> number(std::string_view name);
    std::optional<int> whole(std::string_view name);
    std::optional<bool> flag(std::string_view name);
    /// "x y", or one number for both.
    std::optional<Vec2> pair(std::string_view name);
    /// "left top right bottom", "horizontal vertical", or one number for all.
    std::optional<Insets> insets(std::string_view name);
    /// Fractions from the bottom left, as a pair or as a word: "center", "top", "bottom-left" and so on.
    std::optional<Vec2> point(std::string_view name);
    std::optional<Color> color(std::string_view name);
    /// The position of the value among `words`.
    std::optional<int> oneOf(std::string_view name, std::initializer_list<std::string_view> words);
    /// As `pair`, where "*" in place of a number reads as NaN.
    std::optional<Vec2> size(std::string_view name);

    /// Throws for an attribute that nobody has asked for.
    void checkAllRead() const;
    [[noreturn]] void reject(std::string_view name, std::string_view expected) const;
    const Element& element() const { return element_; }

private:
    /// Reads up to `into.size()` numbers, and tells how many there were; 0 without the attribute.
    std::size_t numbers(std::string_view name, std::span<float> into, bool allowStar = false);

    const Element& element_;
    std::uint64_t read_ = 0; ///< A bit for each attribute.
};

} // namespace jade
