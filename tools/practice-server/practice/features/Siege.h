#pragma once

#include "practice/Feature.h"

namespace jade::practice {

/// The castle siege, between guilds of made-up players, and the worship of its lord.
class Siege : public Feature<Siege> {
public:
    Siege();

    /// The server day of the first siege, as the calendar's row of the siege has it.
    static int firstDay();
    /// The guild that holds the castle: none on a new server, until its first siege is over.
    static std::string lord();

private:
    void sendLord(Role& role) const;
    void sendApplication(Role& role) const;
    void sendAttackers(Role& role) const;
    void apply(Role& role);
    void worship(Role& role, const request::worshipWorship& request);
    /// Those who attack in the next siege: the guilds that applied, less the lord's.
    std::vector<std::string> attackers() const;

    std::vector<std::string> applicants_{"月牙泉", "玉门镖局", "听雨楼", "烈火堂"};
};

} // namespace jade::practice
