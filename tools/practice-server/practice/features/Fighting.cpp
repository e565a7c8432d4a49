/*
 * Translates what the client asks into one current order on the role's Player. Skill buttons pass
 * through readyPlayer, which checks that the role may act, and then useSkill, which picks between
 * a cast and a fight. Taps choose their order by the kind of thing tapped, and the remaining
 * requests change settings that are kept on the player or in the role's state.
 */
#include "practice/features/Usables.h"
#include "practice/features/World.h"
#include "practice/world/Monster.h"
#include "practice/world/Orders.h"
#include "practice/world/SkillBook.h"
#include "practice/world/Things.h"

#include <numbers>

namespace jade::practice {
namespace {

/// A tap on a player only selects; one on a monster starts the fight too.
void onClick(Role& role, const request::sceneClick& click) {
    Player& player = World::playerOf(role);
    Entity* tapped = player.zone().find(click.objId);
    if (!player.isAlive() || tapped == &player) return;
    // When nothing has the tapped id, the pointer is null and each dynamic_cast gives null too, so
    // the tap does nothing. Tapping a dead figure has no effect either.
    if (auto* figure = dynamic_cast<Figure*>(tapped); figure && figure->isAlive()) {
        player.select(figure);
        // A figure with a master is selected but not attacked, even if it is a foe.
        if (!figure->master() && player.isFoeOf(*figure)) player.setOrder(orders::fight(*figure));
    } else if (auto* loot = dynamic_cast<Loot*>(tapped)) {
        player.setOrder(orders::pickUp(*loot));
    } else if (auto* source = dynamic_cast<Gatherable*>(tapped)) {
        player.setOrder(orders::gather(*source));
    }
}

/// A scroll of several times the experience: the buff of the kills' experience with that factor, in the place
/// of any other.
void multiplyExperience(Role& role, const Usables::Use& use) {
    require(use.count == 1, "一次只能使用一个");
    const double factor = use.row.clickClosure.at(1).number();
    for (const auto& [id, row] : excel::Buff) {
        // The arguments must be exactly the one factor: a factor of 2 matches {2}, but not {2, 5}
        // or {3}.
        if (row->cmd != "exp" || row->args != std::vector{factor}) continue;
        Player& player = World::livingPlayerOf(role);
        // Removing first keeps two factors from running together. It waits until a match is found,
        // so a factor missing from the table costs the role no running buff.
        player.removeBuffs("exp");
        return player.addBuff(id, nullptr);
    }
    fail("no buff multiplies the experience by {}", factor);
}

Point aheadOf(const Player& player, double length) {
    // The way counts eighths of a turn. Way 2 gives a right angle, so a length of 5 lands 5
    // further along the second coordinate.
    const double angle = static_cast<int>(player.way()) * std::numbers::pi / 4;
    return player.position() + Point{std::cos(angle), std::sin(angle)} * length;
}

/// Casts at the point if there is one, else at a foe, else into the air.
void useSkill(Player& player, int skillId, std::optional<Point> aim, Figure* foe) {
    // A skill without reach is cast where the player stands, even when there is a foe.
    const int reach = SkillBook::of(player.role()).active(skillId).row->atkLen;
    // Read before setOrder replaces it, so that a fight under way can be handed to the cast; an
    // order of any other kind is passed as null.
    const OrderPtr fight = player.order() && player.order()->isFighting() ? player.order() : nullptr;
    if (reach == 0 || aim)
        player.setOrder(orders::cast(skillId, aim, fight));
    else if (foe)
        player.setOrder(orders::fight(*foe, skillId));
    else
        player.setOrder(orders::cast(skillId, aheadOf(player, reach)));
}

/// A client that uses a skill forgets its stick's direction and may never report its release.
Player& readyPlayer(Role& role, std::int64_t skillId) {
    Player& player = World::livingPlayerOf(role);
    // Comes before the readiness check, so steering ends even when the skill is then refused.
    if (player.order() && player.order()->isSteering()) player.setOrder(nullptr);
    // The plain strike skips the check; for any other skill a refusal here leaves no new order
    // behind.
    if (skillId != SkillBook::plainStrikeOf(role)) SkillBook::of(role).requireReady(player, skillId);
    return player;
}

void useOnFoe(Role& role, std::int64_t skillId) {
    Player& player = readyPlayer(role, skillId);
    // chooseFoe may find nobody, and useSkill then casts at a point ahead of the player.
    useSkill(player, static_cast<int>(skillId), std::nullopt, player.chooseFoe());
}

void onUseAimed(Role& role, const request::skillUse& use) {
    Player& player = readyPlayer(role, use.skillId);
    // A living or dead figure found under the target id outweighs the point sent along. Without
    // one the point is always set, so this path never falls back to casting straight ahead.
    auto* foe = dynamic_cast<Figure*>(player.zone().find(use.targetId));
    useSkill(player, static_cast<int>(use.skillId),
             foe ? std::nullopt : std::optional(Point::of(use.tx, use.tz)), foe);
}

void onSwitchTarget(Role& role, const request::skillSwitchSelectTarget& request) {
    Player& player = World::playerOf(role);
    // Set before chooseFoe is called, so the choice can follow the new preference. Clearing the
    // selection first leaves nothing selected when there is no foe.
    player.prefersPlayers = request.type == 1;
    player.select(nullptr);
    if (Figure* foe = player.chooseFoe()) player.select(foe);
}

void onHunt(Role& role, const request::skillHunt& request) {
    Player& player = World::playerOf(role);
    // Hunting starts with no earlier order in the way. A dead player's request to start switches
    // hunting off instead.
    player.setOrder(nullptr);
    player.setHunting(request.type == 1 && player.isAlive());
}

void sendPkMode(Role& role) {
    role.send(server::scenePkMode{.mode = static_cast<int>(World::playerOf(role).pkMode)});
}

void onPkMode(Role& role, const request::scenePkMode& request) {
    const auto mode = static_cast<PkMode>(request.mode);
    // The number comes from the client, so it is checked against both ends of the enum before it
    // is stored.
    require(mode >= PK_PEACE && mode <= PK_ALL, "没有这种攻击模式");
    World::playerOf(role).pkMode = mode;
    sendPkMode(role);
}

void onSetPick(Role& role, const request::setupSetPick& request) {
    // Assigns through the base type, which replaces only the message's fields and leaves the rest
    // of PickSettings as it was. The values go by position and must follow the message's field
    // order.
    static_cast<server::setupPickInfo&>(role.state<PickSettings>()) = {
        request.quality, request.pickEquip, request.pickMedicine, request.pickMoney, request.pickOther};
}

} // namespace

/// Turns taps and the attack buttons into a player's orders.
class Fighting : public Feature<Fighting> {
public:
    Fighting() {
        on<request::sceneClick>(onClick);
        on<request::skillUseMain>([](Role& role) { useOnFoe(role, SkillBook::plainStrikeOf(role)); });
        on<request::skillLock>(
            [](Role& role, const request::skillLock& use) { useOnFoe(role, use.skillId); });
        on<request::skillUse>(onUseAimed);
        on<request::skillSwitchSelectTarget>(onSwitchTarget);
        on<request::skillHunt>(onHunt);
        on<request::scenePkMode>(onPkMode);
        on<request::scenePkModeQuery>(sendPkMode);
        on<request::setupSetPick>(onSetPick);
        on<request::setupPickInfo>(
            [](Role& role) { role.send(server::setupPickInfo(role.state<PickSettings>())); });

        Usables::define("double", multiplyExperience);
        command("buff ID [SECONDS]", [](Role& role, Arguments& line) {
            // The range keeps the id small enough for the cast to int below. Without a second
            // number the buff lasts 30 seconds, and at most 86400, a full day.
            const std::int64_t id = line.number(1, 100'000);
            require(excel::Buff.contains(id), "没有这种状态");
            World::livingPlayerOf(role).addBuff(static_cast<int>(id), nullptr, line.number(1, 86'400, 30));
        });
    }
};

PRACTICE_FEATURE(Fighting)

} // namespace jade::practice
