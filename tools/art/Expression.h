#pragma once

#include "art/Value.h"

namespace jade::art {

Value evaluate(std::string_view source, const Scope& scope);

/// Expressions separated by spaces or commas. An operator with a space on both sides joins its neighbours.
std::vector<Value> evaluateList(std::string_view source, const Scope& scope);

/// The text with each "{expression}" replaced by its value. "{expression:5}" pads it with zeros.
std::string interpolate(std::string_view source, const Scope& scope);

/// The non-blank pieces between separators, trimmed. Separators within brackets or quotes do not count.
std::vector<std::string_view> split(std::string_view source, std::string_view separators);

/// The characters of a UTF-8 text.
std::vector<std::string> characters(std::string_view text);

} // namespace jade::art
