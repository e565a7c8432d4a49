#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace jade::art {

/// A mistake in a recipe.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Channels run from 0 to 1 and are not premultiplied.
struct Color {
    double r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Color&) const = default;
};

Color mix(const Color& from, const Color& to, double share);

/// Stretched over the bounding box of the shape that it paints.
struct Gradient {
    struct Stop {
        double offset;
        Color color;
    };
    bool radial = false;
    /// Of a linear gradient: degrees clockwise from "to the right".
    double angle = 90;
    /// Of a radial gradient: where its first colour sits, as fractions of the box.
    double focusX = 0.5, focusY = 0.5;
    std::vector<Stop> stops;
};

/// What an expression gives. The accessors throw when it is of another kind.
class Value {
public:
    Value(double number = 0) : content_(number) {}
    Value(std::string text) : content_(std::move(text)) {}
    Value(Color color) : content_(color) {}
    Value(Gradient gradient) : content_(std::move(gradient)) {}

    template <class T>
    const T* as() const {
        return std::get_if<T>(&content_);
    }
    double number() const;
    Color color() const;
    /// A text, or a number in its shortest form.
    std::string text() const;
    /// False for 0, the empty text and a fully transparent colour.
    bool truth() const;

private:
    std::variant<double, std::string, Color, Gradient> content_;
};

/// The variables in force, innermost last. Names point into the recipe's text, which outlives them.
class Scope {
public:
    /// Forgets, when it ends, the variables that were set while it lived.
    class Block {
    public:
        explicit Block(Scope& scope) : scope_(scope), size_(scope.variables_.size()) {}
        Block(const Block&) = delete;
        ~Block() { scope_.variables_.resize(size_); }

    private:
        Scope& scope_;
        size_t size_;
    };

    void set(std::string_view name, Value value) { variables_.emplace_back(name, std::move(value)); }
    const Value& get(std::string_view name) const;

private:
    std::vector<std::pair<std::string_view, Value>> variables_;
};

} // namespace jade::art
