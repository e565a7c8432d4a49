/*
 * Expands a rule in two passes: `linesOf` cuts the text into numbered lines and sets the
 * directives apart, then `Expansion` walks them by index and calls `run` again for the blocks it
 * enters. Table lines go to the output with their expressions filled in, while directives set
 * variables or choose which lines run next. All blocks share one set of variables, so a value set
 * inside a loop is still there after it. Mistakes are thrown without a position, and `expand` puts
 * the source and the line in front.
 */
#include "Rule.h"

#include "Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace jade::rules {
namespace {

struct Line {
    int number = 0;
    std::string directive; ///< "for"; empty for a line of the table.
    std::string text;
};

std::vector<Line> linesOf(std::string_view rule) {
    std::vector<Line> lines;
    std::istringstream input{std::string(rule)};
    int number = 0;
    for (std::string text; std::getline(input, text);) {
        Line line{++number, "", text};
        std::istringstream words(text);
        if ((words >> std::ws).get() == '@') {
            words >> line.directive;
            line.text.clear();
            std::getline(words, line.text);
            while (std::ranges::count(line.text, '[') > std::ranges::count(line.text, ']') &&
                   std::getline(input, text)) {
                line.text += text;
                ++number;
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

/// The two sides of "a, b = expression" or "a, b in expression".
struct Binding {
    Binding(const std::string& text, std::string_view separator) {
        // The first separator splits the text, so later ones stay in the expression. The blanks
        // around `=` keep it apart from `==`.
        const auto at = text.find(separator);
        if (at == text.npos) throw std::runtime_error(fmt::format("expected NAME{}VALUE", separator));
        expression = text.substr(at + separator.size());
        std::string left = text.substr(0, at);
        std::ranges::replace(left, ',', ' ');
        std::istringstream words(left);
        for (std::string name; words >> name;) names.push_back(name);
    }

    std::vector<std::string> names;
    std::string expression;
};

class Expansion {
public:
    explicit Expansion(std::string_view rule) : lines_(linesOf(rule)) {}

    // Moves the output out, so it is good for one call.
    std::string whole() {
        run(0, lines_.size());
        return std::move(output_);
    }
    int currentLine() const { return currentLine_; }

private:
    /// Where the `@else` and the `@end` of a block are. Without an `@else` the two are the same.
    struct Block {
        std::size_t otherwise, end;
    };

    // Stops before `end`. `loop` and `choose` return the index of their @end, which `++index` then
    // steps past.
    void run(std::size_t first, std::size_t end) {
        for (std::size_t index = first; index < end; ++index) {
            const Line& line = lines_[index];
            currentLine_ = line.number;
            if (line.directive.empty()) {
                write(line.text);
            } else if (line.directive == "let") {
                const Binding binding(line.text, " = ");
                bind(binding.names, evaluate(binding.expression, variables_));
            } else if (line.directive == "for") {
                index = loop(index);
            } else if (line.directive == "if") {
                index = choose(index);
            } else {
                // The bounds given to `run` leave out a block's own @else and @end, so one met
                // here is stray, such as an @else directly in a @for.
                throw std::runtime_error("unexpected @" + line.directive);
            }
        }
    }

    std::size_t loop(std::size_t opening) {
        const Binding binding(lines_[opening].text, " in ");
        const std::size_t end = blockAt(opening).end;
        // Evaluated once, so the body may change the variables used here without changing the
        // rounds.
        const Value values = evaluate(binding.expression, variables_);
        for (const Value& value : values.list()) {
            // The body has moved the current line on, but a mistake in `bind` belongs to the @for.
            currentLine_ = lines_[opening].number;
            bind(binding.names, value);
            run(opening + 1, end);
        }
        return end;
    }

    // Without an @else, `otherwise` is the @end itself: with that at index 7, a condition of 0
    // leads to run(8, 7), which does nothing.
    std::size_t choose(std::size_t opening) {
        const Block block = blockAt(opening);
        if (evaluate(lines_[opening].text, variables_).number() != 0)
            run(opening + 1, block.otherwise);
        else
            run(block.otherwise + 1, block.end);
        return block.end;
    }

    // Counting starts at the opening line, which makes the depth 1, so the @else and @end of
    // nested blocks are passed over.
    Block blockAt(std::size_t opening) const {
        std::optional<std::size_t> otherwise;
        int depth = 0;
        for (std::size_t index = opening; index < lines_.size(); ++index) {
            const std::string& directive = lines_[index].directive;
            if (directive == "for" || directive == "if") ++depth;
            if (directive == "else" && depth == 1 && !otherwise) otherwise = index;
            if (directive == "end" && --depth == 0) return {otherwise.value_or(index), index};
        }
        throw std::runtime_error("this block has no @end");
    }

    // One name takes the value whole, even a list. Several need a list of exactly as many
    // elements, which is checked before any variable is set.
    void bind(const std::vector<std::string>& names, const Value& value) {
        const Value::List parts = names.size() == 1 ? Value::List{value} : value.list();
        if (parts.size() != names.size())
            throw std::runtime_error(
                fmt::format("{} does not have {} elements", value.written(), names.size()));
        for (std::size_t index = 0; index < names.size(); ++index) variables_[names[index]] = parts[index];
    }

    void write(std::string_view text) {
        // An expression ends at the first `}`, so it cannot contain one. Its result is not
        // searched again: with id 7, `[${id}]` adds `[` and `7`, then goes on with `]`.
        for (auto opening = text.find("${"); opening != text.npos; opening = text.find("${")) {
            const auto closing = text.find('}', opening);
            if (closing == text.npos) throw std::runtime_error("a ${ is not closed");
            output_ += text.substr(0, opening);
            output_ += evaluate(text.substr(opening + 2, closing - opening - 2), variables_).written();
            text.remove_prefix(closing + 1);
        }
        output_.append(text) += '\n';
    }

    std::vector<Line> lines_;
    Variables variables_;
    std::string output_;
    int currentLine_ = 0;
};

} // namespace

std::string expand(std::string_view rule, std::string_view source) {
    // Declared outside the try, so that the handler can still ask it for the line.
    Expansion expansion(rule);
    try {
        return expansion.whole();
    } catch (const std::runtime_error& mistake) {
        throw std::runtime_error(fmt::format("{}:{}: {}", source, expansion.currentLine(), mistake.what()));
    }
}

} // namespace jade::rules
