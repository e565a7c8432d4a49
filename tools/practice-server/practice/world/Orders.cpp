/*
 * Carries out what a player has been told to do, a little in each tick. Player::decide calls an
 * order's step() until it returns false, and the order keeps its progress between the calls. The
 * functions at the end make the orders and hand them out as OrderPtr, so callers need not know the
 * classes. A hunt has no class of its own: when a hunting player has no order, nextOfHunt looks
 * for loot, then for prey, and gives a single PickUp or Fight. Loot, foes and sources are held by
 * Ref and tested at each step, as they may be gone by then.
 */
#include "practice/world/Orders.h"

#include "common/NpcPlacement.h"
#include "practice/features/Wallet.h"
#include "practice/world/Monster.h"
#include "practice/world/Player.h"
#include "practice/world/SkillBook.h"
#include "practice/world/Things.h"
#include "practice/world/Zone.h"
#include "store/BagManager.h"
#include "store/ItemTables.h"

#include <ranges>

namespace jade::practice::orders {
namespace {

constexpr double anywhere = std::numeric_limits<double>::infinity();
constexpr double pickReach = 24, gatherReach = 64;
/// Steering is a chain of runs of this length, each begun well before the last has ended.
constexpr double stride = 320;
/// A hunter looks this far for loot, and for whatever is attacking it.
constexpr double nearby = 420;
/// After the bag has had no room, loot is left alone for this long.
constexpr Ticks fullBagPause = ticksOf(20);

// Kept with the role and not in an order, as the pause must outlive the PickUp that was refused.
struct Picking {
    Ticks pausedUntil = 0;
};

bool wants(Player& player, const Loot& loot) {
    if (!loot.isFreeTo(player)) return false;
    const PickSettings& settings = player.role().state<PickSettings>();
    // Currency is settled before the pause is looked at, so a hunter goes on collecting money
    // while the bag is full.
    if (Wallet::currencyOf(loot.item.itemId)) return settings.pickMoney != 0;
    const RowPtr<ItemRow> row = BagManager::getItemDataById(loot.item.itemId);
    if (!row || now() < player.role().state<Picking>().pausedUntil) return false;
    // Quality counts for equipment alone: with a setting of 3, a piece of quality 2 is left and
    // one of 3 is taken.
    if (row->isEquip()) return settings.pickEquip != 0 && row->quality >= settings.quality;
    return (row->quick ? settings.pickMedicine : settings.pickOther) != 0;
}

Loot* wantedLoot(Player& player, double radius) {
    return player.zone().nearest<Loot>(player.position(), radius,
                                       [&](Loot& loot) { return wants(player, loot); });
}

// Any refusal starts the pause; without it a hunter would try the same loot again at once and be
// told why each time. A PickUp does not ask wants(), so a direct order for loot is tried even
// during the pause.
void take(Player& player, Loot& loot) {
    if (!player.attempt([&] { loot.giveTo(player); }))
        player.role().state<Picking>().pausedUntil = now() + fullBagPause;
}

class Walk : public Order {
public:
    explicit Walk(Point goal) : goal_(goal) {}

    bool step(Player& player) override {
        if (!std::exchange(hasBegun_, true)) begin(player);
        if (!player.path().empty()) return true;
        tell(Arrived{player.role(), {player.zone().mapId, player.position()}});
        if (!npcId_.empty()) tell(TalkedToNpc{player.role(), npcId_});
        return false;
    }
    bool takesPortalTo(int) const override { return true; }

private:
    void begin(Player& player) {
        // A goal within 2 units of an NPC means that NPC. Its id is kept so that the talk can be
        // announced on arrival.
        for (const auto& [id, npc] : npc::getMapNpcs(player.zone().mapId))
            if (distance(goal_, {npc.standingX(), npc.standingZ()}) < 2) npcId_ = id;
        player.walkTo(npcId_.empty() ? goal_ : besideNpc(player.zone().terrain, goal_));
        drawPath(player);
    }

    Point goal_;
    std::string npcId_;
    bool hasBegun_ = false;
};

class Steer : public Order {
public:
    explicit Steer(Point direction) : direction_(direction) {}

