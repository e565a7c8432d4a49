#pragma once

#include <map>
#include <string>
#include <string_view>

namespace jade {

/// The settings that the device keeps, and their form in its file: a line "name=number" for each.
struct SetConfig {
    /// A line that cannot be read is skipped, which leaves its setting at the default.
    static SetConfig parse(std::string_view text);
    std::string text() const;

    int useHpPercent = 50, useMpPercent = 50, useHpRandom = 0, useHpBack = 0;
    int background = 1, sound = 1;
    int autoWoldVoice = 1, autoChat = 1, autoGuild = 1, autoArmyVoice = 1, autoFriends = 1;
    int otherPlayers = 0, guildPlayers = 0, shieldMonster = 0, shieldPet = 0, shieldAres = 0;
    int shieldWings = 0, shieldClothes = 0, shieldTitle = 0;
    int ecoPro = 0;
    /// What another version of the client has stored. It is written back.
    std::map<std::string, double> unknown;
};

} // namespace jade
