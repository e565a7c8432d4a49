/*
 * Keeps each role's experience and turns gains into levels. Each change of level, by pill, by
 * experience or by command, ends in `announce`, which sends the client the new figures and tells
 * the other features when the level has moved. So the level and the points must both be final
 * before `announce` is called.
 */
#include "practice/features/Levels.h"

#include "practice/features/Usables.h"
#include "store/LevelTables.h"

namespace jade::practice {
namespace {

constexpr std::int64_t largestGain = std::numeric_limits<std::uint32_t>::max();

struct Experience {
    std::int64_t points = 0; ///< Towards the next level.
};

int topLevel() {
    return excel::RoleExp.last().key;
}

// `oldLevel` must be read before the level changes, since `role.level` is taken here as the new
// one.
void announce(Role& role, int oldLevel, std::int64_t gained) {
    role.send(server::roleLvExp{
        .lv = role.level, .exp = role.state<Experience>().points, .oldLv = oldLevel, .addExp = gained});
    if (role.level != oldLevel) tell(LevelChanged{role, oldLevel});
}

/// A pill of so many levels keeps the experience gathered towards the next, as far as the new level needs.
void raiseLevels(Role& role, const Usables::Use& use) {
    require(role.level < topLevel(), "等级已达上限");
    const int oldLevel = role.level;
    // The sum is capped in 64 bits before the cast: at level 58 of 60, three pills of one level
    // give 60.
    role.level = static_cast<int>(
        std::min<std::int64_t>(topLevel(), role.level + use.row.clickClosure.at(1).integer() * use.count));
    std::int64_t& points = role.state<Experience>().points;
    points = std::min(points, excel::RoleExp.at(role.level)->exp);
    announce(role, oldLevel, 0);
}

} // namespace

Levels::Levels() {
    Usables::define("levelUp", raiseLevels);
    listen<LoggingIn>(
        [](const LoggingIn& login) { login.reply.exp = login.role.state<Experience>().points; });
    command("lv N", [](Role& role, Arguments& line) {
        setLevel(role, static_cast<int>(line.number(1, topLevel())));
    });
    command("exp N", [](Role& role, Arguments& line) { gainExp(role, line.number(1, largestGain)); });
}

void Levels::gainExp(Role& role, std::int64_t amount) {
    if (amount > 0) role.send(server::noticeGainExp{.exp = std::min(amount, largestGain)});
    gainExpQuietly(role, amount);
}

void Levels::gainExpQuietly(Role& role, std::int64_t amount) {
    if (amount <= 0) return;
    amount = std::min(amount, largestGain);
    const int oldLevel = role.level;
    // Reads `role.level` afresh at each call, so the loop below pays each level's own price.
    const auto needed = [&] { return excel::RoleExp.at(role.level)->exp; };
    std::int64_t& points = role.state<Experience>().points;
    // If levels 1 and 2 need 100 and 150, then 260 points at level 1 become 160, then 10 at level
    // 3. At the top level the loop stops and the points are held to that level's need.
    for (points += amount; role.level < topLevel() && points >= needed(); ++role.level) points -= needed();
    points = std::min(points, needed());
    announce(role, oldLevel, amount);
}

void Levels::setLevel(Role& role, int level) {
    role.state<Experience>().points = 0;
    // `std::exchange` stores the new level and passes on the old one before `announce` runs.
    announce(role, std::exchange(role.level, level), 0);
}

PRACTICE_FEATURE(Levels)

} // namespace jade::practice
