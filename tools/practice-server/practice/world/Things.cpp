/*
 * Gives loot, gatherables, burning ground and tombs their behaviour on a map. The fleeting ones
 * are removed by their own act once their time is up, while a gatherable that grows again leaves a
 * task with the zone that adds a new one. Several methods go on using their members after removing
 * themselves, which works because the zone holds removed entities until the end of its tick.
 */
#include "practice/world/Things.h"

#include "common/Drop.h"
#include "practice/features/Bag.h"
#include "practice/world/Combat.h"
#include "practice/world/Player.h"
#include "practice/world/Zone.h"

#include <numbers>

namespace jade::practice {
namespace {

constexpr Ticks lootLifetime = ticksOf(120), lootKeptForOwner = ticksOf(30);
/// Loot is laid on a spiral, each piece this angle further round, which spreads any number evenly.
constexpr double goldenAngle = 2.39996, lootSpacing = 46;

constexpr Ticks magicLifetime = ticksOf(5);
constexpr double magicRadius = 90, magicPower = 0.4;
constexpr int burningBuff = 307;

} // namespace

void Fleeting::act() {
    if (now() >= endsAt_) zone().remove(*this);
}

void Loot::scatter(Zone& zone, Point centre, const RewardList& items, Player* owner, bool belowOnly) {
    // Below only, the spiral's upper half is turned down, and the spiral is widened to leave each piece the
    // room that it has in the whole round.
    const double spacing = belowOnly ? lootSpacing * std::numbers::sqrt2 : lootSpacing;
    double turn = 0;
    for (const RewardItem& item : items) {
        // The first piece lies on the centre itself. The distance grows with the square root of
        // the turn, so turn 4 lies at 2 * 46 = 92 in the full round, and each piece gets about the
        // same area.
        Point offset =
            Point{std::cos(turn * goldenAngle), std::sin(turn * goldenAngle)} * (spacing * std::sqrt(turn));
        if (belowOnly) offset.z = -std::abs(offset.z);
        // A spot inside a wall is moved to free ground, where the piece can be reached.
        zone.add<Loot>(zone.terrain.nearestFree(centre + offset), centre, item, owner);
        ++turn;
    }
}

Loot::Loot(Point point, Point source, RewardItem content, Player* owner)
    : Fleeting(point, lootLifetime), item(std::move(content)), source_(source), owner_(owner) {}

bool Loot::isFreeTo(const Player& player) const {
    return !owner_ || owner_ == &player || now() >= fellAt_ + lootKeptForOwner;
}

void Loot::giveTo(Player& player) {
    require(isFreeTo(player), "该物品暂时属于其他玩家");
    Role& role = player.role();
    // The bag comes first: if it refuses, the loot must still be lying there.
    Bag::give(role, item.itemId, item.cnt, item.bind);
    zone().remove(*this);
    role.send(server::rolePick{.itemId = item.itemId});
    tell(PickedUp{role, item.itemId, item.cnt});
}

aoi::Record Loot::introduction() const {
    return aoi::AddDrop{id(), item.itemId, item.cnt, fellAt_, source_.x, source_.z, position_.x, position_.z};
}

Gatherable::Gatherable(std::string id, Point point)
    : Entity(point), collectId(std::move(id)), row(excel::Collect.at(collectId)) {}

void Gatherable::yieldTo(Player& player) {
    Role& role = player.role();
    for (const RewardItem& item :
         drop::getDrop(static_cast<Job>(role.job), collectId).value_or(RewardList{})) {
        Bag::give(role, item.itemId, item.cnt, item.bind);
        role.send(server::rolePick{.itemId = item.itemId});
    }
    // Without a time to revive, the object stays and can be gathered again.
    if (row->reviveSec > 0) {
        // The task copies the id and the point, since this object will be gone when it runs. It
        // has to be set up before the removal, which takes the zone away from the object.
        zone().after(ticksOf(row->reviveSec), [&zone = zone(), id = collectId, point = position_] {
            zone.add<Gatherable>(id, point);
        });
        zone().remove(*this);
    }
    tell(Gathered{role, collectId});
}

aoi::Record Gatherable::introduction() const {
    return aoi::AddCollect{id(), collectId,
                           aoi::StateBlock::at(position_.x, position_.z, Way::Down, ACTION_COLLECT_NORMAL)};
}

GroundMagic::GroundMagic(Point centre, std::int64_t effectId, Figure& caster)
    : Fleeting(centre, magicLifetime), effectId_(effectId), caster_(caster) {}

void GroundMagic::act() {
    // The patch dies with its caster's presence: it needs the caster for telling foes and for
    // striking.
    if (!caster_ || !caster_->sharesZoneWith(*this)) return zone().remove(*this);
    // Strikes fall on ticks that are whole seconds of the world's clock, not of the patch's own
    // age.
    if (onceEvery(1))
        for (Figure* figure : zone().all<Figure>()) {
            if (distance(figure->position(), position_) > magicRadius || !caster_->isFoeOf(*figure)) continue;
            figure->addBuff(burningBuff, caster_.get());
            combat::strike(*caster_, *figure, magicPower);
        }
    // Comes last, because it may take the patch off the map, and the strikes above need the zone.
    Fleeting::act();
}

aoi::Record GroundMagic::introduction() const {
    return aoi::AddMagic{.id = id(), .x = position_.x, .z = position_.z, .effectID = effectId_};
}

aoi::Record Tomb::introduction() const {
    // The time is what remains when the tomb is introduced: one of 60 seconds first seen after 20
    // is sent with 40.
    return aoi::AddTomb{id(), monsterId_, 0, position_.x, position_.z, (endsAt_ - now()) / frameRate};
}

} // namespace jade::practice