    bool step(Player& player) override {
        const Point from = player.zone().terrain.nearestFree(player.position());
        const bool hasRoomAhead = !player.path().empty() && distance(from, player.path().back()) > stride / 8;
        // The first step always lays a run of its own, even if the path of an earlier order is
        // still long. After that a new run is laid once the end of the present one is 40 units
        // away or less.
        if (std::exchange(hasBegun_, true) && hasRoomAhead) return true;
        // The slanted way is tried first, then its two parts, which makes the player slide along a
        // wall. A direction of (0.6, 0.8) aims at steps of (192, 256), then (192, 0), then (0,
        // 256); a try that gains less than half a grid cell counts as blocked.
        for (const Point direction : {direction_, Point{direction_.x, 0}, Point{0, direction_.z}}) {
            const Point to = player.zone().terrain.reach(from, from + direction * stride);
            if (distance(from, to) < GroundGrid::gridSize / 2.0) continue;
            if (player.path().empty() || distance(to, player.path().back()) > GroundGrid::gridSize / 2.0)
                player.walkTo(to);
            return true;
        }
        // With no way open the player stands, but the order stays too, and the next step tries
        // again.
        player.halt();
        return true;
    }
    bool isSteering() const override { return true; }
    bool takesPortalTo(int) const override { return true; }

private:
    Point direction_;
    bool hasBegun_ = false;
};

class Fight : public Order {
public:
    Fight(Figure& foe, std::optional<int> opening) : foe_(foe), opening_(opening) {}

    bool step(Player& player) override {
        if (!foe_ || !player.isFoeOf(*foe_) || foe_->isHidden()) return false;
        // The selection follows the fight, so choosing another figure while this order runs lasts
        // only until the next step.
        if (player.target() != foe_.get()) player.select(foe_.get());
        SkillBook& book = SkillBook::of(player.role());
        const int skillId = opening_.value_or(player.isHunting() ? book.chooseFor(player)
                                                                 : SkillBook::plainStrikeOf(player.role()));
        const int reach = book.active(skillId).row->atkLen;
        // A skill without reach is cast on the spot. For the others the player goes to the place
        // offered, or, if there is none, straight towards the foe until it is within reach; until
        // then the step ends here.
        const std::optional<Point> place = reach > 0 ? player.placeToStrike(*foe_, reach) : std::nullopt;
        if (place ? !player.approach(*place, Figure::nearPlace)
                  : reach > 0 && !player.approach(foe_->position(), reach))
            return true;

        if (!book.isReady(player, skillId))
            player.halt();
        else if (reach > 0)
            book.cast(player, skillId, foe_.get(), foe_->position());
        else
            book.cast(player, skillId, nullptr, player.position());
        // The opening gets one try, made once the player is in place. From the next step on the
        // skill is chosen as usual.
        opening_.reset();
        return true;
    }
    bool isFighting() const override { return true; }

private:
    Ref<Figure> foe_;
    std::optional<int> opening_;
};

class Cast : public Order {
public:
    Cast(int skillId, std::optional<Point> aim, OrderPtr next)
        : skillId_(skillId), aim_(aim), next_(std::move(next)) {}

    bool step(Player& player) override {
        SkillBook& book = SkillBook::of(player.role());
        if (!book.isReady(player, skillId_)) return false;
        const Point offset = aim_.value_or(player.position()) - player.position();
        const double reach = book.active(skillId_).row->atkLen;
        // An aim beyond the reach is drawn in along the same line: 300 units away with a reach of
        // 200 gives the point 200 away. Without an aim the offset is zero, which leaves the
        // player's own position.
        book.cast(player, skillId_, nullptr,
                  player.position() + offset.scaledTo(std::min(offset.length(), reach)));
        // This replaces the running order. decide() holds a copy of the pointer, so this object
        // lives until step() returns, and it sees that the order has changed and leaves the new
        // one alone.
        player.setOrder(next_);
        return false;
    }

private:
    int skillId_;
    std::optional<Point> aim_;
    OrderPtr next_;
};

class PickUp : public Order {
public:
    explicit PickUp(Loot& loot) : loot_(loot) {}

    bool step(Player& player) override {
        if (!loot_ || !loot_->sharesZoneWith(player)) return false;
        if (!player.approach(loot_->position(), pickReach)) return true;
        take(player, *loot_);
        return false;
    }

private:
    Ref<Loot> loot_;
};

class Gather : public Order {
public:
    explicit Gather(Gatherable& source) : source_(source) {}

