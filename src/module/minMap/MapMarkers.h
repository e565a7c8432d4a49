#pragma once

#include "component/CellList.h"

#include <array>

namespace jade {

class Base;
class ObjHuman;
struct MonsterRow;

inline constexpr PoolType<Node> TYPE_MAP_NODE{"TYPE_MAP_NODE"};

/// What the map window marks on its picture, and the labels that go with it. It sits on the picture's node.
class MapMarkers final : public Component {
public:
    static constexpr bool copiedWithNode = false;

    /// Every label is a copy of `label`, whose parent has its origin where the picture has. No label is laid
    /// over the hero's marker where it stands at the time.
    MapMarkers(Node& label, Node& hero);

    /// Lays the NPCs and portals of the current map anew, and hides whatever moves.
    void showFixtures();
    /// Marks the monsters, players and ore of the live map where they are now.
    void updateMonstersAndHuman();
    void addFootprint(double x, double z);
    void clearFootprints() { PoolManager::clear(TYPE_MAP_NODE, footprints_); }

private:
    enum Kind { Monster, Pet, Ares, Boss, Human, Collect, KindCount };

    /// The markers of one kind, which are used again from one refresh to the next.
    struct Moving {
        std::vector<Ref<Node>> markers;
        std::size_t used = 0;
    };

    /// A label and the marker that it names.
    struct Named {
        Ref<Node> label, marker;
    };

    Node& addMarker(std::string_view kind, std::string_view picture, Vec2 point);
    void addLabel(RowList& labels, std::vector<Named>& named, std::string_view text, Node& marker);
    void keepLabelsClear();
    void markObject(const Base& object, const ObjHuman& hero);
    void markMonster(const MonsterRow& row, Vec2 point, bool isNear);
    Node& place(Kind kind, Vec2 point);
    void hideMoving();

    std::vector<Ref<Node>> fixtures_;
    std::vector<Ref<Node>> footprints_;
    std::array<Moving, KindCount> moving_;
    RowList fixtureLabels_;
    RowList movingLabels_;
    std::vector<Named> namedFixtures_, namedMoving_;
    Ref<Node> hero_;
};

} // namespace jade
