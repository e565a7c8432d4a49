/*
 * Shows things about the hero that the client draws by itself: short effects, a new name and the
 * path ahead. Every function looks the hero up anew and does nothing without one. Effects come
 * from a pool and are initialised with the last tick played, then either attached to the hero or
 * set down on the map.
 */
#include "scene/HeroDisplay.h"

#include "engine/core/Failure.h"
#include "manager/AtlasManager.h"
#include "scene/GameScene.h"
#include "scene/MapManager.h"
#include "scene/Path.h"
#include "scene/obj/Effect.h"
#include "scene/obj/ObjHuman.h"

namespace jade {
namespace {

constexpr double levelUpSeconds = 1;
constexpr int levelUpZindex = 100;
constexpr float arrivalOffsetY = 0.2f;

void playOn(ObjHuman& hero, std::string_view model, double seconds, float offsetY) {
    Effect& effect = *Effect::popInstance();
    effect.init(model, hero.getScene().currentTick(), Effect::Show{seconds});
    effect.attachTo(hero, offsetY);
}

} // namespace

void HeroDisplay::playLevelUp() {
    if (ObjHuman* hero = GameScene::hero())
        playOn(*hero, "Effect/10003", levelUpSeconds, hero->calcOffsetY(levelUpZindex));
}

void HeroDisplay::playArrival() {
    constexpr std::string_view model = "Effect/10038";
    ObjHuman* hero = GameScene::hero();
    if (!hero) return;
    AudioManager::playSystem("transferOut");
    // Lasts exactly as long as the model's own animation, unlike the fixed second of the others.
    playOn(*hero, model, AtlasManager::getTotalTime(model, 0), arrivalOffsetY);
}

void HeroDisplay::playRingRevival() {
    constexpr double seconds = 1;
    constexpr double stepInFront = 0.5;
    ObjHuman* hero = GameScene::hero();
    if (!hero) return;
    Effect& effect = *Effect::popInstance();
    effect.way = hero->way;
    effect.init("Effect/50009", hero->getScene().currentTick(), Effect::Show{seconds});
    // Placed on the map and not attached, so it stays behind if the hero walks on.
    effect.addAt(hero->x, hero->z - stepInFront);
}

void HeroDisplay::rename(std::string_view name) {
    ObjHuman* hero = GameScene::hero();
    if (!hero) return;
    hero->name = name;
    hero->refreshNameBar();
}

void HeroDisplay::drawPath(std::span<const std::int64_t> pathX, std::span<const std::int64_t> pathZ) {
    const ObjHuman* hero = GameScene::hero();
    if (!hero) return;
    // Both lists are read with one index below, so they must be equally long.
    ensure(pathX.size() == pathZ.size(), "a path has {} x and {} z", pathX.size(), pathZ.size());
    Path::Footprints prints{{hero->x}, {hero->z}};
    // The corners come with the far end first and are walked backwards: from x 0, a pathX of {300,
    // 100} leads to 100 and then to 300. An empty path leaves only the hero's own place.
    for (std::size_t corner = pathX.size(); corner-- > 0;)
        prints.walkTo({static_cast<double>(pathX[corner]), static_cast<double>(pathZ[corner])});
    MapManager::sceneMoveDraw(prints.x, prints.z);
}

} // namespace jade
