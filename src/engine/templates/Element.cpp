/*
 * Holds the attributes of a template element and reads them as typed values. The typed readers all
 * go through text, which marks the attribute as asked for; checkAllRead throws for one left
 * unmarked, so it must run last. An absent attribute gives nullopt, a malformed one throws through
 * reject.
 */
#include "engine/templates/Element.h"

#include "engine/core/Failure.h"

#include <charconv>
#include <cmath>

namespace jade {

const Element::Attribute* Element::find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

std::optional<Element::Attribute> Element::take(std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) return std::nullopt;
    Attribute taken = std::move(*found);
    attributes.erase(found);
    return taken;
}

// Drops an attribute of the same name first, so one can still be replaced when there are 64. The
// limit matches the 64 bits of Attributes::read_.
void Element::set(Attribute attribute) {
    take(attribute.name);
    ensure(attributes.size() < 64, "{}: too many attributes", place);
    attributes.push_back(std::move(attribute));
}

std::optional<std::string_view> Attributes::text(std::string_view name) {
    const Element::Attribute* attribute = element_.find(name);
    if (!attribute) return std::nullopt;
    // The bit is the attribute's position, so the element must not gain or lose attributes while
    // it is being read.
    read_ |= std::uint64_t{1} << (attribute - element_.attributes.data());
    return attribute->value;
}

// An attribute without a single number is rejected, so 0 means absent and callers can turn it into
// nullopt.
std::size_t Attributes::numbers(std::string_view name, std::span<float> into, bool allowStar) {
    const std::optional<std::string_view> value = text(name);
    if (!value) return 0;
    std::size_t count = 0;
    for (const char *next = value->data(), *end = next + value->size(); next != end;) {
        if (*next == ' ') {
            ++next;
        } else if (count == into.size()) {
            reject(name, fmt::format("at most {} numbers", into.size()));
        } else if (allowStar && *next == '*') {
            into[count++] = NAN;
            ++next;
        } else {
            const auto [stop, error] = std::from_chars(next, end, into[count]);
            // from_chars also accepts inf and nan, hence the finite test, which keeps NaN free to
            // mean "*". The count moves on only after a successful parse.
            if (error != std::errc() || !std::isfinite(into[count++])) reject(name, "numbers");
            next = stop;
        }
    }
    if (count == 0) reject(name, "numbers");
    return count;
}

std::optional<float> Attributes::number(std::string_view name) {
    float value = 0;
    return numbers(name, {&value, 1}) ? std::optional(value) : std::nullopt;
}

std::optional<int> Attributes::whole(std::string_view name) {
    const std::optional<float> value = number(name);
    // Up to 1e7 a float still holds whole numbers exactly, and the cast to int cannot overflow.
    if (value && (*value != std::trunc(*value) || std::abs(*value) > 1e7f)) reject(name, "a whole number");
    return value ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<bool> Attributes::flag(std::string_view name) {
    const std::optional<int> index = oneOf(name, {"false", "true"});
    return index ? std::optional(*index == 1) : std::nullopt;
}

std::optional<Vec2> Attributes::pair(std::string_view name) {
    float values[2];
    const std::size_t count = numbers(name, values);
    return count ? std::optional(Vec2(values[0], values[count - 1])) : std::nullopt;
}

std::optional<Vec2> Attributes::size(std::string_view name) {
    float values[2];
    const std::size_t count = numbers(name, values, true);
    return count ? std::optional(Vec2(values[0], values[count - 1])) : std::nullopt;
}

std::optional<Insets> Attributes::insets(std::string_view name) {
    float values[4];
    const std::size_t count = numbers(name, values);
    if (count == 0) return std::nullopt;
    if (count == 3) reject(name, "one, two or four numbers");
    // The remainder repeats what was given: "10 20" picks 0, 1, 0, 1 and gives left 10, top 20,
    // right 10, bottom 20. A count of 0 must leave earlier, or this would divide by zero.
    return Insets{values[0], values[1 % count], values[2 % count], values[3 % count]};
}

std::optional<Vec2> Attributes::point(std::string_view name) {
    const std::optional<std::string_view> value = text(name);
    // Digits, signs, points and spaces sort below 'a' and go to pair, as does an empty value,
    // which pair rejects.
    if (!value || value->empty() || value->front() < 'a') return pair(name);
    const int index = *oneOf(name, {"bottom-left", "bottom", "bottom-right", "left", "center", "right",
                                    "top-left", "top", "top-right"});
    // The words run in rows of three from the bottom: "top" is 7, so 7 % 3 = 1 and 7 / 3 = 2 give
    // (0.5, 1).
    return Vec2(index % 3, index / 3) / 2.f;
}

std::optional<Color> Attributes::color(std::string_view name) {
    const std::optional<std::string_view> value = text(name);
    const std::optional<Color> color = value ? Color::parse(*value) : std::nullopt;
    if (value && !color) reject(name, "a colour");
    return color;
}

std::optional<int> Attributes::oneOf(std::string_view name, std::initializer_list<std::string_view> words) {
    const std::optional<std::string_view> value = text(name);
    if (!value) return std::nullopt;
    const auto found = std::ranges::find(words, *value);
    if (found == words.end()) reject(name, fmt::format("one of {}", fmt::join(words, ", ")));
    return static_cast<int>(found - words.begin());
}

void Attributes::checkAllRead() const {
    for (std::size_t i = 0; i < element_.attributes.size(); ++i) {
        const Element::Attribute& attribute = element_.attributes[i];
        ensure(read_ >> i & 1, "{}: unknown attribute {}", attribute.place, attribute.name);
    }
}

void Attributes::reject(std::string_view name, std::string_view expected) const {
    const Element::Attribute* attribute = element_.find(name);
    // Lets a builder demand an attribute: rejecting an absent one says that it is needed.
    if (!attribute) fail("{}: <{}> needs the attribute {}", element_.place, element_.tag, name);
    fail("{}: {}=\"{}\" should be {}", attribute->place, name, attribute->value, expected);
}

} // namespace jade
