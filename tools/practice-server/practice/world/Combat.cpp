/*
 * Carries a skill from its cast to the hit points it costs. A cast becomes a Blow that starts the
 * caster's motion, waits out the wind-up, perhaps flies, and then lands, each delay being a zone
 * timer that holds its own copy of the Blow. Landing summons a creature, leaves ground magic,
 * gives a buff or strikes the foes in the area. Caster and target may change or vanish between
 * steps, so these are checked again as the blow goes on. The dice and the defence come last, in
 * strike(), which also works without a Blow.
 */
#include "practice/world/Combat.h"

#include "engine/core/Random.h"
#include "practice/world/Monster.h"
#include "practice/world/Player.h"
#include "practice/world/Things.h"
#include "practice/world/Zone.h"
#include "utils/Text.h"

#include <numbers>

namespace jade::practice::combat {
namespace {

using Visual = aoi::AddSkillMagic::Type;

enum AreaType { oneTarget = 1, circle, rectangle, sector };

constexpr double castSeconds = 0.45, windUpSeconds = 0.2;
constexpr double dodgeChance = 0.05, criticalPower = 1.8, chargedPower = 1.5;
/// The defence that halves a blow.
constexpr double halvingDefence = 200;
/// A figure is struck when the area comes this near to its middle.
constexpr double bodyRadius = 20;
constexpr double knockBack = 110;

/// One cast on its way.
class Blow {
public:
    // Levels count from 1, and at() throws for one without a row of arguments. The first argument,
    // the power, is required; the second is optional.
    Blow(Figure& caster, const Cast& cast)
        : caster_(caster), cast_(cast), origin_(caster.position()),
          skill_(excel::skill::Skill.at(cast.skillId)), utility_(excel::skill::Utility.at(skill_->u1)) {
        const std::vector<double>& arguments = skill_->u1Args.at(static_cast<std::size_t>(cast.level - 1));
        power_ = arguments.at(0);
        extra_ = arguments.size() > 1 ? static_cast<int>(arguments[1]) : 0;
    }

    void begin() {
        if (utility_->cmd == "dash")
            caster_->slide(ACTION_DASH, (cast_.aim - origin_).scaledTo(skill_->atkLen));
        else
            caster_->perform(static_cast<Action>(skill_->actionID), cast_.aim, castSeconds);
        if (utility_->cmd != "buff") caster_->removeBuffs("hide");
        // The charge is spent only by a skill that has power, and before the timer copies the
        // Blow, so the later steps keep the raised figure: 2 becomes 3.
        if (caster_->findBuff("changeSkill") && power_ > 0) {
            power_ *= chargedPower;
            caster_->removeBuffs("changeSkill");
        }
        showVisual(Visual::Cast, cast_.skillId);
        // The lambda owns a copy because the Blow made in cast() is gone when the timer fires.
        caster_->zone().after(ticksOf(windUpSeconds), [blow = *this]() mutable { blow.release(); });
    }

private:
    bool isCasterThere() const { return caster_ && caster_->canBeStruck(); }

    // A target that has left the zone leaves the aim at its last known place.
    void followTarget() {
        if (cast_.target && cast_.target->sharesZoneWith(*caster_)) cast_.aim = cast_.target->position();
    }

    void release() {
        if (!isCasterThere()) return;
        if (utility_->flyID.empty()) return land();
        followTarget();
        showVisual(Visual::Flight, skill_->u1);
        // Flight time is measured from where the cast began, even if the caster has moved since:
        // 300 at a speed of 600 takes half a second.
        caster_->zone().after(ticksOf(distance(origin_, cast_.aim) / utility_->flySpeed),
                              [blow = *this]() mutable { blow.land(); });
    }

    void land() {
        if (!isCasterThere()) return;
        // A dash keeps its first aim, since the caster's slide was set by it.
        if (utility_->cmd != "dash") followTarget();
        if (!utility_->bombID.empty()) showVisual(Visual::Impact, skill_->u1);
        if (utility_->cmd == "summon") return summon();

        const bool leavesMagic = utility_->cmd == "groundMagic";
        // For ground magic the second argument is no buff id, so it must not be looked up as one.
        // A good buff goes to the caster, any other to those struck.
        const RowPtr<BuffRow> buff = leavesMagic ? nullptr : excel::Buff.find(extra_);
        if (leavesMagic) caster_->zone().add<GroundMagic>(cast_.aim, extra_, *caster_);
        if (buff && buff->isGood) caster_->addBuff(extra_);
        if (utility_->cmd != "buff") hitAll(buff && !buff->isGood);
    }

