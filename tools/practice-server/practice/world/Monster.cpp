#include "practice/world/Monster.h"

#include "common/Drop.h"
#include "engine/core/Random.h"
#include "practice/features/Levels.h"
#include "practice/world/Combat.h"
#include "practice/world/Player.h"
#include "practice/world/Things.h"
#include "practice/world/WorldNotices.h"
#include "practice/world/Zone.h"
#include "utils/Text.h"

namespace jade::practice {
namespace {

/// It gives up a foe who is this far from its home, or from its owner.
constexpr double leash = 750;
/// How closely a summoned creature follows, and one that has a place of its own beside its owner.
constexpr double heel = 110, inPlace = 24;
/// A monster has no picture of its death: it goes in a puff, just after the last hit has been shown.
constexpr Ticks corpseTime = 3;
constexpr Ticks shortestPause = ticksOf(2), longestPause = ticksOf(9);
/// How far below a tomb the nearest of its drops lies. A name stands about as high over a figure as the
/// tomb's lines over the tomb, so one who stands this far below keeps a name of two lines under them.
constexpr double belowTomb = 80;

} // namespace

Monster::Monster(std::string id, Point home, Player* owner, std::optional<Strength> strength)
    : Figure(home), monsterId(std::move(id)), row(excel::Monster.at(monsterId)), strength_(strength),
      home_(home), owner_(owner), nextStroll_(now() + Random::instance().between(0, longestPause)) {
    hp_ = maxHp();
}

std::string Monster::claimantName() const {
    return claimant_ ? claimant_->look().name : madeUpClaimant;
}

Player* Monster::master() {
    return owner_.get();
}

bool Monster::isFoeOf(Figure& other) {
    if (owner_) return owner_->isFoeOf(other);
    if (!sharesZoneWith(other) || !other.canBeStruck()) return false;
    const bool isOnPlayersSide = other.master() || static_cast<Monster&>(other).row->isFriend;
    return isOnPlayersSide != row->isFriend;
}

std::int64_t Monster::rollAttack() {
    if (strength_) return strength_->attack;
    return Random::instance().between(row->wugongMin, row->wugongMax);
}

aoi::Record Monster::introduction() const {
    return aoi::AddMonster{id(), monsterId, state(), attributes(), buffBlock(), owner_ ? owner_->id() : 0};
}

void Monster::upkeep() {
    if (owner_.expired() || (owner_ && !owner_->sharesZoneWith(*this))) zone().remove(*this);
}

void Monster::decide() {
    if (owner_) {
        home_ = owner_->position() + beside.value_or(Point{});
        if (distance(position_, home_) > leash) comeBackTo(*owner_);
        // Where the owner stops beside someone, such as an NPC he talks to, it keeps off that one.
        if (beside && !owner_->isMoving() && !zone().hasRoomAt(home_, Zone::figureRoom, this)) {
            home_ = zone().placeBeside(owner_->position(), *beside, this);
            beside = home_ - owner_->position();
        }
    }
    if (foe_ && !keepsFighting(*foe_)) giveUp();
    if (!foe_ && onceEvery(0.5)) foe_ = findFoe();

    if (foe_)
        fight(*foe_);
    else if (!owner_)
        wander();
    else if (approach(home_, beside ? inPlace : heel))
        halt();
}

/// One left far behind, by a teleport, joins its owner at once, and not on whoever stands beside him.
void Monster::comeBackTo(const Player& owner) {
    if (!beside) return placeAt(zone().terrain.randomPoint(home_, {heel, heel}));
    placeAt(zone().placeBeside(owner.position(), *beside, this));
    beside = position_ - owner.position();
    home_ = position_;
}

Figure* Monster::findFoe() {
    if (row->radiusAlert == 0) return nullptr;
    return zone().nearest<Figure>(position_, row->radiusAlert, [this](Figure& figure) {
        const bool isOwnersConcern = !owner_ || owner_->target() == &figure ||
                                     (!figure.master() && static_cast<Monster&>(figure).foe_);
        return isOwnersConcern && keepsFighting(figure);
    });
}

bool Monster::keepsFighting(Figure& foe) {
    return isFoeOf(foe) && !foe.isHidden() && distance(foe.position(), home_) < leash &&
           !(foe.master() && zone().isSafe(foe.position()) && zone().scene->canPK);
}

void Monster::fight(Figure& foe) {
    const std::optional<Point> place = placeToStrike(foe, row->attackDistance);
    if (!(place ? approach(*place, nearPlace) : approach(foe.position(), row->attackDistance))) return;
    if (now() < nextBlow_ || !foe.isFreeForABlow() || row->skill.empty()) return halt();
    const int skillId = row->skill.front();
    nextBlow_ = now() + ticksOf(excel::skill::Skill.at(skillId)->cooldown);
    combat::cast(*this, {.skillId = skillId, .target = foe, .aim = foe.position()});
}

void Monster::giveUp() {
    foe_ = nullptr;
    if (owner_) return;
    claimant_ = nullptr;
    walkTo(home_);
}

void Monster::wander() {
    if (isMoving() || now() < nextStroll_) return;
    nextStroll_ = now() + Random::instance().between(shortestPause, longestPause);
    hp_ = std::min(hp_ + maxHp() / 4, maxHp());
    const Terrain& terrain = zone().terrain;
    walkTo(terrain.reach(position_, terrain.randomPoint(home_, Point{2, 1.4} * row->radiusPatrol)));
}

void Monster::onStruck(Figure& attacker) {
    if (!foe_) foe_ = attacker;
    if (claimant_ || !attacker.master()) return;
    claimant_ = attacker.master();
    for (Player* player : zone().players())
        if (row->isBoss() && player->target() == this)
            player->select(this); // Its head frame names the claimant.
}

void Monster::onKilled(Figure& killer) {
    halt();
    Player* earner = claimant_ && claimant_->sharesZoneWith(*this) ? claimant_.get() : killer.master();
    // Its tomb does not stand on those who fought round it, or its two lines would lie over their names.
    if (returns && row->showTomb) tomb_ = zone().placeNear(position_, this, Zone::tombRoom);
    zone().after(corpseTime, [self = Ref(*this)] {
        if (!self || !self->isOnMap()) return;
        if (self->returns) self->planReturn();
        self->zone().remove(*self);
    });
    if (earner && !owner_) earner->attempt([&] { reward(*earner); });
    if (owner_) tell(FollowerFell{owner_->role(), *this});
}

void Monster::reward(Player& player) {
    Role& role = player.role();
    // The drops of one that leaves a tomb lie wholly below it, so that whoever stands at one to pick it up
    // keeps his name under the two lines over the tomb.
    if (const auto drops = drop::getDrop(static_cast<Job>(role.job), monsterId, true))
        Loot::scatter(zone(), tomb_ ? *tomb_ - Point{0, belowTomb} : position_, *drops, &player,
                      tomb_.has_value());
    const Buff* bonus = player.findBuff("exp");
    Levels::gainExpQuietly(role,
                           truncated(static_cast<double>(row->dropExp) * (bonus ? bonus->argument(0) : 1)));
    tell(MonsterKilled{role, monsterId});
}

void Monster::planReturn() {
    const Ticks wait = ticksOf(row->reviveSec);
    if (tomb_) zone().add<Tomb>(*tomb_, monsterId, wait);
    // It comes back near its home, but clear of whoever stands there, and keeps that home.
    zone().after(wait, [&zone = zone(), id = monsterId, home = home_] {
        Monster& back = zone.add<Monster>(id, zone.roomyPoint(home, Point{2, 2} * heel));
        back.returns = true;
        back.home_ = home;
    });
}

} // namespace jade::practice
