#pragma once

#include "common/SkillTables.h"
#include "practice/world/Walker.h"

namespace jade::practice {

class Player;

/// A player or a monster: it has hit points and buffs, and fights.
class Figure : public Walker {
public:
    struct Buff {
        int id = 0;
        RowPtr<BuffRow> row;
        Ticks until = 0;
        Ref<Figure> giver;

        double argument(std::size_t index) const { return index < row->args.size() ? row->args[index] : 0; }
    };

    using Walker::Walker;

    std::int64_t hp() const { return hp_; }
    bool isAlive() const { return hp_ > 0; }
    virtual std::int64_t maxHp() const = 0;
    int speed() const final;

    /// The player on whose side it fights, and who gets its kills; null for a wild monster.
    virtual Player* master() = 0;
    /// Whether it may strike the other now.
    virtual bool isFoeOf(Figure& other) = 0;
    /// On the map, alive, and not still loading it.
    virtual bool canBeStruck() const { return isOnMap() && isAlive(); }
    virtual std::int64_t rollAttack() = 0;
    virtual std::int64_t defence() { return 0; }
    virtual double criticalChance() { return 0; }

    /// Shows the hit, and takes its hit points: `hit.hp` is below 0.
    void suffer(Figure& attacker, aoi::SkillHit hit);
    /// Shows as a green number.
    void heal(std::int64_t amount);

    /// One that it has already begins anew. Without `seconds` it lasts as long as its row says.
    void addBuff(int buffId, Figure* giver = nullptr, std::optional<double> seconds = {});
    void removeBuffs(std::string_view command);
    /// The first with this `BuffRow::cmd`, or null.
    const Buff* findBuff(std::string_view command) const;
    const std::vector<Buff>& buffs() const { return buffs_; }
    bool isHidden() const { return findBuff("hide") != nullptr; }
    bool isFrozen() const { return findBuff("noMove") != nullptr; }

    /// Where it stands to strike the foe from, `reach` away: level with the foe on its own side, or on the
    /// other, or else further round, wherever no other figure stands or is going. The names over their heads
    /// then stand apart, and so do those of any others that fight the same foe. None where the reach is so
    /// long that any place within it is apart.
    std::optional<Point> placeToStrike(Figure& foe, double reach) const;
    /// How near to that place a striker comes; from anywhere so near, the foe is within reach.
    static constexpr double nearPlace = 6;
    /// Whether a monster may begin a blow at it now. Blows at one figure begin this far apart, so that the
    /// number that each brings has faded before the next shows over the same head; a player's do not wait.
    bool isFreeForABlow() const { return now() >= freeForABlowAt_; }
    void expectBlow() { freeForABlowAt_ = now() + ticksOf(0.4); }

    void act() final;
    void report() final;

protected:
    virtual int baseSpeed() const = 0;
    virtual aoi::AttrBlock attributes() const { return {.maxHp = maxHp(), .hp = hp_, .speed = speed()}; }
    aoi::BuffBlock buffBlock() const;

    /// Every tick, dead or alive.
    virtual void upkeep() {}
    /// Every tick in which it is free to act.
    virtual void decide() = 0;
    virtual void onStruck(Figure& attacker) = 0;
    virtual void onKilled(Figure& killer) = 0;
    virtual void onBuffsChanged() {}

    std::int64_t hp_ = 1;

private:
    struct Reported {
        std::int64_t number = 0;
        std::string text;
    };

    void runBuffs();
    void removeBuffsIf(const std::function<bool(const Buff&)>& test);
    void showBuffs();

    std::vector<Buff> buffs_;
    std::map<aoi::AttrChangeEnum, Reported> reported_;
    Ticks freeForABlowAt_ = 0;
};

} // namespace jade::practice
