#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace jade::mapgen {

/// In world units from the centre of the map; y runs north.
using Point = glm::dvec2;

struct Area {
    Point centre, size;

    bool contains(Point point, double margin = 0) const;
};

/// One element of a plan or of the kit. Whatever is missing or malformed throws.
class Source {
public:
    /// The root element of a file, which `document` then holds.
    static Source read(const std::filesystem::path& file, pugi::xml_document& document);

    std::string_view name() const { return node_.name(); }
    std::vector<Source> children() const;
    bool has(const char* attribute) const { return node_.attribute(attribute); }

    std::string text(const char* attribute) const;
    std::vector<std::string> words(const char* attribute) const;
    double number(const char* attribute) const;
    double number(const char* attribute, double fallback) const;
    /// Written "x y; x y".
    std::vector<Point> points(const char* attribute) const;
    Point point(const char* attribute) const;
    Point point(const char* attribute, Point fallback) const;
    /// From `at` and `size`.
    Area area() const { return {point("at"), point("size")}; }

    [[noreturn]] void fail(std::string_view problem) const;

private:
    explicit Source(pugi::xml_node node) : node_(node) {}

    pugi::xml_node node_;
};

} // namespace jade::mapgen
