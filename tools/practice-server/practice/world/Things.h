#pragma once

#include "common/CreatureTables.h"
#include "common/RewardItem.h"
#include "practice/world/Entity.h"

/// What lies or stands on a map without moving.
namespace jade::practice {

class Figure;
class Player;

/// An entity that goes away by itself.
class Fleeting : public Entity {
public:
    Fleeting(Point point, Ticks lifetime) : Entity(point), endsAt_(now() + lifetime) {}

    void act() override;

protected:
    Ticks endsAt_;
};

/// An item on the ground.
class Loot : public Fleeting {
public:
    /// Lays the items out around a point, or only in the half round below it, as evenly. For a while only the
    /// owner, if there is one, may take them.
    static void scatter(Zone& zone, Point centre, const RewardList& items, Player* owner,
                        bool belowOnly = false);

    Loot(Point point, Point source, RewardItem content, Player* owner);

    const RewardItem item;

    bool isFreeTo(const Player& player) const;
    /// Refuses when it is still another's, or the bag has no room.
    void giveTo(Player& player);

    aoi::Record introduction() const override;

private:
    Point source_;
    Ticks fellAt_ = now();
    Ref<Player> owner_;
};

/// A herb or a vein of ore.
class Gatherable : public Entity {
public:
    Gatherable(std::string id, Point point);

    const std::string collectId;
    const RowPtr<CollectRow> row;

    /// Gives its yield, and is gone until it has grown again. Refuses when the bag has no room.
    void yieldTo(Player& player);

    aoi::Record introduction() const override;
};

/// A patch that burns its caster's foes.
class GroundMagic : public Fleeting {
public:
    GroundMagic(Point centre, std::int64_t effectId, Figure& caster);

    void act() override;
    aoi::Record introduction() const override;

private:
    std::int64_t effectId_;
    Ref<Figure> caster_;
};

/// Counts down to the return of a boss.
class Tomb : public Fleeting {
public:
    Tomb(Point point, std::string monsterId, Ticks lifetime)
        : Fleeting(point, lifetime), monsterId_(std::move(monsterId)) {}

    aoi::Record introduction() const override;

private:
    std::string monsterId_;
};

} // namespace jade::practice
