#pragma once

#include "practice/Feature.h"

#include <map>
#include <set>

namespace jade::practice {

/// The castle siege, from eight to nine in the evening of each day from its first, and the worship of the
/// castle's lord. The guilds that applied for a siege, and the lord's, fight for the palace: when only one of
/// them has members in it, that one occupies it, and the one that holds it at nine takes the castle. The
/// made-up guilds storm it at their times, but only while no real player of the siege stands in it. Those of
/// the guild that holds the castle carry its name with a mark of the royal house over their heads.
class Siege : public Feature<Siege> {
public:
    Siege();

    /// The server day of the first siege, as the calendar's row of the siege has it.
    static int firstDay();
    /// The guild that holds the castle: none on a new server, until its first siege is over.
    static std::string lord();

private:
    void sendLord(Role& role);
    void sendApplication(Role& role);
    void sendAttackers(Role& role);
    void apply(Role& role);
    void worship(Role& role, const request::worshipWorship& request);
    /// Those who attack in the siege of that day: the made-up guilds and those that applied for it, less the
    /// lord's.
    std::vector<std::string> attackersOn(int day) const;

    /// Ends the sieges whose hour is over, and begins the one whose hour has come.
    void keepTime();
    bool isInTheSiege(const std::string& guild) const;
    /// The guilds of the siege under way whose living members stand in the palace.
    std::set<std::string> presentInThePalace() const;
    void watchThePalace();
    /// The made-up guilds storm the palace at their times until then, and fail while real players of the
    /// siege stand in it.
    void storm(const std::set<std::string>& present, std::int64_t until);
    void occupy(std::string guild, std::int64_t since);
    /// Tells one role, or everyone, who holds the palace and since when.
    void tellHolder(Role* role) const;
    /// At the end of a siege won by that guild: its leader becomes the castle's lord and takes his blade from
    /// the one before him, and everyone of the guild has the prize of his place by mail.
    void reward(const std::string& guild);

    std::map<int, std::vector<std::string>> applications_; ///< By the server day of the siege.
    std::string lord_;
    Ref<Role> lordRole_; ///< Who holds the lord's blade, if a real role does.
    int foughtUpTo_ = 0; ///< The last server day whose siege is over.
    int fightingOn_ = 0; ///< The server day of the siege under way, or 0.
    std::string holder_; ///< Of the palace, in the siege under way.
    std::int64_t heldSince_ = 0;
    std::size_t assaults_ = 0; ///< Of the made-up guilds, made in the siege under way.
};

} // namespace jade::practice
