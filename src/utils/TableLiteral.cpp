#include "utils/TableLiteral.h"

#include "engine/core/Utf8.h"
#include "engine/io/Resources.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <span>

namespace jade::TableLiteral {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool startsName(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

constexpr auto nameCharacters = [] {
    std::array<bool, 256> result{};
    for (int c = 0; c < 256; ++c)
        result[c] = startsName(static_cast<char>(c)) || isDigit(static_cast<char>(c));
    return result;
}();

bool continuesName(char c) {
    return nameCharacters[static_cast<unsigned char>(c)];
}

bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

enum class Comments { Refused, Allowed };

class Parser {
public:
    Parser(std::string_view text, std::string_view source, Comments comments)
        : text_(text), source_(source), comments_(comments) {
        if (comments == Comments::Allowed && text_.starts_with(byteOrderMark))
            text_.remove_prefix(byteOrderMark.size());
    }

    Literal wholeTable() { return finish(entries(1)); }
    Literal wholeValue() { return finish(value(0)); }

private:
    Literal finish(Literal result) {
        skipBlanks();
        if (!atEnd()) refuse("expected a comma or the end");
        return result;
    }

    Literal entries(int depth) {
        if (depth > maxDepth) refuse("tables are nested too deeply");
        const std::size_t first = pending_.size();
        std::int64_t position = 0;
        do {
            skipBlanks();
            if (atEnd() || peek() == '}') break;
            Literal entryKey = key();
            if (entryKey.isNil()) entryKey = ++position;
            Literal entryValue = value(depth);
            pending_.emplace_back(std::move(entryKey), std::move(entryValue));
            skipBlanks();
        } while (takeHere(',') || takeHere(';'));

        Literal table = Literal::tableMovingFrom(std::span(pending_).subspan(first));
        pending_.resize(first);
        return table;
    }

    /// Takes "name =" or "[key] =" at the next character. Nil before a bare value.
    Literal key() {
        if (takeHere('[')) {
            skipBlanks();
            Literal result = atQuote() ? Literal(quoted()) : number("a number or a text as the key");
            expect(']');
            expect('=');
            return result;
        }
        if (!startsName(peek())) return {};
        const std::size_t start = at_;
        const std::string_view word = name();
        if (take('=')) return word;
        at_ = start;
        return {};
    }

    Literal value(int depth) {
        skipBlanks();
        if (takeHere('{')) {
            Literal table = entries(depth + 1);
            if (!take('}')) refuse("expected a comma or '}'");
            return table;
        }
        if (atQuote()) return quoted();
        if (startsName(peek())) {
            const std::size_t start = at_;
            const std::string_view word = name();
            if (word == "nil") return {};
            if (word == "true" || word == "false") return word == "true";
            at_ = start;
        }
        return number("a value");
    }

    std::string_view name() {
        const std::size_t start = at_;
        if (startsName(peek()))
            while (continuesName(peek())) ++at_;
        return text_.substr(start, at_ - start);
    }

    Literal number(std::string_view wanted) {
        const bool negative = peek() == '-';
        const std::size_t digits = at_ + (negative || peek() == '+');
        const std::string_view rest = text_.substr(digits);
        if (rest.empty() || !(isDigit(rest[0]) || rest[0] == '.')) refuse(fmt::format("expected {}", wanted));

        const bool hexadecimal = rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X');
        const char* const first = rest.data() + (hexadecimal ? 2 : 0);
        const char* const last = rest.data() + rest.size();
        const auto takeUpTo = [&](std::from_chars_result read) {
            if (read.ec != std::errc() ||
                (read.ptr != last && (continuesName(*read.ptr) || *read.ptr == '.')))
                return false;
            at_ = static_cast<std::size_t>(read.ptr - text_.data());
            return true;
        };

        // Whole numbers are read as such, because a double would round the large ones. Most are short and
        // decimal, and nineteen digits cannot overflow.
        std::uint64_t whole = 0;
        if (!hexadecimal) {
            const char* digit = first;
            for (; digit != last && digit - first < 19 && isDigit(*digit); ++digit)
                whole = whole * 10 + static_cast<std::uint64_t>(*digit - '0');
            if (digit != first && whole <= INT64_MAX && takeUpTo({digit, std::errc()}))
                return static_cast<std::int64_t>(whole) * (negative ? -1 : 1);
            whole = 0;
        }
        const auto asWhole = std::from_chars(first, last, whole, hexadecimal ? 16 : 10);
        if (whole <= INT64_MAX && takeUpTo(asWhole))
            return static_cast<std::int64_t>(whole) * (negative ? -1 : 1);
        double real = 0;
        if (!hexadecimal && takeUpTo(std::from_chars(first, last, real))) return negative ? -real : real;
        refuse("malformed number");
    }

    std::string quoted() {
        const std::size_t opening = at_;
        const char quote = text_[at_++];
        std::size_t stop = stopInText(quote);
        if (stop < text_.size() && text_[stop] == quote) { // Most texts have no escapes.
            std::string result(text_.substr(at_, stop - at_));
            at_ = stop + 1;
            return result;
        }
        std::string result;
        while (true) {
            result.append(text_, at_, stop - at_);
            at_ = stop;
            if (atEnd() || text_[at_] == '\n') {
                at_ = opening;
                refuse("this text is not closed on its line");
            }
            if (text_[at_++] == quote) return result;
            if (!atEnd()) result += escaped();
            stop = stopInText(quote);
        }
    }

    /// Where the text from here stops: at the quote that closes it, a backslash, a line break or the end.
    std::size_t stopInText(char quote) const {
        const char* const data = text_.data();
        std::size_t at = at_;
        if constexpr (std::endian::native == std::endian::little) {
            // Eight bytes at a time. Each mask has the top bit set in the first byte that matches (and
            // perhaps in later ones), so the lowest bit of them all is the first stop.
            constexpr std::uint64_t ones = 0x0101010101010101;
            const auto matches = [](std::uint64_t bytes, char c) {
                const std::uint64_t zeroWhereEqual = bytes ^ (ones * static_cast<unsigned char>(c));
                return (zeroWhereEqual - ones) & ~zeroWhereEqual & (ones << 7);
            };
            for (; text_.size() - at >= sizeof(std::uint64_t); at += sizeof(std::uint64_t)) {
                std::uint64_t bytes = 0;
                std::memcpy(&bytes, data + at, sizeof bytes);
                if (const std::uint64_t found =
                        matches(bytes, quote) | matches(bytes, '\\') | matches(bytes, '\n'))
                    return at + static_cast<std::size_t>(std::countr_zero(found)) / 8;
            }
        }
        while (at < text_.size() && data[at] != quote && data[at] != '\\' && data[at] != '\n') ++at;
        return at;
    }

    /// The byte that the characters after a backslash stand for.
    char escaped() {
        if (isDigit(peek())) return byteCode(3, 10);
        switch (const char c = text_[at_++]) {
        case 'a': return '\a';
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        case 'v': return '\v';
        case 'x': return byteCode(2, 16);
        default: return c;
        }
    }

    char byteCode(std::size_t maxDigits, int base) {
        const std::string_view digits = text_.substr(at_, maxDigits);
        unsigned char code = 0;
        const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), code, base);
        if (read.ec != std::errc()) refuse("malformed escape");
        at_ += static_cast<std::size_t>(read.ptr - digits.data());
        return static_cast<char>(code);
    }

