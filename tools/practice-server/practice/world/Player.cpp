/*
 * Keeps a role's figure in step with the role and drives what it does in the world. upkeep() reads
 * look and level anew, restores health and mana and drops a lost target; decide() then has the
 * present order to run, or fetches the next one for a hunter. Blows and death arrive through
 * onStruck and onKilled. What the client must know goes out through the role, and what other
 * features must know goes out by tell().
 */
#include "practice/world/Player.h"

#include "engine/core/Random.h"
#include "practice/features/Attributes.h"
#include "practice/world/Monster.h"
#include "practice/world/Orders.h"
#include "practice/world/Zone.h"
#include "store/Attributes.h"
#include "utils/DefineTables.h"

namespace jade::practice {
namespace {

constexpr Constant<int> roleSpeed{"roleSpeed"};
// Rates are counted in ten-thousandths, so 2500 adds a quarter.
constexpr double wholeRate = 10000;
constexpr double baseCriticalChance = 0.12;
/// The attack buttons look this far for a foe, and a selection holds up to twice as far.
constexpr double foeRadius = 560;
/// Health comes back quickly to one who has not been struck for this long.
constexpr Ticks calmAfter = ticksOf(5);
/// By sex, for a role that wears no armour.
constexpr std::array<std::string_view, 2> plainBodies{"10005", "10006"};

} // namespace

Player::Player(Role& role) : Figure(Point{}), role_(role), level_(role.level) {
    dress();
    // maxHp() is virtual, but during construction the call stays with this class, whatever a
    // derived class overrides.
    hp_ = maxHp();
    mp_ = totals().maxMp;
}

const jade::AttrBlock& Player::totals() const {
    return Attributes::of(*role_);
}

// With another order to follow, a running player is not stopped in between; only gathering is
// broken off. The hunt is left on, so it resumes when the order has ended.
void Player::setOrder(std::shared_ptr<Order> order) {
    order_ = std::move(order);
    if (!order_ || state().action == ACTION_COLLECT) halt();
}

void Player::rest() {
    setOrder(nullptr);
    setHunting(false);
}

// The quarry is replaced even when the hunt is already on, and counts from the next choice of
// prey. The client hears only of a change between on and off.
void Player::setHunting(bool isOn, std::string quarry) {
    quarry_ = std::move(quarry);
    if (std::exchange(isHunting_, isOn) != isOn) role_->send(server::skillHunt{.type = isOn});
}

void Player::select(Figure* figure) {
    target_ = figure;
    // An id of 0 tells the client that nobody is selected. Only players and monsters add details
    // to the id.
    server::skillSelectedTarget choice{.id = figure ? figure->id() : 0};
    if (const auto* other = dynamic_cast<Player*>(figure)) {
        choice.level = other->role().level;
        choice.sex = other->role().sex;
        choice.name = other->role().name;
        choice._id = other->role().id;
    } else if (const auto* monster = dynamic_cast<Monster*>(figure)) {
        choice.level = monster->row->level;
        choice.name = monster->claimantName();
    }
    role_->send(choice);
}

Figure* Player::chooseFoe() {
    // A selected foe is taken without asking whether it is hidden or near; upkeep() drops it when
    // it is too far away.
    if (target_ && isFoeOf(*target_)) return target_.get();
    const auto isSeenFoe = [this](Figure& figure) { return isFoeOf(figure) && !figure.isHidden(); };
    Figure* player = zone().nearest<Player>(position_, foeRadius, isSeenFoe);
    Figure* monster = zone().nearest<Monster>(position_, foeRadius, isSeenFoe);
    // Without the preference a monster 500 away is chosen over a player 100 away; the player is
    // taken only if there is no monster.
    return player && (prefersPlayers || !monster) ? player : monster;
}

void Player::restore(std::int64_t health, std::int64_t mana) {
    if (!isAlive()) return;
    heal(health);
    mp_ = std::min(mp_ + mana, totals().maxMp);
}

void Player::recover() {
    // Noted before the health is refilled, so that it tells how the figure was when the call came.
    const bool wasDead = !isAlive();
    hp_ = maxHp();
    mp_ = totals().maxMp;
    if (!wasDead) return;
    order_ = nullptr;
    placeAt(position_);
}

void Player::sendBuffs() const {
    server::buffQuery message;
    // A buff past its end is sent with no time left, not with a negative time.
    for (const Buff& buff : buffs())
        message.list.push_back({.id = buff.id, .time = std::max<Ticks>(buff.until - now(), 0) / frameRate});
    role_->send(message);
}

std::int64_t Player::maxHp() const {
    return totals().maxHp;
}

int Player::baseSpeed() const {
    // With a roleSpeed of 200 and a perSpeed of 2500 this gives 250; fractions are cut off.
    return static_cast<int>(roleSpeed() * (1 + static_cast<double>(totals().perSpeed) / wholeRate));
}

bool Player::isFoeOf(Figure& other) {
    if (!sharesZoneWith(other) || !other.canBeStruck()) return false;
    // A player is its own master and an owned monster counts as its owner, so neither the player
    // nor its own followers are foes.
    if (const Player* side = other.master()) return side != this && isAtWarWith(*side);
    // A figure that can be struck and has no master must be a Monster, or this cast is undefined.
    // A new kind of figure has to keep to that.
    return !static_cast<Monster&>(other).row->isFriend;
}

// Judged by this player's mode alone, so one may be at war with another who is at peace.
bool Player::isAtWarWith(const Player& other) const {
    if (!zone().scene->canPK || zone().isSafe(position_) || zone().isSafe(other.position_)) return false;
    const auto differ = [&](std::string Look::*band) {
        // Having no team or guild makes everyone differ: two players with an empty teamId are foes
        // under PK_TEAM.
        return (look_.*band).empty() || look_.*band != other.look_.*band;
    };
    switch (pkMode) {
    case PK_PEACE: return false;
    case PK_TEAM: return differ(&Look::teamId);
    case PK_GUILD: return differ(&Look::guildName);
    case PK_CAMP: return look_.camp != other.look_.camp;
    case PK_ALL: break;
    }
    return true;
}

std::int64_t Player::rollAttack() {
    const Property& attack = attackProperty(static_cast<Job>(role_->job));
    const std::int64_t least = attack.of(totals());
    // depend() gives the upper end and must not be null. If it lies below the lower end, as with
    // 120 and 100, the roll is 120.
    return Random::instance().between(least, std::max(least, attack.depend()->of(totals())));
}

std::int64_t Player::defence() {
    return (totals().wufangMax + totals().mofangMax) / 2;
}

double Player::criticalChance() {
    return baseCriticalChance + static_cast<double>(totals().baolv) / wholeRate;
}

aoi::AttrBlock Player::attributes() const {
    return {.maxHp = maxHp(),
            .hp = hp_,
            .speed = speed(),
            .maxNeigong = totals().maxNeigong,
            .neigong = totals().maxNeigong,
            .bodyModleId = look_.body,
            .weaponModleId = look_.weapon,
            .wingModleId = look_.wing,
            .title = look_.title,
            .guildName = look_.guildName,
            .teamId = look_.teamId,
            .chenghaoID = look_.titleEffect,
            .taozhuangId = look_.godSuit,
            .maxMp = totals().maxMp,
            .mp = mp_,
            .jymodelId = look_.footprints};
}

aoi::Record Player::introduction() const {
    return aoi::AddHuman{id(), look_.name, role_->job, role_->sex, state(), attributes(), buffBlock()};
}

void Player::dress() {
    // Starts from a blank look each time, so nothing stays on that has been taken off. The
    // listeners to Dressing fill it in before the body is checked.
    look_ = {.name = role_->name, .guildName = role_->guildName};
    tell(Dressing{*role_, look_});
    // Sex counts from 1, so 1 gives "10005" and 2 gives "10006"; at() throws for anything else.
    if (look_.body.empty()) look_.body = plainBodies.at(static_cast<std::size_t>(role_->sex - 1));
}

void Player::upkeep() {
    dress();
    // The new level is stored whether it rose or fell, so a rise refills once and a dead player is
    // not raised by it.
    if (std::exchange(level_, role_->level) < role_->level && isAlive()) recover();
    if (isAlive() && onceEvery(2)) regenerate();
    // Caps what regenerate() added, and also what is left over when the totals have shrunk.
    hp_ = std::min(hp_, maxHp());
    mp_ = std::min(mp_, totals().maxMp);

    // An empty target_ may mean that nobody was selected or that the figure is gone; expired()
    // tells these apart, so the client is told only of a real loss.
    const bool isTargetLost = target_ ? !sharesZoneWith(*target_) || !target_->isAlive() ||
                                            distance(position_, target_->position()) > 2 * foeRadius
                                      : target_.expired();
    if (isTargetLost && hasMapBuilt) select(nullptr);
}

void Player::regenerate() {
    // With 1050 maxHp this gives 63 when calm and 10 otherwise. Multiplying before dividing keeps
    // small shares from becoming 0.
    const int percent = now() - lastStruck_ > calmAfter ? 6 : 1;
    hp_ += maxHp() * percent / 100;
    mp_ += totals().maxMp * 3 / 100;
}

void Player::decide() {
    if (!order_ && isHunting_) order_ = orders::nextOfHunt(*this);
    const std::shared_ptr<Order> order = order_; // A step may well bring another order.
    if (!order) return;
    bool goesOn = false;
    attempt([&] { goesOn = order->step(*this); });
    // A step that was refused leaves goesOn false and so ends the order. If the step put another
    // order in its place, that one must stay.
    if (!goesOn && order_ == order) setOrder(nullptr);
}

void Player::onStruck(Figure& attacker) {
    lastStruck_ = now();
    if (!target_ && isFoeOf(attacker)) select(&attacker);
}

void Player::onKilled(Figure& killer) {
    perform(ACTION_DIE, killer.position());
    rest();
    // Not at once: the client plays its ticks a little late, and an earlier one would raise the hero again.
    zone().after(ticksOf(0.5), [self = Ref(*this)] {
        // By now the player may be gone or back on its feet, and then the message must not be
        // sent.
        if (self && !self->isAlive()) self->role().send(server::sceneHasDie{});
    });
    // A kill by an owned monster is credited to its owner; a wild one leaves the killer null.
    tell(RoleDied{*role_, killer.master() ? &killer.master()->role() : nullptr});
}

} // namespace jade::practice