    void hitAll(bool givesBuff) {
        bool hasHit = false;
        for (Figure* victim : caster_->zone().all<Figure>()) {
            if (!covers(*victim) || !caster_->isFoeOf(*victim)) continue;
            const bool isBystander = cast_.target && cast_.target != victim;
            strike(*caster_, *victim, power_,
                   {.utilityId = skill_->u1,
                    .isSide = isBystander && utility_->aoe.type == sector,
                    .isSpacing = isBystander && utility_->aoe.type == rectangle});
            hasHit = true;
            // The strike may have killed the victim, and then it gets neither buff nor push.
            if (!victim->canBeStruck()) continue;
            if (givesBuff) victim->addBuff(extra_, caster_.get());
            if (utility_->cmd == "dash")
                victim->slide(ACTION_HIT_BACK, (cast_.aim - origin_).scaledTo(knockBack));
        }
        // An impact brings its own sound.
        if (hasHit && utility_->bombID.empty() && !utility_->bombAudio.empty())
            caster_->show(aoi::Audio{caster_->id(), skill_->u1, aoi::Audio::Type::UtilityImpact});
    }

    // The chosen target counts as covered wherever it stands; the shape decides only for others.
    // With the aim along x, an offset of (30, 40) gives 30 along and 40 aside.
    bool covers(const Figure& figure) const {
        if (cast_.target == &figure) return true;
        const UtilityRow::Area& area = utility_->aoe;
        const Point ahead = (cast_.aim - origin_).scaledTo(1), offset = figure.position() - origin_;
        const double along = offset.dot(ahead), aside = (offset - ahead * along).length();
        switch (area.type) {
        case circle: return distance(figure.position(), cast_.aim) <= area.first + bodyRadius;
        case rectangle:
            return along >= 0 && along <= area.first + bodyRadius && aside <= area.second / 2.0 + bodyRadius;
        // The second figure is the full angle in degrees, hence 360 for half of it in radians. A
        // sector of 90 reaches 45 degrees to each side, so the offset (30, 40), at about 53, is
        // outside.
        case sector:
            return offset.length() <= area.first + bodyRadius &&
                   std::atan2(aside, along) <= area.second * std::numbers::pi / 360;
        default: return false;
        }
    }

    /// The new creature takes the place of the last.
    void summon() const {
        Zone& zone = caster_->zone();
        for (Monster* monster : zone.all<Monster>())
            if (monster->master() == caster_->master() && monster->row->quality == MonsterQuality::Pet)
                zone.remove(*monster);
        zone.add<Monster>(fmt::format("monster_skill_ds_5_{}", cast_.level),
                          zone.placeNear(origin_ + Point{64, 0}), caster_->master());
    }

    void showVisual(Visual type, int rowId) const {
        caster_->show(aoi::AddSkillMagic{caster_->id(), rowId, type, origin_.x, origin_.z, cast_.aim.x,
                                         cast_.aim.z, cast_.target ? cast_.target->id() : 0});
    }

    Ref<Figure> caster_;
    Cast cast_;
    Point origin_;
    // Must stay declared before utility_, whose initializer reads it.
    RowPtr<SkillRow> skill_;
    RowPtr<UtilityRow> utility_;
    double power_ = 0;
    int extra_ = 0; ///< A buff, or the effect of ground magic.
};

} // namespace

void cast(Figure& caster, const Cast& cast) {
    // Marked at the cast, not at the landing, so that monsters hold back their own blows at this
    // target meanwhile.
    if (cast.target) cast.target->expectBlow();
    Blow(caster, cast).begin();
}

void strike(Figure& attacker, Figure& victim, double power, aoi::SkillHit marks) {
    Random& random = Random::instance();
    marks.isDodge = random.fraction() < dodgeChance;
    // A dodged blow is never critical.
    marks.isCritical = !marks.isDodge && random.fraction() < attacker.criticalChance();
    const double force =
        static_cast<double>(attacker.rollAttack()) * power * (marks.isCritical ? criticalPower : 1);
    // Defence 0 lets everything through, 200 a half and 600 a quarter. An attack of 100 at power
    // 1.5 against 200 makes 75, sent as -75 because suffer() adds it.
    const double share = halvingDefence / (halvingDefence + static_cast<double>(victim.defence()));
    // However strong the defence, a blow that isn't dodged is sent as at least 1.
    marks.hp = marks.isDodge ? 0 : -std::max<std::int64_t>(truncated(force * share), 1);
    victim.suffer(attacker, marks);
}

} // namespace jade::practice::combat
