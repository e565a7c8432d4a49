#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace jade::rules {

/// A number, a text or a list.
struct Value {
    using List = std::vector<Value>;

    double number() const;
    const List& list() const;
    /// As it goes into a table: a text without quotes, a list as `{ 1, "a" }`.
    std::string written() const;
    bool operator==(const Value& other) const;

    std::variant<double, std::string, List> held;
};

using Variables = std::map<std::string, Value, std::less<>>;

/// The value of an expression of the rule language (Rule.h). Throws on any mistake.
Value evaluate(std::string_view expression, const Variables& variables);

} // namespace jade::rules
