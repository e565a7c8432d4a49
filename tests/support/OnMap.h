#pragma once

#include "harness/TickFeed.h"
#include "scene/GameScene.h"
#include "scene/obj/ObjHuman.h"
#include "scene/obj/ObjMonster.h"
#include "support/InWorld.h"

namespace jade {

/// A role in the world whose hero stands at the origin of the map, while ticks come in as they do from a
/// server.
///
///     play(monsterAt(7, 100, 0), humanAt(8, -100, 0));
///     play(aoi::SkillHit{.senderId = heroId(), .targetId = 7, .hp = -30});
///     tapGround(100, 20);
class OnMap : public InWorld {
protected:
    void SetUp() override;

    /// Sends the records in one tick, and runs frames until that has been played.
    template <class... Records>
    void play(const Records&... records) {
        (ticks.add(records), ...);
        ticks.play();
    }
    /// Goes to another map, and puts the hero on it.
    void moveToMap(int mapId, int x = 0, int z = 0);
    void tapGround(double x, double z);
    /// The centre of a cell of this kind, as near to the middle of the map as there is one.
    static GroundPoint findCell(int mapId, GroundCode code);

    ObjId heroId() const { return newcomer.entry.objId; }
    /// These throw when there is no such thing.
    GameScene& scene();
    ObjHuman& hero() { return object<ObjHuman>(heroId()); }
    template <class Kind>
    Kind& object(ObjId id) {
        return *Ref<Kind>(scene().find<Kind>(id));
    }

    TickFeed ticks{*this};

private:
    void placeHero(int x, int z);
};

} // namespace jade
