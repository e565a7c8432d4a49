#pragma once

#include "utils/Literal.h"

#include <source_location>

namespace jade {

/// Logs "title:", the value in its indented form, and the place that asked for it.
void PrintTable(std::string_view title, const Literal& value = {},
                const std::source_location& caller = std::source_location::current());

namespace TableUtil {

/// The table whose inside is `text`: `id = 3, "a"`. Throws when the text does not follow the notation.
Literal str2tb(std::string_view text);

} // namespace TableUtil
} // namespace jade
