#include "support/InWorld.h"

#include "store/PlayerManager.h"

namespace jade {

void InWorld::SetUp() {
    start();
    enterWorld(*this, newcomer);
    // As after every first entry the server sends the bag, whose first list also sets up the mine's tracker.
    receive(server::bagList{.bagEnum = 1});
    sent();
}

void InWorld::enterMap(int mapId, int x, int z) {
    receive(server::sceneEnter{.mapId = mapId, .objId = newcomer.entry.objId, .x = x, .z = z});
    awaitScene(*this);
}

void InWorld::reachLevel(int level) {
    context();
    receive(server::roleLvExp{.lv = level, .oldLv = PlayerManager::player().level});
}

} // namespace jade
