#pragma once

#include "practice/world/Combat.h"

namespace jade::practice {

class Role;

/// What a role knows of its class's skills. They are learned by level, and improve with use.
class SkillBook {
public:
    struct Entry {
        RowPtr<SkillRow> row;
        int level = 0; ///< 0 until it is learned.
        std::int64_t exp = 0;
        bool isAutomatic = false; ///< The hunt uses it.
        Ticks readyAt = 0;
    };

    static SkillBook& of(Role& role);
    /// The skill of the main attack button. Its id is that of the class.
    static int plainStrikeOf(const Role& role);

    /// By skill id, without the plain strike.
    std::map<int, Entry>& skills() { return skills_; }
    /// Refuses a skill that is not learned, or cannot be cast.
    Entry& active(std::int64_t skillId);
    /// Also refuses while it is cooling down, or the mana is short.
    void requireReady(const Player& player, std::int64_t skillId);
    bool isReady(const Player& player, int skillId);
    /// The strongest automatic skill that is ready and of use now, or else the plain strike.
    int chooseFor(Player& player);

    /// Pays for the skill, and casts it.
    void cast(Player& player, int skillId, Figure* target, Point aim);
    void sendList(const Role& role) const;

private:
    void practise(Role& role, Entry& skill) const;

    int plainStrikeId_ = 0;
    Entry plainStrike_;
    std::map<int, Entry> skills_;
};

} // namespace jade::practice
