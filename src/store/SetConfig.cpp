/*
 * Turns the settings into text and back. Both directions walk the same table of names and member
 * pointers, and a well-formed entry that the table lacks travels through `unknown`, so that
 * reading and then writing does not lose it.
 */
#include "store/SetConfig.h"

#include "utils/Text.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace jade {
namespace {

struct Field {
    std::string_view name;
    int SetConfig::*value;
};

// A new setting needs a row here: without one its line is read into `unknown` and its member keeps
// the default. The order is also the order of writing.
constexpr Field fields[]{
    {"useHpPercent", &SetConfig::useHpPercent},   {"useMpPercent", &SetConfig::useMpPercent},
    {"useHpRandom", &SetConfig::useHpRandom},     {"useHpBack", &SetConfig::useHpBack},
    {"background", &SetConfig::background},       {"sound", &SetConfig::sound},
    {"autoWoldVoice", &SetConfig::autoWoldVoice}, {"autoChat", &SetConfig::autoChat},
    {"autoGuild", &SetConfig::autoGuild},         {"autoArmyVoice", &SetConfig::autoArmyVoice},
    {"autoFriends", &SetConfig::autoFriends},     {"otherPlayers", &SetConfig::otherPlayers},
    {"guildPlayers", &SetConfig::guildPlayers},   {"shieldMonster", &SetConfig::shieldMonster},
    {"shieldPet", &SetConfig::shieldPet},         {"shieldAres", &SetConfig::shieldAres},
    {"shieldWings", &SetConfig::shieldWings},     {"shieldClothes", &SetConfig::shieldClothes},
    {"shieldTitle", &SetConfig::shieldTitle},     {"ecoPro", &SetConfig::ecoPro},
};

bool isName(std::string_view text) {
    // Taking each character as unsigned keeps `isalnum` within its valid range, and the 0x80 test
    // refuses non-ASCII bytes whatever the locale says.
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) {
        return c == '_' || (c < 0x80 && std::isalnum(c));
    });
}

} // namespace

SetConfig SetConfig::parse(std::string_view text) {
    SetConfig config;
    for (const std::string& line : split(text, "\n")) {
        const std::size_t sign = line.find('=');
        if (sign == std::string::npos) continue;
        const std::string name = trim(line.substr(0, sign));
        const std::optional<double> number = toNumber(trim(line.substr(sign + 1)));
        // The negated comparison also refuses NaN, for which `<=` is false. The range makes the
        // cast to `int` below well defined; it applies to unknown names as well.
        if (!isName(name) || !number || !(std::abs(*number) <= std::numeric_limits<int>::max())) continue;

        if (const Field* field = std::ranges::find(fields, name, &Field::name); field != std::end(fields))
            config.*field->value = static_cast<int>(*number);
        else
            config.unknown[name] = *number;
    }
    return config;
}

std::string SetConfig::text() const {
    std::vector<std::string> entries;
    for (const Field& field : fields) entries.push_back(fmt::format("{}={}", field.name, this->*field.value));
    for (const auto& [name, number] : unknown) entries.push_back(name + "=" + numberText(number));
    // Each line after the first starts with a space, which `parse` trims from the name.
    return fmt::format("{}", fmt::join(entries, "\n "));
}

} // namespace jade