    bool step(Player& player) override {
        if (!source_ || !source_->sharesZoneWith(player)) return false;
        // doneAt_ is empty on the way and set once on arrival, so gathering begins a single time
        // and the player is not moved again while it lasts.
        if (!doneAt_ && player.approach(source_->position(), gatherReach)) {
            player.beginGathering(source_->position(), source_->row->collectSec);
            doneAt_ = now() + ticksOf(source_->row->collectSec);
        }
        if (!doneAt_ || now() < *doneAt_) return true;
        player.halt();
        source_->yieldTo(player);
        return false;
    }

private:
    Ref<Gatherable> source_;
    std::optional<Ticks> doneAt_;
};

class GatherAll : public Order {
public:
    explicit GatherAll(std::string collectId) : collectId_(std::move(collectId)) {}

    // Steps a Gather of its own, which the player never sees as its order. When that one is done
    // the nearest source is taken up, to be stepped from the next tick on. It does not end by
    // itself: another order or a Refusal from the inner step ends it.
    bool step(Player& player) override {
        if (present_ && present_->step(player)) return true;
        Gatherable* next =
            player.zone().nearest<Gatherable>(player.position(), anywhere, [this](Gatherable& each) {
                return collectId_.empty() || each.collectId == collectId_;
            });
        present_ = next ? gather(*next) : nullptr;
        if (!next) player.halt(); // Until one has grown again.
        return true;
    }

private:
    std::string collectId_;
    OrderPtr present_;
};

/// A hunter leaves a boss alone unless it is the quarry, or the map has nothing else.
Figure* findPrey(Player& player) {
    const auto nearestFoe = [&](double radius, auto test) {
        return player.zone().nearest<Monster>(player.position(), radius, [&](Monster& monster) {
            return !monster.master() && player.isFoeOf(monster) && test(monster);
        });
    };
    // Whatever is attacking the player comes first, even before the quarry.
    if (Monster* attacker = nearestFoe(nearby, [&](Monster& each) { return each.isFighting(player); }))
        return attacker;
    // With a quarry set, null means waiting for one to appear, not turning to other prey.
    if (!player.quarry().empty())
        return nearestFoe(anywhere, [&](Monster& each) { return each.monsterId == player.quarry(); });
    // A foe selected by hand is kept, and this is the one way a hunter comes to fight a player or
    // an owned monster.
    if (player.target() && player.isFoeOf(*player.target()) && !player.target()->isHidden())
        return player.target();
    Monster* ordinary = nearestFoe(anywhere, [](Monster& each) { return !each.row->isBoss(); });
    return ordinary ? ordinary : nearestFoe(anywhere, [](Monster&) { return true; });
}

} // namespace

Point besideNpc(const Terrain& terrain, Point npc) {
    // For an NPC at (500, 300) the spots are (360, 332) and then (640, 332).
    for (const double across : {-1.0, 1.0})
        if (const Point spot = npc + Point{across * talkReach, talkLift}; terrain.isFree(spot)) return spot;
    return terrain.nearestFree(npc + Point{-talkReach, talkLift});
}

OrderPtr walk(Point goal) {
    return std::make_shared<Walk>(goal);
}

OrderPtr steer(Point direction) {
    return std::make_shared<Steer>(direction);
}

OrderPtr fight(Figure& foe, std::optional<int> opening) {
    return std::make_shared<Fight>(foe, opening);
}

OrderPtr cast(int skillId, std::optional<Point> aim, OrderPtr next) {
    return std::make_shared<Cast>(skillId, aim, std::move(next));
}

OrderPtr pickUp(Loot& loot) {
    return std::make_shared<PickUp>(loot);
}

OrderPtr gather(Gatherable& source) {
    return std::make_shared<Gather>(source);
}

OrderPtr gatherAll(std::string collectId) {
    return std::make_shared<GatherAll>(std::move(collectId));
}

// Covers one piece of loot or one foe; decide() asks again in a tick after that order has ended,
// and in each tick while the answer is null.
OrderPtr nextOfHunt(Player& player) {
    if (Loot* loot = wantedLoot(player, nearby)) return pickUp(*loot);
    Figure* prey = findPrey(player);
    return prey ? fight(*prey) : nullptr;
}

void drawPath(const Player& player) {
    server::sceneMoveDraw drawing;
    // The path ends at its back(), so the goal is sent first and the nearest corner last.
    for (const Point corner : player.path() | std::views::reverse) {
        drawing.pathX.push_back(static_cast<int>(corner.x));
        drawing.pathZ.push_back(static_cast<int>(corner.z));
    }
    player.role().send(drawing);
}

// Takes at most one piece a call, and leaves the player's order as it is.
void pickUpUnderfoot(Player& player) {
    if (Loot* loot = wantedLoot(player, pickReach)) take(player, *loot);
}

} // namespace jade::practice::orders
