#pragma once

#include "utils/Table.h"

namespace jade {

/// Where a skill can be aimed.
struct SkillAim {
    enum class Mode { LockedTarget = 0, Direction = 1, Point = 2 };

    Mode mode = Mode::LockedTarget;
    int sprite = 0; ///< The marker, below "UI/CrosshairArea/".
    float size = 0;
    ROW_TUPLE(mode, sprite, size)

    bool hasArea() const { return mode != Mode::LockedTarget; }
};

struct SkillRow {
    std::string name, desc;
    int icon = 0;
    double cooldown = 0;           ///< In seconds.
    std::vector<std::int64_t> exp; ///< What each level needs for the next, from level 1.
    std::vector<int> mp;           ///< The cost at each level, from level 1.
    std::vector<int> showAuto;
    Literal attr; ///< What a passive skill gives.
    int job = 0;  ///< Only a skill with 0 is announced when it is learned.
    SkillAim optype;
    int actionID = 0;             ///< The action code that the caster plays.
    std::string attackID;         ///< The cast's effect; empty for none.
    double attackEffectDelay = 0; ///< In seconds.
    std::string attackAudio;

    // For the server: the level that learns it, its reach, its utility and that one's arguments by level.
    int LV = 0, atkLen = 0, u1 = 0;
    std::vector<std::vector<double>> u1Args;

    ROW_FIELDS(name, desc, icon, cooldown, exp, mp, showAuto, attr, job, optype, actionID, attackID,
               attackEffectDelay, attackAudio, LV, atkLen, u1, u1Args)

    bool isPassive() const { return !attr.entries().empty(); }
    bool offersAutoUse() const { return !showAuto.empty() && showAuto.front() == 1; }
    bool isTopLevel(int level) const { return level > std::ssize(exp); }
    /// A level past the list costs as much as the last.
    int manaCost(int level) const {
        const int* cost = atPosition(mp, level);
        return cost ? *cost : mp.empty() ? 0 : mp.back();
    }
    std::string iconPath() const { return "UI/Icon/Skills/" + std::to_string(icon); }
};

/// One effect unit of a skill: a strike, a projectile or a blast. An empty id shows or plays nothing.
struct UtilityRow {
    /// What is struck: one target (1), a circle (2), a rectangle (3) or a sector (4), and its sizes.
    struct Area {
        int type = 1;
        int first = 0, second = 0;
        void readFields(RowReader& reader) {
            reader.field("type", type);
            reader.positional(first, second);
        }
    };

    int actionType = 1;
    std::string flyID;
    double flySpeed = 0; ///< World units a second.
    std::string bombID, bombAudio, hitID;

    // For the server.
    std::string about, cmd;
    Area aoe;

    ROW_FIELDS(actionType, flyID, flySpeed, bombID, bombAudio, hitID, about, cmd, aoe)

    bool fliesInArc() const { return actionType == 2; }
};

struct BuffRow {
    std::string name, describ;
    int iconPath = 0; ///< Below "UI/Icon/buffIcon/".
    std::string cmd;  ///< A key of `excel::BuffCmd`.
    std::vector<double> args;

    // For the server.
    double time = 0;
    bool isGood = true;
    std::vector<int> effectID, state;

    ROW_FIELDS(name, describ, iconPath, cmd, args, time, isGood, effectID, state)
};

/// For the server: what the arguments of a buff command mean.
struct BuffCmdRow {
    std::string name, args, tip;
    std::vector<int> appendArg;
    std::vector<std::string> desc;
    ROW_FIELDS(name, args, tip, appendArg, desc)
};

/// For the server: one step of a monster's script.
struct AiRow {
    int aiBag = 0;
    std::array<Literal, 13> commands;

    void readFields(RowReader& reader) {
        reader.field("aiBag", aiBag);
        for (std::size_t index = 0; index < commands.size(); ++index)
            reader.field("cmd" + std::to_string(index + 1), commands[index]);
    }
};

namespace excel::skill {
inline constexpr Table<int, SkillRow> Skill{"skill/Skill"};
inline constexpr Table<int, UtilityRow> Utility{"skill/Utility"};
} // namespace excel::skill

namespace excel {
inline constexpr Table<int, BuffRow> Buff{"Buff"};
inline constexpr Table<std::string, BuffCmdRow> BuffCmd{"BuffCmd"};
inline constexpr Table<int, AiRow> Ai{"Ai"};
} // namespace excel

} // namespace jade
