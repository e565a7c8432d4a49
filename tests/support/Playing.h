#pragma once

#include "practice/world/Point.h"
#include "scene/GameScene.h"
#include "scene/obj/ObjHuman.h"
#include "scene/obj/ObjMonster.h"
#include "support/OnPracticeServer.h"

namespace jade {

/// A warrior on the practice server's live map, seen as the client shows it.
class Playing : public OnPracticeServer {
protected:
    void SetUp() override;

    /// Waits until the client shows its hero on that map.
    void awaitMap(int mapId) { awaitMap(*this, mapId); }
    void awaitMap(HeadlessClient& client, int mapId);
    void goTo(int mapId, int x, int z) { goTo(*this, mapId, x, z); }
    void goTo(HeadlessClient& client, int mapId, int x, int z);
    /// Puts a monster beside the hero, and gives its object's id.
    ObjId spawn(std::string_view monsterId);

    void tapGround(practice::Point point);
    void tapObject(ObjId id);

    /// These throw when there is no such thing.
    GameScene& scene();
    ObjHuman& hero() { return heroOf(*this); }
    static ObjHuman& heroOf(HeadlessClient& client);
    /// The object of this kind that is nearest to the hero; null when there is none.
    template <class Kind>
    Kind* nearest() {
        return static_cast<Kind*>(nearest(Kind::type));
    }

    practice::Point shownPosition() { return {hero().x, hero().z}; }
    practice::Point serverPosition();

private:
    Base* nearest(ObjType type);
};

} // namespace jade
