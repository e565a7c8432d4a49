/*
 * Converts between UTF-8 and code points. Decoding, counting and cutting all go through
 * takeCharacter(), so they agree on what counts as one character, broken bytes included.
 */
#include "engine/core/Utf8.h"

#include <utf8cpp/utf8.h>

#include <iterator>

namespace jade::unicode {

char32_t takeCharacter(std::string_view& utf8) {
    const char* next = utf8.data();
    // No UTF-8 sequence is longer than four bytes. The window may cut a later character in half,
    // which does no harm: only an invalid first one matters.
    const char* const validEnd = ::utf8::find_invalid(next, next + std::min<std::size_t>(utf8.size(), 4));
    if (validEnd == next) {
        utf8.remove_prefix(1);
        return replacementCharacter;
    }
    const char32_t character = ::utf8::unchecked::next(next);
    utf8.remove_prefix(static_cast<std::size_t>(next - utf8.data()));
    return character;
}

std::u32string decode(std::string_view utf8) {
    std::u32string characters;
    while (!utf8.empty()) characters += takeCharacter(utf8);
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string utf8;
    for (const char32_t character : characters)
        ::utf8::unchecked::append(character, std::back_inserter(utf8));
    return utf8;
}

std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (; !utf8.empty(); ++count) takeCharacter(utf8);
    return count;
}

std::string_view firstCharacters(std::string_view utf8, std::size_t count) {
    std::string_view rest = utf8;
    for (; count > 0 && !rest.empty(); --count) takeCharacter(rest);
    // Cuts between characters: two characters of "aéb", 4 bytes long, leave a rest of 1 byte, so 3
    // are kept.
    return utf8.substr(0, utf8.size() - rest.size());
}

} // namespace jade::unicode
