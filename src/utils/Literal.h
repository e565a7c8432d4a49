#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace jade {

/// A value of the table-literal notation (TableLiteral.h): nil, true or false, a number, a text or a table.
/// It never changes, and copies of a table share its entries.
class Literal {
public:
    enum class Kind { Nil, Boolean, Number, Text, Table };
    struct Entry;

    constexpr Literal() = default;
    template <std::same_as<bool> Boolean>
    Literal(Boolean value) : value_(value) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Literal(Integer value) : value_(static_cast<std::int64_t>(value)) {}
    /// A whole value becomes an integer, so that 2.0 and 2 are one key.
    Literal(double value);
    Literal(std::string text) : value_(std::move(text)) {}
    Literal(std::string_view text) : value_(std::in_place_type<std::string>, text) {}
    Literal(const char* text) : Literal(std::string_view(text)) {}

    /// Keys are numbers and texts. Of two entries with one key the later holds; a nil value is no entry.
    static Literal table(std::vector<Entry> entries);
    /// The same, moving the entries out of storage that the caller keeps and may reuse.
    static Literal tableMovingFrom(std::span<Entry> entries);
    /// A table with the keys 1, 2, 3 ...
    static Literal list(std::vector<Literal> elements);

    Kind kind() const;
    bool isNil() const { return kind() == Kind::Nil; }
    bool isBoolean() const { return kind() == Kind::Boolean; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(value_); }
    bool isText() const { return kind() == Kind::Text; }
    bool isTable() const { return kind() == Kind::Table; }

    /// Each of these throws when the value is of another kind.
    bool boolean() const;
    double number() const;
    std::int64_t integer() const;
    const std::string& text() const;

    /// The value under a key. Nil when there is none, or when this is no table, so look-ups can be chained.
    const Literal& operator[](std::string_view key) const;
    const Literal& operator[](std::int64_t key) const;
    /// The place of a key among `entries()`.
    std::optional<std::size_t> indexOf(std::string_view key) const;
    std::optional<std::size_t> indexOf(std::int64_t key) const;

    /// In key order: the numbers ascending, then the texts by their bytes. Empty when this is no table.
    std::span<const Entry> entries() const;
    /// The entries under 1, 2, 3 ... up to the first gap.
    std::span<const Entry> elements() const;

    /// For messages: `the text "abc"`, `a table`.
    std::string describe() const;
    /// Throws "expected `wanted`, found ...".
    [[noreturn]] void failExpecting(std::string_view wanted) const;

    /// Tables are equal when their entries are.
    bool operator==(const Literal& other) const;
    struct Hash {
        std::size_t operator()(const Literal& value) const;
    };

private:
    /// A table's entries, in one block that its copies share. An empty table has no block.
    struct Entries {
        std::shared_ptr<const Entry[]> block;
        std::size_t size = 0;

        bool operator==(const Entries& other) const { return block == other.block; }
    };

    static bool keyLess(const Literal& a, const Literal& b);

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Entries> value_;
};

struct Literal::Entry {
    Literal key;
    Literal value;

    bool operator==(const Entry&) const = default;
};

} // namespace jade
