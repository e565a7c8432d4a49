/*
 * Turns values back into text, in a form the parser reads and in one for the log. Both take a
 * table's entries from one template, which is given the functions for keys and values, so they
 * agree on order and on which keys are left out. Nested tables are handled by recursion through
 * those functions.
 */
#include "utils/TableLiteral.h"

#include <fmt/ranges.h>

#include <unordered_set>

namespace jade::TableLiteral {
namespace {

// Control characters get three decimal digits, so that a digit after them is not read as part of
// the escape: a tab before "1" becomes \0091. Bytes from 0x80 up pass unchanged, which keeps UTF-8
// intact.
std::string inQuotes(std::string_view text) {
    std::string result = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            result += {'\\', c};
        else if (c == '\n')
            result += "\\n";
        else if (static_cast<unsigned char>(c) < ' ')
            result += fmt::format("\\{:03}", static_cast<int>(c));
        else
            result += c;
    }
    return result + '"';
}

/// The texts of a table's entries: its elements as bare values, then the others with their keys.
template <class KeyText, class ValueText>
std::vector<std::string> entryTexts(const Literal& table, KeyText keyText, ValueText valueText) {
    const auto elements = table.elements();
    std::vector<std::string> texts;
    for (const auto& element : elements) texts.push_back(valueText(element.value));
    for (const auto& entry : table.entries()) {
        // Elements are told by address, so elements() has to be a view into the storage of
        // entries(). The empty case comes first because front() and back() need an element.
        const bool isElement = !elements.empty() && &entry >= &elements.front() && &entry <= &elements.back();
        if (!isElement) texts.push_back(keyText(entry.key) + " = " + valueText(entry.value));
    }
    return texts;
}

std::string writtenKey(const Literal& key) {
    return key.isText() && isName(key.text()) ? key.text() : fmt::format("[{}]", writeValue(key));
}

class Dump {
public:
    std::string of(const Literal& value, const std::string& indent) {
        if (value.isText()) return '"' + value.text() + '"';
        if (!value.isTable()) return writeValue(value);
        // The address of the entries stands for the table, and a second meeting prints only that.
        // Empty tables are exempt, as their addresses need not differ.
        const void* const identity = value.entries().data();
        if (!value.entries().empty() && !written_.insert(identity).second)
            return fmt::format("(table: {})", identity);

        const std::string inner = indent + "  \t";
        const auto texts = entryTexts(
            value, [](const Literal& key) { return key.isText() ? key.text() : writtenKey(key); },
            [&](const Literal& nested) { return of(nested, inner); });
        return fmt::format("{{\n{}{}\n{}}}", texts.empty() ? "" : inner, fmt::join(texts, ", \n" + inner),
                           indent);
    }

private:
    std::unordered_set<const void*> written_;
};

} // namespace

std::string write(const Literal& table) {
    std::string result;
    for (const std::string& entry : entryTexts(table, writtenKey, writeValue)) result += entry + ",\n";
    return result;
}

std::string writeValue(const Literal& value) {
    switch (value.kind()) {
    case Literal::Kind::Nil: return "nil";
    case Literal::Kind::Boolean: return fmt::to_string(value.boolean());
    case Literal::Kind::Number:
        // Integers keep their own path, since a double cannot hold every 64-bit value exactly.
        return value.isInteger() ? fmt::to_string(value.integer()) : fmt::to_string(value.number());
    case Literal::Kind::Text: return inQuotes(value.text());
    case Literal::Kind::Table: break;
    }
    return fmt::format("{{{}}}", fmt::join(entryTexts(value, writtenKey, writeValue), ", "));
}

std::string dump(const Literal& value) {
    return value.isText() ? value.text() : Dump().of(value, "");
}

} // namespace jade::TableLiteral
