/*
 * Answers one line by taking words off its front and passing the rest to `Message`, with a refusal
 * turned into an answer too.
 */
#include "peer/Console.h"

#include "peer/Hex.h"
#include "peer/Message.h"

#include <algorithm>

namespace jade::wire {
namespace {

constexpr std::string_view blanks = " \t\r";

std::string_view takeWord(std::string_view& line) {
    // On a blank line the search gives npos; the minimum keeps the cut within the line, and the
    // word comes out empty.
    line.remove_prefix(std::min(line.find_first_not_of(blanks), line.size()));
    const std::string_view word = line.substr(0, line.find_first_of(blanks));
    line.remove_prefix(word.size());
    return word;
}

std::string run(std::string_view line) {
    const std::string_view verb = takeWord(line);
    const std::string_view side = takeWord(line);
    ensure((verb == "encode" || verb == "decode") && (side == "server" || side == "request"), "expected {}",
           consoleUsage);
    const auto direction = side == "server" ? MessageDirection::Server : MessageDirection::Request;
    if (verb == "decode") return Message::decode(direction, fromHex(line)).json();
    // What remains after the name is the JSON, blanks included.
    const std::string_view name = takeWord(line);
    return toHex(Message::fromJsonText(direction, name, line).bytes());
}

} // namespace

std::string answer(std::string_view line) {
    try {
        return run(line);
    } catch (const Failure& refusal) {
        std::string why = refusal.what(); // It may quote the input.
        // Line breaks would split the answer in two. As unsigned char, bytes above 127 are not
        // taken for control characters.
        std::ranges::replace_if(
            why, [](unsigned char c) { return c < ' '; }, ' ');
        return "error: " + why;
    }
}

} // namespace jade::wire
