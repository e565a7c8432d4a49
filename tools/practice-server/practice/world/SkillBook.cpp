/*
 * Keeps, as part of each role's state, the skills of its class with their level, experience and
 * cooldown, and decides which to cast. A hunt asks chooseFor for an id and hands it to cast, which
 * pays the mana, starts the cooldown, passes the blow to combat and counts it as practice. Casting
 * does not test readiness itself, so requireReady, isReady or chooseFor has to come first.
 */
#include "practice/world/SkillBook.h"

#include "practice/world/Monster.h"
#include "practice/world/Player.h"
#include "practice/world/Zone.h"

#include <ranges>

namespace jade::practice {
namespace {

constexpr int expPerCast = 10;

/// The warrior's skills are numbered in the twenties, the mage's in the thirties, the taoist's in the
/// forties.
bool isOfClass(int skillId, int job) {
    // For job 1 this accepts ids 20 to 29, since 20 / 10 and 29 / 10 both give 2.
    return skillId / 10 == job + 1;
}

bool isOfUse(Player& player, const SkillRow& skill) {
    const std::string& command = excel::skill::Utility.at(skill.u1)->cmd;
    if (command == "summon")
        return std::ranges::none_of(player.zone().all<Monster>(), [&](Monster* monster) {
            // Only a pet of the player's own stands in the way of another summons.
            return monster->master() == &player && monster->row->quality == MonsterQuality::Pet;
        });
    if (command != "buff") return true;
    const std::string& effect = excel::Buff.at(static_cast<int>(skill.u1Args.at(0).at(1)))->cmd;
    // A buff that still runs is not renewed. The recovering one also waits for a wound: with 100
    // maximum health it is used from 74 downwards, not at 75.
    return !player.findBuff(effect) && (effect != "recoverHpMp" || player.hp() < player.maxHp() * 3 / 4);
}

} // namespace

SkillBook& SkillBook::of(Role& role) {
    SkillBook& book = role.state<SkillBook>();
    // An id of 0 marks a book that was never filled. Later calls skip this, so levels and
    // cooldowns survive.
    if (book.plainStrikeId_ == 0) {
        book.plainStrikeId_ = plainStrikeOf(role);
        book.plainStrike_ = {.row = excel::skill::Skill.at(book.plainStrikeId_), .level = 1};
        for (const auto& [id, row] : excel::skill::Skill)
            if (isOfClass(id, role.job)) book.skills_[id] = {.row = row, .isAutomatic = row->offersAutoUse()};
    }
    return book;
}

int SkillBook::plainStrikeOf(const Role& role) {
    return role.job;
}

SkillBook::Entry& SkillBook::active(std::int64_t skillId) {
    if (skillId == plainStrikeId_) return plainStrike_;
    // The range is tested before narrowing, or a huge id could wrap round to that of a learned
    // skill.
    const auto found = std::in_range<int>(skillId) ? skills_.find(static_cast<int>(skillId)) : skills_.end();
    require(found != skills_.end() && found->second.level > 0, "尚未学会该技能");
    require(!found->second.row->isPassive(), "被动技能无需施放");
    return found->second;
}

void SkillBook::requireReady(const Player& player, std::int64_t skillId) {
    const Entry& skill = active(skillId);
    require(now() >= skill.readyAt, "技能冷却中");
    require(player.mp() >= skill.row->manaCost(skill.level), "魔法值不足");
}

bool SkillBook::isReady(const Player& player, int skillId) {
    const Entry& skill = active(skillId);
    return now() >= skill.readyAt && player.mp() >= skill.row->manaCost(skill.level);
}

int SkillBook::chooseFor(Player& player) {
    // The map is sorted by id, so walking it backwards tries the highest id first.
    for (const auto& [id, skill] : skills_ | std::views::reverse)
        if (skill.level > 0 && skill.isAutomatic && isReady(player, id) && isOfUse(player, *skill.row))
            return id;
    return plainStrikeId_;
}

void SkillBook::cast(Player& player, int skillId, Figure* target, Point aim) {
    Entry& skill = active(skillId);
    player.spendMana(skill.row->manaCost(skill.level));
    const Ticks cooldown = ticksOf(skill.row->cooldown);
    skill.readyAt = now() + cooldown;
    combat::cast(player, {skillId, skill.level, target, aim});
    if (skillId == plainStrikeId_) return;
    player.role().send(server::skillCd{.skillID = skillId, .leftTime = cooldown * 1000 / frameRate});
    practise(player.role(), skill);
}

void SkillBook::practise(Role& role, Entry& skill) const {
    if (skill.row->isTopLevel(skill.level)) return;
    skill.exp += expPerCast;
    if (skill.exp < *atPosition(skill.row->exp, skill.level)) return;
    // Surplus experience is dropped. If 25 were needed, the third cast would bring 30, and the
    // next level would start from 0, not 5.
    skill.exp = 0;
    ++skill.level;
    sendList(role);
}

void SkillBook::sendList(const Role& role) const {
    server::skillQuery message;
    for (const auto& [id, skill] : skills_)
        message.list.push_back(
            {.skillID = id, .level = skill.level, .exp = skill.exp, .open = skill.isAutomatic});
    role.send(message);
}

} // namespace jade::practice
