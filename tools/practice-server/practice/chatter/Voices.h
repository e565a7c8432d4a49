#pragma once

#include <string_view>
#include <vector>

namespace jade::practice {

/// How one made-up player speaks: the lines that are his alone, and the forms in which he says what the world
/// gives him to talk about. A form names what it takes in braces, and the world fills them with its own
/// names:
///
/// - `{level}`, `{vip}`: his own;
/// - `{map}`, `{boss}`: a boss that stands on that map, of a level that he may fight;
/// - `{monster}`: a monster of that map, of a level that he still hunts;
/// - `{item}`: a piece of his class and level (`sell`, `buy`), or what the boss may drop (`drop`, `ask`,
/// `tell`);
/// - `{asker}`, `{friend}`: another made-up player, who asked him, whom he greets or who greeted him;
/// - `{hello}`: the greeting of the hour;
/// - `{guild}`, `{least}`: his guild, and the level from which it takes members;
/// - `{lord}`, `{firstDay}`, `{days}`: the guild that holds the castle, the server day of the first siege and
/// the
///   days until it.
struct Voice {
    std::string_view name;
    std::vector<std::string_view> own; ///< What he says of himself: his temper, his luck, a joke.
    std::vector<std::string_view> team, grind, sell, buy, drop;
    std::vector<std::string_view> ask, tell; ///< Where an item is to be had, and the answer.
    std::vector<std::string_view> greet, greetBack, recruit;
    /// Questions of his own that another answers, each with its answerer and the answer.
    struct Exchange {
        std::string_view question, answerer, answer;
    };
    std::vector<Exchange> exchanges;
    /// Of the castle: before its first siege, on the day of a siege before it begins, while his guild holds
    /// it, and while another does.
    std::vector<std::string_view> beforeSiege, siegeTonight, castleOurs, castleTheirs;
    std::string_view busy; ///< His answer to a private message.
};

/// Every made-up player's voice. A name without one speaks only of the castle.
const std::vector<Voice>& voices();
const Voice* voiceOf(std::string_view name);

} // namespace jade::practice
