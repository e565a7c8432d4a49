#pragma once

#include <string>
#include <string_view>

namespace jade::unicode {

inline constexpr char32_t replacementCharacter = U'\uFFFD';

/// Takes the first character off a text that is not empty. A byte that starts no valid character is taken
/// alone, and reads as the replacement character.
char32_t takeCharacter(std::string_view& utf8);

std::u32string decode(std::string_view utf8);
std::string encode(std::u32string_view characters);
std::size_t characterCount(std::string_view utf8);
std::string_view firstCharacters(std::string_view utf8, std::size_t count);

} // namespace jade::unicode
