/*
 * Reads the attributes of one XML element as text, words, numbers or points. The readers build on
 * each other, `points` on `words` and `words` on `text`, so a missing attribute is caught in one
 * place.
 */
#include "mapgen/Source.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>
#include <sstream>

namespace jade::mapgen {

// The margin widens each side, and a negative one shrinks it: a width of 100 with -16 reaches 34
// from the centre. The rim itself counts as inside.
bool Area::contains(Point point, double margin) const {
    const Point offset = point - centre;
    return std::abs(offset.x) <= size.x / 2 + margin && std::abs(offset.y) <= size.y / 2 + margin;
}

Source Source::read(const std::filesystem::path& file, pugi::xml_document& document) {
    const pugi::xml_parse_result result = document.load_file(file.c_str());
    if (!result) throw std::runtime_error(fmt::format("{} at byte {}", result.description(), result.offset));
    // The result is a handle into `document`, which must outlive it and its children.
    return Source(document.document_element());
}

std::vector<Source> Source::children() const {
    std::vector<Source> children;
    for (const pugi::xml_node child : node_.children()) children.push_back(Source(child));
    return children;
}

std::string Source::text(const char* attribute) const {
    if (!has(attribute)) fail(fmt::format("'{}' is missing", attribute));
    return node_.attribute(attribute).value();
}

std::vector<std::string> Source::words(const char* attribute) const {
    std::string list = text(attribute);
    // Semicolons are mere spacing, so "1 2; 3 4" gives four words.
    std::ranges::replace(list, ';', ' ');
    std::istringstream stream(list);
    std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
    if (words.empty()) fail(fmt::format("'{}' is empty", attribute));
    return words;
}

double Source::number(const char* attribute) const {
    return std::stod(text(attribute));
}

double Source::number(const char* attribute, double fallback) const {
    // The fallback stands in for an absent attribute only; one that is present but not a number
    // still throws.
    return has(attribute) ? number(attribute) : fallback;
}

std::vector<Point> Source::points(const char* attribute) const {
    const auto numbers = words(attribute);
    if (numbers.size() % 2 != 0) fail(fmt::format("'{}' needs pairs of numbers", attribute));
    std::vector<Point> points;
    for (size_t index = 0; index < numbers.size(); index += 2)
        points.emplace_back(std::stod(numbers[index]), std::stod(numbers[index + 1]));
    return points;
}

Point Source::point(const char* attribute) const {
    const auto all = points(attribute);
    // `words` has already refused an empty list, so this catches two pairs or more.
    if (all.size() != 1) fail(fmt::format("'{}' takes one pair of numbers", attribute));
    return all.front();
}

Point Source::point(const char* attribute, Point fallback) const {
    return has(attribute) ? point(attribute) : fallback;
}

// Quotes the element as written, to help find it: <box at="0 0">: 'size' is missing.
void Source::fail(std::string_view problem) const {
    std::string element(name());
    for (const pugi::xml_attribute each : node_.attributes())
        element += fmt::format(" {}=\"{}\"", each.name(), each.value());
    throw std::runtime_error(fmt::format("<{}>: {}", element, problem));
}

} // namespace jade::mapgen
