/*
 * Evaluates short text expressions over numbers, texts and lists. The Parser descends from the
 * loosest operators to the tightest and builds a function for each part; `evaluate` then calls the
 * outermost one. Syntax mistakes and unknown variables are therefore refused even in a branch that
 * is not taken, while wrong kinds of value, unknown functions and missing elements show only when
 * their part runs. The functions hold views of the text and pointers into the variables, so both
 * must outlive the call.
 */
#include "Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace jade::rules {
namespace {

template <class... Args>
[[noreturn]] void refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Truth is a number, 1 or 0; conditions take any number but 0 as true.
Value truth(bool holds) {
    return {holds ? 1.0 : 0.0};
}

// The order of the tests decides. Equality works on all kinds, then a text on either side turns +
// into joining, so "a" + 2 gives a2. Next + joins two lists, and what is left needs two numbers.
Value operate(std::string_view symbol, const Value& left, const Value& right) {
    if (symbol == "==") return truth(left == right);
    if (symbol == "!=") return truth(left != right);
    if (symbol == "+" &&
        (std::holds_alternative<std::string>(left.held) || std::holds_alternative<std::string>(right.held)))
        return {left.written() + right.written()};
    if (symbol == "+" && std::holds_alternative<Value::List>(left.held)) {
        Value::List joined = left.list();
        joined.insert(joined.end(), right.list().begin(), right.list().end());
        return {joined};
    }

    const double a = left.number(), b = right.number();
    if (symbol == "<=") return truth(a <= b);
    if (symbol == ">=") return truth(a >= b);
    if (symbol == "<") return truth(a < b);
    if (symbol == ">") return truth(a > b);
    if (symbol == "+") return {a + b};
    if (symbol == "-") return {a - b};
    if (symbol == "*") return {a * b};
    // Division by zero does not stop here: it gives an infinity or NaN, which Value::written
    // refuses.
    if (symbol == "/") return {a / b};
    if (symbol == "//") return {std::floor(a / b)};
    // The remainder takes the sign of the divisor, in step with // rounding down: for -7 and 2 the
    // quotient is -4 and the remainder 1.
    if (symbol == "%") return {a - b * std::floor(a / b)};
    // The one symbol left is "..", with both ends included: 2..4 gives 2, 3, 4, and 3..1 an empty
    // list.
    Value::List range;
    for (double each = a; each <= b; ++each) range.push_back({each});
    return {range};
}

// Name and number of arguments select together, so a known name with a wrong count ends in the
// refusal at the bottom.
Value call(std::string_view function, const Value::List& arguments) {
    const auto is = [&](std::string_view name, std::size_t count) {
        return function == name && arguments.size() == count;
    };
    const auto number = [&](std::size_t index) { return arguments[index].number(); };
    if (is("floor", 1)) return {std::floor(number(0))};
    if (is("ceil", 1)) return {std::ceil(number(0))};
    if (is("round", 1)) return {std::round(number(0))};
    // Rounds to a multiple of the second argument: for 17 and 5, 3.4 becomes 3 and the result is
    // 15.
    if (is("round", 2)) return {std::round(number(0) / number(1)) * number(1)};
    if (is("abs", 1)) return {std::abs(number(0))};
    if (is("min", 2)) return {std::min(number(0), number(1))};
    if (is("max", 2)) return {std::max(number(0), number(1))};
    if (is("count", 1)) return {static_cast<double>(arguments[0].list().size())};
    // Fills up with zeros on the left, so 7 at width 3 gives the text 007; a longer text is not
    // cut.
    if (is("pad", 2)) return {fmt::format("{:0>{}}", arguments[0].written(), std::lround(number(1)))};
    refuse("there is no function {} of {} arguments", function, arguments.size());
}

// Positions count from 1. The range test is negated as a whole so that NaN, which fails every
// comparison, is refused too, as are 0 and 1.5.
Value elementOf(const Value& list, const Value& position) {
    const double at = position.number();
    if (!(at >= 1 && at <= static_cast<double>(list.list().size())) || at != std::floor(at))
        refuse("{} has no element {}", list.written(), position.written());
    return list.list()[static_cast<std::size_t>(at) - 1];
}

/// Turns an expression into a function, so that the side of a condition that is not taken is never worked
/// out.
class Parser {
public:
    using Term = std::function<Value()>;

    Parser(std::string_view text, const Variables& variables) : rest_(text), variables_(variables) {}

    // Text left over after a full expression, as in "1 2", is an error.
    Term whole() {
        Term term = conditional();
        skipBlanks();
        if (!rest_.empty()) refuse("unexpected \"{}\"", rest_);
        return term;
    }

private:
    Term conditional() {
        Term condition = binary(0);
        if (!take("?")) return condition;
        const Term then = conditional();
        expect(":");
        // The capture parses the last branch now, while the text is being read; only the call is
        // put off. Recursion makes a ? b : c ? d : e group to the right.
        return [=, otherwise = conditional()] { return condition().number() != 0 ? then() : otherwise(); };
    }

