/*
 * Passes values to the table writer for logging and texts to the parser under the rules for plain
 * text, not files.
 */
#include "utils/TableUtil.h"

#include "engine/core/Log.h"
#include "utils/TableLiteral.h"

namespace jade {

void PrintTable(std::string_view title, const Literal& value, const std::source_location& caller) {
    Log::info("{}:{}\n\tin {} ({}:{})", title, TableLiteral::dump(value), caller.function_name(),
              caller.file_name(), caller.line());
}

Literal TableUtil::str2tb(std::string_view text) {
    return TableLiteral::parse(text);
}

} // namespace jade
