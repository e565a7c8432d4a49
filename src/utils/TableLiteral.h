#pragma once

#include "engine/core/Failure.h"
#include "utils/Literal.h"

/// The notation of the configuration tables, the maps, the server's overrides, the manifests and the stored
/// settings. It is data: nothing in it is ever run.
///
///     nameCap = { val = 21 },                 -- a name as the key; files may carry comments
///     [3] = { 0x10, -1.5e3, 'text', true },   -- a number as the key; bare values take the keys 1, 2, 3 ...
///     ["Model/Hero/1"] = { [0] = "a\tb"; nil, {} },
///
/// A whole text is the inside of a table, without the outer braces.
namespace jade::TableLiteral {

/// How deeply tables may nest. It bounds the stack of everything that walks a parsed value.
inline constexpr int maxDepth = 64;

class SyntaxError : public Failure {
public:
    SyntaxError(std::string_view source, int atLine, int atColumn, std::string_view problem);

    int line;   ///< From 1.
    int column; ///< From 1, in characters.
};

/// Reads the inside of a table. Throws a SyntaxError, whose message begins "SOURCE:LINE:COLUMN: ".
Literal parse(std::string_view text, std::string_view source = "text");
/// The same for the contents of a file, which may have `--` comments and a byte-order mark.
Literal parseFile(std::string_view text, std::string_view source);
/// Reads one value, such as a table with its braces, under the rules for files.
Literal parseValue(std::string_view text, std::string_view source = "text");
/// Reads the resource PATH.table ("map/village"). Nil when there is no such file.
Literal parseResource(std::string_view path);

/// The inside of a table, one entry to a line: what `parse` reads.
std::string write(const Literal& table);
/// One value on one line: what `parseValue` reads.
std::string writeValue(const Literal& value);
/// The indented form that `PrintTable` logs. It is for people, and cannot be read back.
std::string dump(const Literal& value);

/// Whether a key can be written without brackets and quotes.
bool isName(std::string_view text);

} // namespace jade::TableLiteral