    // Reads one level of operators, taking its operands from the next tighter level. Each round
    // wraps what came before as the left side, so 10 - 4 - 3 is 3. Since ".." is looser than +,
    // 1..2+3 runs to 5.
    Term binary(std::size_t level) {
        // From the loosest to the tightest; a symbol stands before those that it begins with.
        static const std::vector<std::vector<std::string_view>> levels = {
            {"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {".."}, {"+", "-"}, {"*", "//", "/", "%"}};
        if (level == levels.size()) return unary();
        Term left = binary(level + 1);
        while (true) {
            const auto found =
                std::ranges::find_if(levels[level], [this](auto symbol) { return take(symbol); });
            if (found == levels[level].end()) return left;
            // The right operand is parsed as the capture is made. The old `left` is copied in, so
            // the new function does not refer to itself.
            left = [left, symbol = *found, right = binary(level + 1)] {
                if (symbol == "||") return truth(left().number() != 0 || right().number() != 0);
                if (symbol == "&&") return truth(left().number() != 0 && right().number() != 0);
                return operate(symbol, left(), right());
            };
        }
    }

    // A sign applies after the power, so -2^2 is -4. The exponent is read by unary() again, which
    // allows 2^-1 and makes 2^3^2 equal 2^9.
    Term unary() {
        if (take("-")) return [operand = unary()] { return Value{-operand().number()}; };
        if (take("!")) return [operand = unary()] { return truth(operand().number() == 0); };
        Term term = primary();
        while (take("[")) {
            term = [term, position = conditional()] { return elementOf(term(), position()); };
            expect("]");
        }
        if (!take("^")) return term;
        return [term, exponent = unary()] { return Value{std::pow(term().number(), exponent().number())}; };
    }

    Term primary() {
        if (take("[")) return listUpTo("]");
        if (take("(")) {
            Term inner = conditional();
            expect(")");
            return inner;
        }
        // There are no escapes: a text runs to the next quote of its own sort and may hold the
        // other sort.
        for (const std::string_view quote : {"\"", "'"})
            if (take(quote)) return constant({textUpTo(quote)});
        if (!rest_.empty() && std::isdigit(static_cast<unsigned char>(rest_[0]))) return constant({number()});

        const std::string_view name = word();
        // The bracket is tested before the variables are searched, so a function and a variable
        // may share a name.
        if (take("(")) return [name, arguments = listUpTo(")")] { return call(name, arguments().list()); };
        const auto variable = variables_.find(name);
        if (variable == variables_.end()) refuse("{} has no value here", name);
        // Points at the caller's value and copies it only when the term runs.
        return [value = &variable->second] { return *value; };
    }

    // Serves both list literals and arguments. The closing sign is tried before each element, so
    // an empty list and a comma after the last element are accepted.
    Term listUpTo(std::string_view closing) {
        std::vector<Term> terms;
        while (!take(closing)) {
            terms.push_back(conditional());
            if (take(",")) continue;
            expect(closing);
            break;
        }
        return [terms] {
            Value::List values;
            for (const Term& term : terms) values.push_back(term());
            return Value{values};
        };
    }

    static Term constant(Value value) {
        return [value] { return value; };
    }

    std::string textUpTo(std::string_view quote) {
        const auto end = rest_.find(quote);
        if (end == rest_.npos) refuse("a text is not closed");
        std::string text(rest_.substr(0, end));
        rest_.remove_prefix(end + 1);
        return text;
    }

    // Needs a digit at the front, which primary() has checked, so something is always consumed.
    // For "1..5" it reads 1 and leaves "..5" for binary().
    double number() {
        const std::string_view digits = rest_.substr(0, rest_.find("..")); // "1..5" is no "1." and ".5".
        double value = 0;
        const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        rest_.remove_prefix(static_cast<std::size_t>(end - digits.data()));
        return value;
    }

    std::string_view word() {
        const auto end =
            std::ranges::find_if(rest_, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        const std::string_view name(rest_.begin(), end);
        if (name.empty()) refuse("expected a value at \"{}\"", rest_);
        rest_.remove_prefix(name.size());
        return name;
    }

    // With nothing but blanks left the search gives npos, which min cuts to the remaining length.
    // A line break is no blank here.
    void skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t"), rest_.size())); }

    // Consumes the symbol only when it matches, so callers can try one after another. It compares
    // beginnings alone, so "<" would also match "<=" if tried first.
    bool take(std::string_view symbol) {
        skipBlanks();
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(symbol.size());
        return true;
    }

    void expect(std::string_view symbol) {
        if (!take(symbol)) refuse("expected '{}' at \"{}\"", symbol, rest_);
    }

    std::string_view rest_;
    const Variables& variables_;
};

} // namespace

// Nothing is converted: the text "5" is no number.
double Value::number() const {
    if (const auto* value = std::get_if<double>(&held)) return *value;
    refuse("{} is no number", written());
}

const Value::List& Value::list() const {
    if (const auto* value = std::get_if<List>(&held)) return *value;
    refuse("{} is no list", written());
}

// A text stands bare on its own but quoted inside a list, so a list of a and 1 is written { "a", 1
// }.
std::string Value::written() const {
    if (const auto* text = std::get_if<std::string>(&held)) return *text;
    if (const auto* value = std::get_if<double>(&held)) {
        if (!std::isfinite(*value)) refuse("the result is {}", *value);
        // Fourteen digits hide the noise of binary fractions, and adding zero turns -0 into 0.
        return *value == std::floor(*value) ? fmt::format("{:.0f}", *value + 0.0)
                                            : fmt::format("{:.14g}", *value);
    }
    std::vector<std::string> elements;
    for (const Value& element : list()) {
        const bool isText = std::holds_alternative<std::string>(element.held);
        elements.push_back(isText ? '"' + element.written() + '"' : element.written());
    }
    return fmt::format("{{ {} }}", fmt::join(elements, ", "));
}

// Different kinds are unequal, and numbers compare exactly: 0.1 + 0.2 == 0.3 is 0, although both
// sides are written 0.3.
bool Value::operator==(const Value& other) const {
    return held == other.held;
}

// The first call parses the whole text, and the second works out the value.
Value evaluate(std::string_view expression, const Variables& variables) {
    return Parser(expression, variables).whole()();
}

} // namespace jade::rules
