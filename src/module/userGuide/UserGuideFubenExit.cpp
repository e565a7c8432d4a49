/*
 * Waits in a tutorial dungeon until enough kills are made and no drop is left in the scene, then
 * has `TaskManager` check whether the task goes on by itself. The waiting is done by a timer that
 * looks once a second, and entering another scene cancels it.
 */
#include "module/userGuide/UserGuideFubenExit.h"

#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/mission/FubenTables.h"
#include "module/userGuide/UserGuideEvents.h"
#include "scene/GameScene.h"
#include "scene/MapManager.h"
#include "store/TaskManager.h"
#include "utils/Timer.h"

namespace jade {
namespace {

constexpr double watchSeconds = 1;

bool hasDrops(const GameScene& scene) {
    bool found = false;
    scene.list().forEach([&](const Base& object) { found |= object.getType() == ObjType::Drop; });
    return found;
}

} // namespace

void UserGuideFubenExit::init() {
    EventManager::AddListener(events::checkFubenOver, {this, &UserGuideFubenExit::checkFubenOver});
    EventManager::AddListener(events::enterNewScene, {this, &UserGuideFubenExit::stopWatching});
}

void UserGuideFubenExit::checkFubenOver(std::int64_t kills) {
    const auto dungeon =
        excel::Fuben.findIf([mapId = MapManager::instance().getMapId()](const FubenRow& row) {
            return row.guideFuben != 0 && row.mapId == mapId;
        });
    // With a `needKill` of 10, nine kills do nothing and the tenth starts the watch. On a map
    // without a marked row it does not start.
    if (dungeon && kills >= dungeon->needKill)
        Timer::add({this, &UserGuideFubenExit::checkDrops}, watchSeconds);
}

void UserGuideFubenExit::checkDrops() {
    const GameScene* scene = GameScene::current();
    if (scene && hasDrops(*scene)) return;
    stopWatching();
    // If the scene has gone, the watch ends without moving the story on.
    if (scene) TaskManager::checkAutoCickTask(true);
}

void UserGuideFubenExit::stopWatching() {
    Timer::remove({this, &UserGuideFubenExit::checkDrops});
}

} // namespace jade
