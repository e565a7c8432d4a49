#pragma once

#include "common/CreatureTables.h"
#include "practice/world/Figure.h"

namespace jade::practice {

/// A wild monster wanders near its home, fights back, and goes home when it is led too far. One with an owner
/// follows that player and joins in the fights, until the player leaves the map.
class Monster : public Figure {
public:
    /// What a monster fights with where a feature gives it more than its row does.
    struct Strength {
        std::int64_t maxHp = 0, attack = 0, defence = 0;
    };

    Monster(std::string id, Point home, Player* owner = nullptr, std::optional<Strength> strength = {});

    const std::string monsterId;
    const RowPtr<MonsterRow> row;
    /// Whether another takes its place some time after its death.
    bool returns = false;

    /// Of the player who struck first, and so gets the drops; empty for nobody.
    std::string claimantName() const;
    /// A made-up player who struck first, when no real one has.
    std::string madeUpClaimant;
    /// Where one with an owner keeps, from the owner; those at the owner's heel (the default) crowd together.
    std::optional<Point> beside;
    bool isFighting(const Figure& figure) const { return foe_ == &figure; }

    std::int64_t maxHp() const override { return strength_ ? strength_->maxHp : row->maxHp; }
    Player* master() override;
    bool isFoeOf(Figure& other) override;
    std::int64_t rollAttack() override;
    std::int64_t defence() override { return strength_ ? strength_->defence : 0; }
    aoi::Record introduction() const override;
    /// The map window marks a boss however far away it is.
    bool isSeenFromAnywhere() const override { return row->isBoss(); }

private:
    int baseSpeed() const override { return row->speed; }
    void upkeep() override;
    void decide() override;
    void onStruck(Figure& attacker) override;
    void onKilled(Figure& killer) override;

    Figure* findFoe();
    bool keepsFighting(Figure& foe);
    void fight(Figure& foe);
    void giveUp();
    void comeBackTo(const Player& owner);
    void wander();
    void reward(Player& player);
    void planReturn();

    const std::optional<Strength> strength_;
    Point home_;
    /// Where the tomb of one that leaves a tomb stands, chosen as it falls, with its drops below.
    std::optional<Point> tomb_;
    Ref<Player> owner_, claimant_;
    Ref<Figure> foe_;
    Ticks nextBlow_ = 0, nextStroll_ = 0;
};

} // namespace jade::practice