    void skipBlanks() {
        if (at_ < text_.size() && text_[at_] == ' ') ++at_; // Most often the only one.
        if (at_ < text_.size() && (isBlank(text_[at_]) || text_[at_] == '-')) skipBlanksAndComments();
    }

    /// Kept out of line, so that the usual case above stays small enough to be inlined everywhere.
    [[gnu::noinline]] void skipBlanksAndComments() {
        while (true) {
            while (at_ < text_.size() && isBlank(text_[at_])) ++at_;
            if (comments_ == Comments::Refused || !text_.substr(at_).starts_with("--")) return;
            at_ = std::min(text_.find('\n', at_), text_.size());
        }
    }

    bool take(char c) {
        skipBlanks();
        return takeHere(c);
    }

    /// Takes C if it is the next character, without skipping blanks.
    bool takeHere(char c) {
        if (peek() != c) return false;
        ++at_;
        return true;
    }

    void expect(char c) {
        if (!take(c)) refuse(fmt::format("expected '{}'", c));
    }

    bool atEnd() const { return at_ >= text_.size(); }
    bool atQuote() const { return peek() == '"' || peek() == '\''; }
    char peek() const { return atEnd() ? '\0' : text_[at_]; }

    [[noreturn]] void refuse(std::string_view problem) const {
        const std::string_view before = text_.substr(0, at_);
        const std::size_t lineBreak = before.rfind('\n');
        const std::string_view line = lineBreak == before.npos ? before : before.substr(lineBreak + 1);
        throw SyntaxError(source_, static_cast<int>(std::ranges::count(before, '\n')) + 1,
                          static_cast<int>(unicode::characterCount(line)) + 1, problem);
    }

    std::string_view text_;
    std::string_view source_;
    Comments comments_;
    std::size_t at_ = 0;
    /// The entries of every table that is still open, so that each table is allocated once, at its size.
    std::vector<Literal::Entry> pending_;
};

} // namespace

SyntaxError::SyntaxError(std::string_view source, int atLine, int atColumn, std::string_view problem)
    : Failure(fmt::format("{}:{}:{}: {}", source, atLine, atColumn, problem)), line(atLine),
      column(atColumn) {}

Literal parse(std::string_view text, std::string_view source) {
    return Parser(text, source, Comments::Refused).wholeTable();
}

Literal parseFile(std::string_view text, std::string_view source) {
    return Parser(text, source, Comments::Allowed).wholeTable();
}

Literal parseValue(std::string_view text, std::string_view source) {
    return Parser(text, source, Comments::Allowed).wholeValue();
}

Literal parseResource(std::string_view path) {
    const std::string file = fmt::format("{}.table", path);
    const auto text = Resources::instance().read(file);
    return text ? parseFile(*text, file) : Literal();
}

bool isName(std::string_view text) {
    return !text.empty() && startsName(text.front()) && std::ranges::all_of(text, continuesName);
}

} // namespace jade::TableLiteral
