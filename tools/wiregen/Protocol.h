#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jade::wiregen {

struct Field {
    enum class Form { Unsigned, Signed, Text, Raw, Named, Inline };

    bool isList() const { return countBits > 0; }
    bool isNumber() const { return form == Form::Unsigned || form == Form::Signed; }

    std::string name;
    Form form = Form::Unsigned;
    int countBits = 0;         ///< Of a list; the other members then describe its elements.
    int bits = 0;              ///< Of a number.
    int maxLength = 0;         ///< Of a text, where one is declared.
    std::string record;        ///< The qualified name of a named record.
    std::vector<Field> fields; ///< Of a record of either kind.
};

/// A message or a named record.
struct Layout {
    std::string qualifiedName() const { return scope.empty() ? name : scope + "::" + name; }

    std::string scope; ///< The namespace below jade: "server", "request", or none.
    std::string name;
    int id = -1; ///< A record has none.
    std::vector<Field> fields;
};

struct Protocol {
    std::vector<Layout> records;  ///< Each after those that it holds.
    std::vector<Layout> server;   ///< By id.
    std::vector<Layout> requests; ///< By id.
};

/// Throws a std::runtime_error that starts with the number of the line at fault.
Protocol parseProtocol(std::string_view text);

} // namespace jade::wiregen
