/*
 * Computes values straight from text: a recursive-descent reader eats the source from the front
 * and returns a Value at each level, with no tree in between. Lists are cut with split() before
 * each item is evaluated. Quoted text inside an expression is interpolated, and interpolation
 * evaluates what stands in braces, so the two call each other. Pieces travel as views into the
 * caller's source, which must outlive them.
 */
#include "art/Expression.h"

#include "art/Functions.h"

#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace jade::art {
namespace {

constexpr std::string_view blanks = " \t\r\n";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isWide(char c) {
    // A plain char may be signed; the cast makes the bytes of multi-byte UTF-8 characters compare
    // as 0x80 and above.
    return static_cast<unsigned char>(c) >= 0x80;
}
bool isWordPart(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || isWide(c);
}

Color parseColor(std::string_view digits) {
    // Up to four digits count one per channel, more count two, so 5 and 7 digits fail the check
    // below. "f80" gives 15/15, 8/15 and 0/15, with alpha left at 1.
    const size_t step = digits.size() > 4 ? 2 : 1, count = digits.size() / step;
    if (count < 3 || count > 4 || digits.size() % step) throw Error("a colour has 3, 4, 6 or 8 digits");
    double channels[4] = {0, 0, 0, 1};
    for (size_t index = 0; index < count; ++index) {
        const char* first = digits.data() + index * step;
        unsigned channel = 0;
        // from_chars stops at the first character that is no hex digit, so stopping early means a
        // bad one.
        if (std::from_chars(first, first + step, channel, 16).ptr != first + step) throw Error("bad colour");
        channels[index] = channel / (step == 2 ? 255.0 : 15.0);
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// Unless both sides are numbers, the left one decides: a colour asks the right side for a colour,
// anything else compares as text.
bool equal(const Value& left, const Value& right) {
    if (left.as<double>() && right.as<double>()) return left.number() == right.number();
    if (left.as<Color>()) return left.color() == right.color();
    return left.text() == right.text();
}

/// Evaluates while it reads, by recursive descent from the loosest operator to the tightest.
class Evaluator {
public:
    Evaluator(std::string_view source, const Scope& scope) : rest_(source), scope_(scope) {}

    Value whole() {
        Value value = choice();
        skipBlanks();
        if (!rest_.empty()) throw Error(fmt::format("unexpected '{}'", rest_));
        return value;
    }

private:
    Value choice() {
        Value condition = either();
        if (!accept("?")) return condition;
        // Both branches are evaluated, since reading is what moves past them, so an error in the
        // branch not chosen still throws. The second one is a full choice() too, which lets "a ? 1
        // : b ? 2 : 3" group to the right.
        Value yes = choice();
        expect(":");
        Value no = choice();
        return condition.truth() ? yes : no;
    }

    Value either() {
        // The right operand stands first in the test: if || skipped it, its text would stay
        // unread. With an "or" the result is 1 or 0, without one the value passes through
        // unchanged.
        Value value = both();
        while (acceptWord("or")) value = double(both().truth() || value.truth());
        return value;
    }

    Value both() {
        Value value = comparison();
        while (acceptWord("and")) value = double(comparison().truth() && value.truth());
        return value;
    }

    Value comparison() {
        Value left = sum();
        // The two-character operators are tried before "<" and ">", which would match their first
        // half. There is no loop, so "1 < 2 < 3" leaves "< 3" unread and whole() rejects it.
        if (accept("==")) return double(equal(left, sum()));
        if (accept("!=")) return double(!equal(left, sum()));
        if (accept("<=")) return double(left.number() <= sum().number());
        if (accept(">=")) return double(left.number() >= sum().number());
        if (accept("<")) return double(left.number() < sum().number());
        if (accept(">")) return double(left.number() > sum().number());
        return left;
    }

    Value sum() {
        // Looping instead of recursing groups to the left: 10 - 3 - 2 is 5, not 9.
        for (Value value = product();;) {
            if (accept("+"))
                value = value.number() + product().number();
            else if (accept("-"))
                value = value.number() - product().number();
            else
                return value;
        }
    }

    Value product() {
        // The remainder goes through wrap(), so -1 % 12 is 11.
        for (Value value = unary();;) {
            if (accept("*"))
                value = value.number() * unary().number();
            else if (accept("/"))
                value = value.number() / divisor();
            else if (accept("%"))
                value = wrap(value.number(), divisor());
            else
                return value;
        }
    }

    double divisor() {
        const double value = unary().number();
        if (value == 0) throw Error("division by zero");
        return value;
    }

    Value unary() {
        if (accept("-")) return -unary().number();
        if (accept("!")) return double(!unary().truth());
        return primary();
    }

    Value primary() {
        if (accept("(")) {
            Value value = choice();
            expect(")");
            return value;
        }
        if (accept("#")) return parseColor(word());
        if (accept("'")) return quoted();
        if (!rest_.empty() && (isDigit(rest_.front()) || rest_.front() == '.')) return number();
        const std::string_view name = word();
        // Chinese needs no quotes.
        if (isWide(name.front())) return std::string(name);
        return accept("(") ? call(name) : scope_.get(name);
    }

    Value quoted() {
        // Without a closing quote find() gives npos; the text then runs to the end and expect()
        // reports the missing quote.
        const std::string_view text = take(std::min(rest_.find('\''), rest_.size()));
        expect("'");
        return interpolate(text, scope_);
    }

    Value number() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) throw Error("bad number");
        take(end - rest_.data());
        return value;
    }

    Value call(std::string_view name) {
        std::vector<Value> arguments;
        // At least one argument is read, so "f()" fails with "a value is missing".
        do arguments.push_back(choice());
        while (accept(","));
        expect(")");
        return callFunction(name, arguments);
    }

    std::string_view word() {
        size_t length = 0;
        while (length < rest_.size() && isWordPart(rest_[length])) ++length;
        if (length == 0) throw Error("a value is missing");
        return take(length);
    }

    std::string_view take(size_t length) {
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return taken;
    }

    // Control characters count as blanks. The cast keeps UTF-8 bytes, negative in a signed char,
    // from counting too.
    void skipBlanks() {
        while (!rest_.empty() && static_cast<unsigned char>(rest_.front()) <= ' ') rest_.remove_prefix(1);
    }

    bool accept(std::string_view token) {
        skipBlanks();
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    bool acceptWord(std::string_view token) {
        skipBlanks();
        // A word part after the token means a longer name, such as "order" for "or". The size test
        // comes first to keep the index in range.
        return rest_.size() > token.size() && !isWordPart(rest_[token.size()]) && accept(token);
    }

    void expect(std::string_view token) {
        if (!accept(token)) throw Error(fmt::format("'{}' is missing", token));
    }

    std::string_view rest_;
    const Scope& scope_;
};

bool isOperator(std::string_view piece) {
    return piece == "and" || piece == "or" || piece.find_first_not_of("+-*/%=!<>?:") == piece.npos;
}

std::string expand(std::string_view field, const Scope& scope) {
    // Only a final colon and one digit mean padding: with frame at 7, "frame:3" gives "007". A '?'
    // rules it out, because "a?1:2" ends the same way.
    const bool padded = field.size() > 2 && field[field.size() - 2] == ':' && isDigit(field.back()) &&
                        field.find('?') == field.npos;
    if (!padded) return evaluate(field, scope).text();
    return fmt::format("{:0>{}}", evaluate(field.substr(0, field.size() - 2), scope).text(),
                       field.back() - '0');
}

} // namespace

Value evaluate(std::string_view source, const Scope& scope) {
    try {
        return Evaluator(source, scope).whole();
    } catch (const Error& error) {
        throw Error(fmt::format("{} in \"{}\"", error.what(), source));
    }
}

std::vector<Value> evaluateList(std::string_view source, const Scope& scope) {
    std::vector<std::string_view> items;
    bool continues = false;
    for (std::string_view piece : split(source, " ,\n")) {
        const bool joins = isOperator(piece);
        // The last item is stretched to the end of this piece, which works because all pieces are
        // views into one source. "1 + 2 3" becomes "1 + 2" and "3", while "3 -5" stays two items,
        // as "-5" is no lone operator.
        if (!items.empty() && (joins || continues))
            items.back() = {items.back().data(), piece.data() + piece.size()};
        else
            items.push_back(piece);
        continues = joins;
    }
    std::vector<Value> values;
    for (std::string_view item : items) values.push_back(evaluate(item, scope));
    return values;
}

std::string interpolate(std::string_view source, const Scope& scope) {
    std::string result;
    for (size_t open; (open = source.find('{')) != source.npos;) {
        // The first '}' closes the field, so braces do not nest. Inserted values are not searched
        // for further fields.
        const size_t close = source.find('}', open);
        if (close == source.npos) throw Error("'}' is missing");
        result.append(source.substr(0, open))
            .append(expand(source.substr(open + 1, close - open - 1), scope));
        source.remove_prefix(close + 1);
    }
    return result.append(source);
}

std::vector<std::string_view> split(std::string_view source, std::string_view separators) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    const auto cutAt = [&](size_t end) {
        const std::string_view piece = source.substr(start, end - start);
        if (const size_t first = piece.find_first_not_of(blanks); first != piece.npos)
            pieces.push_back(piece.substr(first, piece.find_last_not_of(blanks) + 1 - first));
        start = end + 1;
    };
    int depth = 0;
    bool inQuotes = false;
    for (size_t index = 0; index < source.size(); ++index) {
        const char c = source[index];
        if (c == '\'') inQuotes = !inQuotes;
        if (inQuotes) continue;
        depth += (c == '(') - (c == ')');
        if (depth == 0 && separators.find(c) != separators.npos) cutAt(index);
    }
    cutAt(source.size());
    return pieces;
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> result;
    for (char byte : text) {
        // Bytes of the form 10xxxxxx continue a character. A text that starts with one still gets
        // an entry, since back() needs one to exist.
        const bool continuation = (byte & 0xc0) == 0x80;
        if (!continuation || result.empty()) result.emplace_back();
        result.back() += byte;
    }
    return result;
}

} // namespace jade::art
